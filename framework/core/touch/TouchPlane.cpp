/*
 * Adds the box collider in code when the node is created, so rays can hit it.
 */
#include "framework/core/touch/TouchPlane.h"

#include "engine/render/BoxCollider.h"

namespace zelto {

REGISTER_CLASS(TouchPlane);

void TouchPlane::OnCreate() {
    constexpr Vec3 PlateSize{40, 0.1f, 40};
    GetNode().Add<BoxCollider>()->size = PlateSize;
}

} // namespace zelto
