// Cuts the nodes below it, and any graphic that names it, to the shape of the graphic on its own node.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {

class Mask : public Component {
public:
    void Describe(Fields& f) override;

    // Shows what lies outside the shape instead, and lets touches through the hole.
    bool inverted = false;
    // Whether the shape is drawn as well.
    bool showGraphic = false;
};

} // namespace engine
