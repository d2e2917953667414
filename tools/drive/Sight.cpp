/*
 * Works out from the current draw list what is on screen and where a tap would land, by asking the
 * engine's hit test. Texts lists the drawn labels, while Tappables tries points on colliders,
 * bodies and graphics and keeps the nodes that a tap reaches. AimAt looks among those first, then
 * at what is merely drawn, and throws the reason when a tap there would fail. A depth is an index
 * into the draw list, greater being nearer the front, with -1 for what was found by its collider.
 */
#include "tools/drive/Sight.h"

#include <algorithm>
#include <ranges>

#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/pointer/Bubbling.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"

namespace Sight {
namespace {

// The centre first, then other places that may be free when the centre is covered.
constexpr Vec2 Probes[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}};

bool IsShown(const DrawnGraphic& drawn) {
    return drawn.graphic && drawn.graphic->IsActiveAndEnabled() && drawn.OnScreen();
}

// The control, or the thing in the world, that a tap there reaches.
Ref<Node> ReceiverAt(Vec2 point) {
    const Ref<Node> hit = HitTest::At(point);
    // A collider outside the UI with no press handler at or above it stands for itself, as
    // Tappables lists it under its own node.
    const bool isBareCollider = hit && !HitTest::IsOverUi(point) && !NearestHandler<PressHandler>(hit);
    return isBareCollider ? hit : HitTest::TapTarget(point);
}

Rect RectOnScreen(const DrawnGraphic& drawn) {
    const Rect local = drawn.graphic->LocalRect();
    const Mat4 toClip = drawn.MeshToClip();
    const auto project = [&](Vec2 corner) {
        // Dividing by w brings the clip point to -1..1, and the rest to 0..1 of the screen's area:
        // 0 becomes 0.5, the middle. All four corners are needed, as a turned graphic's box may be
        // set by each of them.
        const Vec4 clip = toClip * Vec4(local.At(corner), 0, 1);
        const Vec2 point = Screen::Area().At((Vec2(clip) / clip.w + 1.0f) / 2.0f);
        return Rect{point, point};
    };
    return project({0, 0})
        .Union(project({0, 1}))
        .Union(project({1, 0}))
        .Union(project({1, 1}))
        .Intersection(drawn.clip);
}

Rect RectOnScreen(const BoxCollider& collider, const Camera& camera) {
    const auto project = [&](Vec3 world) {
        return Rect{Vec2(camera.WorldToScreen(world)), Vec2(camera.WorldToScreen(world))};
    };
    const Bounds bounds = collider.WorldBounds();
    return project(bounds.min).Union(project(bounds.max)).Intersection(Screen::Area());
}

// The box that a body in the world covers on the screen.
Rect RectOnScreen(const Bounds& bounds, const Camera& camera) {
    std::optional<Rect> rect;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose the sides: 5 is binary 101, so it takes the greatest x, the
        // least y and the greatest z.
        const Vec3 world((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec2 point(camera.WorldToScreen(world));
        rect = rect ? rect->Union(Rect{point, point}) : Rect{point, point};
    }
    return rect->Intersection(Screen::Area());
}

void AddIfReached(std::vector<Thing>& things, const Ref<Node>& node, Rect rect, int depth) {
    // The first rect that is reached wins, so a node with several colliders, or seen by several
    // cameras, is listed once.
    if (!node || rect.IsEmpty() || std::ranges::count(things, node, &Thing::node) > 0) return;
    for (const Vec2& probe : Probes) {
        if (ReceiverAt(rect.At(probe)) != node) continue;
        // The probe that reached the node becomes its point, so a control covered at its centre is
        // still tapped where it is free.
        things.push_back({node, "", rect, rect.At(probe), depth});
        return;
    }
}

Node* NamedAtOrAbove(Node* node, const std::string& name) {
    while (node && node->Name() != name) node = node->Parent();
    return node;
}

// The topmost node of that name with something of its own, or of its descendants, on screen.
std::optional<Thing> FindNode(const std::string& name) {
    const auto graphics = DrawList::Current().Graphics();
    std::optional<Thing> found;
    for (int depth = Count(graphics) - 1; depth >= 0; --depth) {
        const DrawnGraphic& drawn = graphics[static_cast<size_t>(depth)];
        Node* node = drawn.graphic ? NamedAtOrAbove(&drawn.graphic->GetNode(), name) : nullptr;
        // Going from front to back, the first shown match settles which node is meant. Later
        // graphics only widen its rect, and other nodes of the same name are passed over. The
        // depth stays that of its frontmost graphic.
        if (!node || (found && found->node != node) || !IsShown(drawn)) continue;
        if (!found) found = Thing{.node = node, .rect = drawn.VisibleBounds(), .depth = depth};
        found->rect = found->rect.Union(drawn.VisibleBounds());
        found->point = found->rect.Centre();
    }
    return found;
}

std::optional<Thing> FindText(const std::string& text) {
    std::optional<Thing> found;
    for (const Thing& thing : Texts()) {
        const bool hasExact = found && found->text == text;
        // Texts come back to front, so a later match replaces an earlier one, but a partial match
        // never replaces an exact one. Looking for "Play" among "Play", "Play again" gives the
        // first.
        if (thing.text == text || (!hasExact && Contains(thing.text, text))) found = thing;
    }
    return found;
}

int DepthOf(const Ref<Node>& node) {
    const auto graphics = DrawList::Current().Graphics();
    const auto drawn = std::ranges::find_if(
        graphics, [&](const DrawnGraphic& each) { return each.graphic && node == &each.graphic->GetNode(); });
    return drawn == graphics.end() ? -1 : static_cast<int>(drawn - graphics.begin());
}

Value WindowRect(Rect rect) {
    // The list is x, y, width and height, measured from the corner with the least x and the
    // greatest y on the screen.
    const Vec2 corner = Screen::ToWindow({rect.min.x, rect.max.y});
    return Value::List{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

} // namespace

std::vector<Thing> Texts() {
    std::vector<Thing> texts;
    int depth = -1;
    for (const DrawnGraphic& drawn : DrawList::Current().Graphics()) {
        // Counted before the skips, so that the depth stays the index in the whole draw list,
        // comparable with what DepthOf gives.
        ++depth;
        auto* label = dynamic_cast<Label*>(drawn.graphic.Get());
        if (!label || !IsShown(drawn)) continue;
        const Rect rect = drawn.VisibleBounds();
        texts.push_back({&label->GetNode(), label->PlainText(), rect, rect.Centre(), depth});
    }
    return texts;
}

std::vector<Thing> Tappables() {
    std::vector<Thing> things;
    for (const Ref<BoxCollider>& collider : BoxCollider::All()) {
        const Ref<Node> handler = NearestHandler<PressHandler>(&collider->GetNode());
        for (const Ref<Camera>& camera : Camera::All()) {
            AddIfReached(things, handler ? handler : &collider->GetNode(), RectOnScreen(*collider, *camera), -1);
        }
    }
    // Bodies in the world, such as the tiles of a pile, where a tap reaches them.
    for (const Ref<Collider3D>& collider : World::FindAll<Collider3D>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const Ref<Node> handler = NearestHandler<PressHandler>(&collider->GetNode());
        for (const Ref<Camera>& camera : Camera::All()) {
            AddIfReached(things, handler ? handler : &collider->GetNode(),
                         RectOnScreen(collider->WorldBounds(), *camera), -1);
        }
    }
    int depth = -1;
    for (const DrawnGraphic& drawn : DrawList::Current().Graphics()) {
        ++depth;
        if (!drawn.graphic || !drawn.graphic->raycastTarget || !drawn.onCanvas) continue;
        // Unlike a collider, a graphic has no fallback to its own node: without a handler the node
        // is null, and AddIfReached drops it.
        AddIfReached(things, NearestHandler<PressHandler>(&drawn.graphic->GetNode()), RectOnScreen(drawn), depth);
    }

    for (const Thing& text : Texts()) {
        const Ref<Node> handler = NearestHandler<PressHandler>(text.node);
        for (Thing& thing : things) {
            // A text under a handler belongs to that handler's control alone. One without a
            // handler goes to each thing whose node it lies within. Several texts are joined in
            // draw order: "Level" and "5" make "Level 5".
            const bool isItsLabel = handler ? handler == thing.node : text.node->IsWithin(*thing.node);
            if (isItsLabel) thing.text += (thing.text.empty() ? "" : " ") + text.text;
        }
    }
    return things;
}

std::optional<Thing> Find(const Target& target) {
    return target.isNode ? FindNode(target.name) : FindText(target.name);
}

Vec2 AimAt(const Target& target) {
    // A control that takes taps need not draw anything.
    for (const std::vector<Thing> things = Tappables(); const Thing& thing : things | std::views::reverse) {
        // The list ends with the graphics in draw order, so reading it in reverse meets the
        // frontmost control of that name first.
        if (target.isNode && thing.node->Name() == target.name) return thing.point;
    }
    const std::optional<Thing> thing = Find(target);
    if (!thing) throw Failure(target.ToString() + " is not on screen");

    const Ref<Node> hit = HitTest::At(thing->point);
    const Ref<Node> own = NearestHandler<PressHandler>(thing->node);
    const Ref<Node> handler = NearestHandler<PressHandler>(hit);
    // Hitting a button's background counts for the label on it: the background isn't within the
    // label, but both lead up to the same handler.
    const bool reachesIt = hit && (hit->IsWithin(*thing->node) || (own && own == handler));
    // A null hit, or one that draws nothing, has depth -1 and so never counts as a cover, which
    // also keeps hit->Path() from being called on null.
    if (!reachesIt && DepthOf(hit) > thing->depth) throw Failure(target.ToString() + " is covered by " + hit->Path());
    // Nothing drawn in front explains the miss by now, so the target's handler is out of reach, or
    // the one under the point takes no tap. A plain text with no handler there passes, and its
    // point is returned.
    if ((own && !reachesIt) || (handler && !HitTest::TapTarget(thing->point))) {
        throw Disabled(target.ToString() + " is disabled");
    }
    return thing->point;
}

Value Dump() {
    Value::List views, popups, texts, tappable;
    for (const Ref<View>& view : View::Visible()) views.emplace_back(view->Id());
    for (const Ref<Popup>& popup : Popups::Visible()) popups.emplace_back(popup->Name());
    for (const Thing& text : Texts())
        texts.emplace_back(Value::Map{{"text", text.text}, {"rect", WindowRect(text.rect)}});
    // Rects go out in window pixels, the units that TakePoint reads, though each Thing holds
    // screen pixels.
    for (const Thing& thing : Tappables()) {
        tappable.emplace_back(
            Value::Map{{"name", thing.node->Name()}, {"text", thing.text}, {"rect", WindowRect(thing.rect)}});
    }
    return Value::Map{{"scene", Scenes::CurrentName()},
                      {"views", views},
                      {"popups", popups},
                      {"texts", texts},
                      {"tappable", tappable}};
}

} // namespace Sight
