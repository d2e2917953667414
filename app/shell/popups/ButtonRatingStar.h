// One star of the rating popup.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class ButtonRatingStar : public Component {
public:
    void SetData(int index) { star = index; }
    void SetActiveStar(bool on) { starFill->SetActive(on); }

    void Describe(Fields& f) override;

    // With its index.
    Event<int> onClick;

private:
    void OnStart() override;
    void OnButtonClicked() { onClick(star); }

    Ref<Node> starFill;
    int star = 0;
};
