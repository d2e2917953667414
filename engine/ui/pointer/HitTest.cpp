/*
 * Finds what lies under a screen point, asking the UI first and the world seen by the cameras only
 * when no UI is there. UiAt walks the current draw list, and At and IsOverUi build on its result.
 * TapTarget starts from the node that At finds and climbs to the nearest press handler.
 */
#include "engine/ui/pointer/HitTest.h"

#include <ranges>

#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/pointer/Bubbling.h"

inline namespace engine {
namespace {

bool TakesPointer(const DrawnGraphic& drawn) {
    const Graphic* graphic = drawn.graphic.Get();
    // The list was made when the frame was drawn, so the graphic's own state is checked again
    // here.
    return drawn.onCanvas && drawn.blocksRaycasts && graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled();
}

Ref<Node> WorldAt(Vec2 screenPoint) {
    if (!Screen::Area().Contains(screenPoint)) return nullptr;
    // The last camera goes first, and the first one whose ray hits anything decides, even if
    // another camera has a nearer hit.
    for (const Ref<Camera>& camera : Camera::All() | std::views::reverse) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        const std::optional<RayHit> box = BoxCollider::Raycast(ray, camera->farPlane, camera->layers);
        const std::optional<RaycastHit3D> body = PhysicsWorld3D::Raycast(ray, camera->farPlane, camera->layers);
        // The nearer hit wins; at equal distances the box does.
        if (body && (!box || body->distance < box->distance)) return &body->collider->GetNode();
        if (box) return &box->collider->GetNode();
    }
    return nullptr;
}

} // namespace

Ref<Node> HitTest::At(Vec2 screenPoint) {
    const std::vector<Ref<Node>> ui = UiAt(screenPoint);
    return ui.empty() ? WorldAt(screenPoint) : ui.front();
}

std::vector<Ref<Node>> HitTest::UiAt(Vec2 screenPoint) {
    const DrawList& list = DrawList::Current();
    std::vector<Ref<Node>> nodes;
    // Backwards, so that the topmost graphic comes first, which At relies on when it takes the
    // front.
    for (const DrawnGraphic& drawn : list.Graphics() | std::views::reverse) {
        if (TakesPointer(drawn) && list.Covers(drawn, screenPoint)) nodes.push_back(&drawn.graphic->GetNode());
    }
    return nodes;
}

bool HitTest::IsOverUi(Vec2 screenPoint) {
    return !UiAt(screenPoint).empty();
}

Ref<Node> HitTest::TapTarget(Vec2 screenPoint) {
    const Ref<Node> node = NearestHandler<PressHandler>(At(screenPoint));
    const Ref<Control> control = node ? node->Get<Control>() : nullptr;
    // A control that can't be used ends the search; the tap doesn't pass on to a handler further
    // up.
    return control && !control->IsUsable() ? nullptr : node;
}

} // namespace engine
