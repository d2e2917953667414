/*
 * Registers the mask as a component and describes its content fields after the base class's, with
 * each end of the range split into a layer and an order.
 */
#include "engine/render/masking/Mask.h"

#include "engine/content/Fields.h"

inline namespace engine {

REGISTER_CLASS(Mask);

void Mask::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("inverted", inverted);
    f.Optional("showGraphic", showGraphic);
    f.Optional("customRange", customRange);
    f.Optional("frontSortingLayer", front.layer);
    f.Optional("frontSortingOrder", front.order);
    f.Optional("backSortingLayer", back.layer);
    f.Optional("backSortingOrder", back.order);
}

} // namespace engine
