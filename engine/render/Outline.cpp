/*
 * Describes the outline's width and colour as optional fields after the component's own.
 */
#include "engine/render/Outline.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Outline);

void Outline::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("width", width);
    f.Optional("color", color);
}

} // namespace engine
