// Cuts the nodes below it, and any graphic that names it, to the shape of the graphic on its own node. With a custom
// range it cuts instead every graphic that its camera draws with a sorting above `back` and up to `front`, wherever
// it stands: the holes of a plate, that cut the plates of its own layer. Several such masks on one graphic cut it one
// after the other.
#pragma once

#include "engine/render/sorting/Sorting.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Mask : public Component {
public:
    void Describe(Fields& f) override;

    // Shows what lies outside the shape instead, and lets touches through the hole.
    bool inverted = false;
    // Whether the shape is drawn as well.
    bool showGraphic = false;
    bool customRange = false;
    Sorting front;
    Sorting back;

    bool InRange(Sorting sorting) const { return back < sorting && sorting <= front; }
};

} // namespace engine
