// Lays its children along an arc (rules/ArcLayout.h) when asked.
#pragma once

#include "engine/scene/Component.h"

namespace CoreKavo {

class SimpleHorizontalLayout : public Component {
public:
    void Describe(Fields& f) override;
    void ApplyLayout();

    float spacing = 3.5f;
    float arcHeight = 2;
    float arcSharpness = 0.5f;
    bool invertArc = false;
};

} // namespace CoreKavo
