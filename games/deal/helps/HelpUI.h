// The help buttons' panel. It shows each at the moments when its help applies, and keeps it up to date.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class HelpButton;

class HelpUI : public Component {
public:
    void Describe(Fields& f) override;

private:
    // What a button shows depends on the phase, the offer, the ads and the other helps, so it is read every frame.
    void OnLateUpdate() override;

    std::vector<Ref<HelpButton>> helpButtons;
    // Opens the explanations; it comes and goes with the helps for the cases.
    Ref<Node> infoButton;
};
