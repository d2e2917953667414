/*
 * Makes a node take the pointer, adding a HitArea only where no graphic can do it.
 */
#include "engine/ui/pointer/HitArea.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(HitArea);

void HitArea::Ensure(Node& node) {
    if (const Ref<Graphic> graphic = node.Get<Graphic>()) {
        graphic->raycastTarget = true;
    } else {
        node.Add<HitArea>();
    }
}

} // namespace engine
