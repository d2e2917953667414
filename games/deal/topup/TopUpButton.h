// Shows the button that opens the top-up choice, for as long as a game can take it.
#pragma once

#include "engine/scene/Component.h"

class TopUpButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnLateUpdate() override;
    void KeepClearOfAd() const;

    Ref<Node> button;
};
