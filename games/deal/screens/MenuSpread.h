// Spreads the menu's column over a tall screen: the gaps between its parts grow, within limits, until the column
// fills most of the room, so that no half of the screen stands empty.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class VerticalLayout;
}

class MenuSpread : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<VerticalLayout> layout;
    float minSpacing = 36;
    float maxSpacing = 260;
    // The share of the room that the column may take.
    float fill = 0.9f;
};
