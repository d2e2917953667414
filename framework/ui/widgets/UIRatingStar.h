// One star of a rating; the button on its node picks it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zelto {

class UIRatingStar : public Component {
public:
    // Lights up if that rating includes it.
    void ShowRating(int rating) const { starNode->SetActive(star <= rating); }
    void Describe(Fields& f) override;

    // With its number.
    Event<int> onClick;

private:
    void OnStart() override;

    int star = 0;
    Ref<Node> starNode;
};

} // namespace zelto
