/*
 * Casts a ray from the pressed point through the basket's main camera and passes the press on to
 * the butterfly whose collider it hits; without a basket, camera or hit it does nothing.
 */
#include "games/tilematch/shell/UIMainBgMask.h"

#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/garden/ButterflyGarden.h"
#include "games/tilematch/pile/PairItems.h"

namespace Ziriz2 {

REGISTER_CLASS(UIMainBgMask);

void UIMainBgMask::OnPointerDown(PointerEvent& event) {
    const Ref<BasketSetEdge> basket = BasketSetEdge::Ins();
    const Ref<Camera> camera = basket && basket->mainCamera ? basket->mainCamera->Get<Camera>() : nullptr;
    if (!camera) return;
    const std::optional<RaycastHit3D> hit = PhysicsWorld3D::Raycast(camera->ScreenPointToRay(event.position));
    if (!hit || !hit->collider) return;
    // The controller is looked for up the parents, since the collider may sit below it.
    if (const Ref<Butterfly::ButterflyController> butterfly =
            hit->collider->GetNode().GetInParents<Butterfly::ButterflyController>()) {
        butterfly->OnPointerClick(event);
    }
}

} // namespace Ziriz2
