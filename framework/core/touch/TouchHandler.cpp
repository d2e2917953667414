/*
 * Follows one finger by casting rays from the camera through its screen point. OnUpdate sorts the
 * touch by phase: Press opens it, while Move and Release need it open and find the finger again
 * through Follow. They share `isTouched`, `drag` and `touchPosition`, the world point that the
 * next delta is measured from. A release counts as a click only if `drag` is still false.
 */
#include "framework/core/touch/TouchHandler.h"

#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/pointer/Pointers.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/maths/Geometry.h"
#include "framework/core/touch/TouchPlane.h"

namespace zelto {
namespace {

constexpr float MoveReach = 400;
constexpr float ReleaseReach = 200;
constexpr float SamePointSquared = 1e-10f;

// The plane still lies where the last touch left it, and must not shield the object from the next.
std::optional<RayHit> FirstHit(const Ray& ray, int layer) {
    for (const RayHit& hit : BoxCollider::RaycastAll(ray, BoxCollider::Unlimited, LayerMask::Only(layer))) {
        if (!hit.collider->Get<TouchPlane>()) return hit;
    }
    return std::nullopt;
}

} // namespace

REGISTER_CLASS(TouchHandler);

void TouchHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("freeTouch", freeTouch);
    f.Optional("sensitive", sensitive);
    f.Optional("target", target);
    f.Optional("usePlane", usePlane);
    f.Optional("useMainCamera", useMainCamera);
    f.Optional("camera", camera);
    f.Optional("clickEvent", clickEvent);
    f.Optional("ignorePointerOverUI", ignorePointerOverUI);
}

Ref<Camera> TouchHandler::GetCamera() {
    if (resolvedCamera) return resolvedCamera;
    const auto isNamed = [this](const Ref<Camera>& candidate) { return candidate->GetNode().Name() == camera; };
    // The name counts only if `useMainCamera` is off and `camera` is not empty. A camera once
    // found is reused, while a failed search leaves null and is tried again at the next call.
    resolvedCamera = useMainCamera || camera.empty() ? Camera::Main() : ListExt::Find(Camera::All(), isNamed);
    return resolvedCamera;
}

void TouchHandler::OnUpdate() {
    if (Input::TouchCount() == 0 || !GetCamera()) return;
    const Touch touch = Input::GetTouch(0);
    const bool began = touch.phase == TouchPhase::Began;
    const bool overUi = Pointers::IsOverUi() || (began && Pointers::IsOverUi(touch.fingerId));
    // Every new finger forgets the last: one that ended off its collider would otherwise let a touch begun on a
    // button drag the object once it slid off the button.
    if (began) isTouched = false;
    if (overUi && !ignorePointerOverUI) return;

    if (began) {
        Press(touch.position);
    } else if (isTouched && touch.phase == TouchPhase::Moved) {
        Move(touch.position);
    } else if (isTouched && touch.phase == TouchPhase::Ended) {
        Release(touch.position);
    }
}

void TouchHandler::Press(Vec2 point) {
    drag = false;
    const Ray ray = GetCamera()->ScreenPointToRay(point);
    const Ref<Node> touched = Target();
    const std::optional<RayHit> hit = FirstHit(ray, touched->Layer());
    // The collider must sit on the target node itself; one on a child node does not match.
    if (!freeTouch && (!hit || touched != &hit->collider->GetNode())) return;

    touchPoint = point;
    // Unless in free touch this is the point hit, not the node's place, so the first delta holds
    // no jump between the two.
    touchPosition = freeTouch ? touched->Position() : hit->point;
    isTouched = true;
    onTouchBegan({point, touched->Position(), Vec3(0), ray});
    if (const Ref<TouchPlane> plane = TouchPlane::Ins()) plane->GetNode().SetPosition(touchPosition);
}

void TouchHandler::Move(Vec2 point) {
    if (SqrDistance(point, touchPoint) < SamePointSquared) return;
    touchPoint = point;
    // Set before Follow, so a finger that has moved off the surface can no longer click.
    drag = true;
    const std::optional<TouchData> data = Follow(point, MoveReach);
    // A miss leaves `touchPosition` as it was, so the delta of the next hit covers the whole gap.
    if (!data) return;
    touchPosition = data->position;
    onTouchMoved(*data);
}

void TouchHandler::Release(Vec2 point) {
    const std::optional<TouchData> data = Follow(point, ReleaseReach);
    if (!data) return;
    onTouchEnded(*data);
    isTouched = false;
    if (drag) return;
    onClick(*data);
    clickEvent();
}

Ref<Node> TouchHandler::Target() const {
    return target ? target : Ref<Node>(&GetNode());
}

std::optional<TouchHandler::TouchData> TouchHandler::Follow(Vec2 point, float reach) {
    const Ray ray = GetCamera()->ScreenPointToRay(point);
    const Ref<Node> surface = usePlane ? NodeRef(TouchPlane::Ins()) : Target();
    // Hits on other nodes are passed over, so an object in front does not block the drag.
    for (const RayHit& hit : BoxCollider::RaycastAll(ray, reach)) {
        if (surface != &hit.collider->GetNode()) continue;
        // With `touchPosition` at x 1, a hit at x 3 and `sensitive` 0.5, the delta in x is (3 - 1)
        // * 0.5 = 1.
        return TouchData{point, hit.point, (hit.point - touchPosition) * sensitive, ray};
    }
    return std::nullopt;
}

} // namespace zelto
