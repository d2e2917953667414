/*
 * Moves the pair mode's tiles through their life on the floor: ResetItem prepares one, Play brings
 * it in, SelectItem and UnselectItem lift and release it, Match flies it away and Recall frees it.
 * Presses and held drags go to gameManager's SelectItem, and its OnSelectItem event lets an
 * outlined tile let go when another is chosen. The entrance, the swing and the way home share
 * bodyRotateTween, so killing it stops whichever is under way. While matching is set, a tile
 * ignores touches and belongs to its flight. BasketSetEdge fits the camera and walls, and its
 * markers bound the motions.
 */
#include "games/tilematch/pile/PairItems.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/pile/ItemOutline.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/rules/PairSegment.h"
#include "games/tilematch/rules/PairViews.h"

namespace Ziriz2 {

REGISTER_CLASS(ItemController);
REGISTER_CLASS(ItemPool);
REGISTER_CLASS(PlaneController);
REGISTER_CLASS(BasketSetEdge);

namespace {

// With no settings instance a default-built one stands in, so callers get a usable reference
// without a null check.
const MatchGameConfig& Config() {
    static const MatchGameConfig fallback;
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? *config : fallback;
}

// A drag that reaches a tile: the finger is down and was not pressed in this frame.
bool HeldDrag() {
    return Input::PointerHeld() && !Input::PointerDown();
}

} // namespace

void ItemController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("spriteRender", spriteRender);
}

void ItemController::OnCreate() {
    boxCollider = Get<BoxCollider3D>();
    rigid = Get<Rigidbody3D>();
    itemOutLine = spriteRender ? spriteRender->Get<Match3::ItemOutline>() : Get<Match3::ItemOutline>();
    if (!spriteRender) spriteRender = Get<MeshRenderer>();
    if (itemOutLine) {
        // Without this the shared outline would take its width and time from the triple mode's
        // settings.
        itemOutLine->settings = []() -> const tilematch::MatchSettings* { return MatchGameConfig::Ins(); };
    }
    homeScale = GetNode().LocalScale();
}

void ItemController::OnEnable() {
    if (gameManager) gameManager->OnSelectItem.Add(this, &ItemController::OnSelected);
}

void ItemController::OnDisable() {
    if (gameManager) gameManager->OnSelectItem.Remove(this);
}

float ItemController::Yaw() const {
    return GetNode().LocalEulerAngles().y;
}

// A kinematic tile stays where the tweens put it. A freed one is woken as well, because a sleeping
// body would hang in place instead of falling.
void ItemController::SetFree(bool free) {
    if (rigid) {
        rigid->SetKinematic(!free);
        if (free) rigid->WakeUp();
    }
}

void ItemController::ResetItem(bool isRandomMode) {
    randomMode = isRandomMode;
    matching = false;
    if (boxCollider) boxCollider->SetEnabled(true);
    SetFree(false);
    bodyRotateTween.Kill();
    bodyRotateTween = {};
    if (itemOutLine) itemOutLine->DisableOutline();
    if (gameManager) {
        // Removed before it is added, so a tile already subscribed by OnEnable isn't called twice,
        // and one that was enabled before its gameManager was set gets its subscription here.
        gameManager->OnSelectItem.Remove(this);
        gameManager->OnSelectItem.Add(this, &ItemController::OnSelected);
    }
    Node& node = GetNode();
    if (randomMode) {
        node.SetLocalEulerAngles({0, Random::Rules().Range(0.0f, 360.0f), 0});
        return;
    }
    // The present position becomes the tile's place, so the caller must position a placed tile
    // before the reset. A second reset without that would take the waiting point for the place.
    orgPos = node.Position();
    node.SetLocalEulerAngles({0, 0, 0});
    const Ref<BasketSetEdge> basket = BasketSetEdge::Ins();
    if (basket && basket->topScreen && basket->botScreen) {
        // One screen height further along z: with the markers at z 6 and -6, a tile whose place is
        // z 2 waits at z 14.
        node.SetPosition(orgPos + Vec3(0, 0, basket->topScreen->Position().z - basket->botScreen->Position().z));
    }
}

void ItemController::SetSprite(const Sprite& face) {
    sprite = face;
    if (spriteRender) spriteRender->SetFace(face);
}

void ItemController::Play() {
    const Ref<Node> node = &GetNode();
    if (randomMode) {
        SetFree(true);
        // After a second of falling the tile turns flat, its tilt going to 0 and its yaw kept. A
        // tile selected or matched by then is left to that motion.
        bodyRotateTween = Tween::Delay(this, 1, [this, node] {
                              if (matching || Outlined()) return;
                              bodyRotateTween = Tween::LocalRotate(node, {0, Yaw(), 0}, 1);
                          }).Scaled();
        return;
    }
    const MatchGameConfig& config = Config();
    // A marker that is missing leaves that edge at the default of ScreenEdges.
    ScreenEdges screen;
    if (const Ref<BasketSetEdge> basket = BasketSetEdge::Ins()) {
        if (basket->leftScreen) screen.left = basket->leftScreen->Position().x;
        if (basket->rightScreen) screen.right = basket->rightScreen->Position().x;
        if (basket->botScreen) screen.bottom = basket->botScreen->Position().z;
        if (basket->topScreen) screen.top = basket->topScreen->Position().z;
    }
    const float delay =
        PlacedSpawnDelay(orgPos, screen, config.itemSpawnVerticalDuration, config.itemSpawnHorizontalDuration);
    const Vec3 target = orgPos;
    // Passed to Move as its duration, so a larger itemSpawnSpeed makes a slower sweep.
    const float speed = config.itemSpawnSpeed;
    // The wait and then the sweep are both held in bodyRotateTween, so a kill stops the entrance
    // at either stage.
    bodyRotateTween = Tween::Delay(this, delay, [this, node, target, speed] {
                          bodyRotateTween = Tween::Move(node, target, speed);
                      }).Scaled();
}

bool ItemController::Outlined() const {
    return itemOutLine && itemOutLine->Enabled();
}

// Levels and lifts the tile, waits, then swings it until it is released. Every later step stores
// itself in bodyRotateTween as it starts, so one kill ends the chain wherever it stands.
void ItemController::SelectItem() {
    const MatchGameConfig& config = Config();
    const Ref<Node> node = &GetNode();
    // Held still first, or gravity and the neighbours would work against the lift.
    SetFree(false);
    if (itemOutLine) itemOutLine->SetEnabled(true);
    bodyRotateTween.Kill();
    const float click = config.itemClickRotateDuration;
    const float swing = config.itemRotateDuration;
    const float yaw = Yaw();
    Tween::LocalRotate(node, {0, yaw, 0}, click);
    bodyRotateTween = Tween::MoveY(node, node->Position().y + 0.1f, click).OnComplete(this, [this, node, click, swing] {
        bodyRotateTween =
            Tween::Delay(this, click, [this, node, swing] {
                // Yaw is read anew at each step. From a yaw of 90 the tile turns to 65 in half a
                // swing, then swings between 65 and 115, which is 25 to either side of where it
                // lay.
                bodyRotateTween =
                    Tween::LocalRotate(node, {0, Yaw() - 25, 0}, swing * 0.5f).OnComplete(this, [this, node, swing] {
                        bodyRotateTween =
                            Tween::LocalRotate(node, {0, Yaw() + 50, 0}, swing).Ease(Ease::InOutFlash).Yoyo();
                    });
            }).Scaled();
    });
}

void ItemController::UnselectItem() {
    bodyRotateTween.Kill();
    bodyRotateTween = {};
    if (itemOutLine) itemOutLine->SetEnabled(false);
    // A matching tile loses only its outline here: freeing it or sending it home would spoil the
    // flight.
    if (matching) return;
    // A poured tile drops from where it is, while a placed one goes back to orgPos with its yaw at
    // 0.
    if (randomMode) {
        SetFree(true);
        return;
    }
    const float click = Config().itemClickRotateDuration;
    const Ref<Node> node = &GetNode();
    Tween::LocalRotate(node, {0, 0, 0}, click);
    bodyRotateTween = Tween::Move(node, orgPos, click);
}

void ItemController::OnSelected(Ref<ItemController> item) {
    // An empty item also differs from this tile, so selecting nothing releases it too.
    if (item.Get() != this && Outlined() && !matching) UnselectItem();
}

// Sends the tile beside the match point, closes it up and shrinks it away, then recalls it. The
// side depends on the other tile's, so the caller passes the first tile's result to the second.
MatchSide ItemController::Match(Vec3 posMatch, MatchSide otherSide) {
    const float d = Config().itemMatchMoveDuration;
    Node& node = GetNode();
    bodyRotateTween.Kill();
    bodyRotateTween = {};
    // Stops the tweens that bodyRotateTween doesn't hold, such as the levelling turn of SelectItem
    // and the slide of MoveOver, which would pull against the flight.
    Tween::Kill(&node);
    if (itemOutLine) itemOutLine->SetEnabled(true);
    // Off for the whole flight, so the tile neither knocks others aside nor takes touches;
    // ResetItem switches it on again.
    if (boxCollider) boxCollider->SetEnabled(false);
    SetFree(false);
    matching = true;
    const MatchSide side = ChooseSide(node.Position(), posMatch, otherSide);
    const float sign = side == MatchSide::Left ? -1.0f : 1.0f;
    const float s = node.LocalScale().x;
    // The pair shrinks away together under a node of its own at the match point.
    homeParent = node.Parent();
    // Taken before the change of parent, because a local scale is relative to the parent. Recall
    // restores it under homeParent.
    homeScale = node.LocalScale();
    flightParent = Node::Create("Match", homeParent);
    flightParent->SetPosition(posMatch);
    node.SetParent(flightParent);
    const Ref<Node> self = &node;
    const Ref<Node> holder = flightParent;
    Tween::LocalRotate(self, {0, 0, 0}, 0.6f * d);
    // With d 0.5, a match point at x 2, the right side and a tile scale of 0.7, the tile reaches x
    // 2.8 after 0.3 s and x 2.7 after 0.45 s, and is gone at 0.75 s. The last 0.3 s doesn't depend
    // on d.
    flight = Tween::Sequence(this)
                 .Then(Tween::Move(self, posMatch + Vec3(sign * 0.8f, 0, 0), 0.6f * d))
                 .Then(Tween::Move(self, posMatch + Vec3(sign * s, 0, 0), 0.3f * d).Ease(Ease::InOutQuint))
                 .Then(Tween::Scale(holder, 0.0f, 0.3f).Ease(Ease::InSine))
                 .OnComplete(this, [this] { Recall(); });
    return side;
}

// Runs at the end of a flight and also cuts one short, so it must cope with a tile that has no
// flightParent.
void ItemController::Recall() {
    flight.Kill();
    flight = {};
    bodyRotateTween.Kill();
    bodyRotateTween = {};
    Node& node = GetNode();
    Tween::Kill(&node);
    if (flightParent) {
        // The tile leaves the holder before the holder is destroyed, or it would go with it. The
        // local pose is kept because the world pose would carry over the holder's shrunken scale.
        node.SetParent(homeParent ? NodeRef(homeParent) : NodeRef{}, Keep::LocalPose);
        node.SetLocalScale(homeScale);
        flightParent->Destroy();
        flightParent = nullptr;
    }
    matching = false;
    if (itemOutLine) itemOutLine->DisableOutline();
    // A pooled tile gives up its name, which the next segment's tiles take.
    node.SetName("PooledTile");
    // This is what frees the tile, as Take looks for an inactive one, so it comes after all the
    // clearing up.
    node.SetActive(false);
}

void ItemController::MoveOver() {
    const float b = Random::Rules().Range(0, 2) == 0 ? -0.25f : 0.25f;
    Node& node = GetNode();
    const float x = node.Position().x;
    float to = x + b;
    if (const Ref<BasketSetEdge> basket = BasketSetEdge::Ins()) {
        const bool outLeft = basket->leftPoint && to < basket->leftPoint->Position().x;
        const bool outRight = basket->rightPoint && to > basket->rightPoint->Position().x;
        // A nudge past a marker goes the other way instead: from x 1.9 with the right marker at 2,
        // +0.25 would give 2.15, so the tile goes to 1.65.
        if (outLeft || outRight) to = x - b;
    }
    Tween::MoveX(&node, to, 0.5f);
}

void ItemController::OnPointerDown(PointerEvent&) {
    if (!gameManager || matching) return;
    // Only a fresh press counts as an action; a drag across tiles selects without raising
    // actionNum.
    ++gameManager->actionNum;
    gameManager->SelectItem(Get<ItemController>(), false);
}

void ItemController::OnPointerEnter(PointerEvent&) {
    if (!gameManager || matching || !HeldDrag()) return;
    gameManager->SelectItem(Get<ItemController>(), true);
}

void ItemPool::DeactiveAllItem() {
    for (const Ref<ItemController>& item : lsItem) {
        if (item && item->GetNode().IsActiveSelf()) item->Recall();
    }
}

void PlaneController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameManager", gameManager);
}

void PlaneController::OnPointerDown(PointerEvent&) {
    if (!gameManager) return;
    ++gameManager->actionNum;
    gameManager->SelectItem({}, false);
}

void PlaneController::OnPointerEnter(PointerEvent&) {
    if (gameManager && HeldDrag()) gameManager->SelectItem({}, false);
}

void BasketSetEdge::Describe(Fields& f) {
    BasketWalls::Describe(f);
    f.Optional("mainCamera", mainCamera);
    f.Optional("plane", plane);
    f.Optional("topScreen", topScreen);
    f.Optional("leftScreen", leftScreen);
    f.Optional("rightScreen", rightScreen);
    f.Optional("botScreen", botScreen);
    f.Optional("topButterfly", topButterfly);
    f.Optional("leftButterfly", leftButterfly);
    f.Optional("rightButterfly", rightButterfly);
    f.Optional("botButterfly", botButterfly);
    f.Optional("topFarButterfly", topFarButterfly);
    f.Optional("leftFarButterfly", leftFarButterfly);
    f.Optional("rightFarButterfly", rightFarButterfly);
    f.Optional("botFarButterfly", botFarButterfly);
}

void BasketSetEdge::OnCreate() {
    instance = Get<BasketSetEdge>();
    const Ref<Camera> camera = mainCamera ? mainCamera->Get<Camera>() : Camera::Main();
    if (camera && !camera->orthographic) {
        const CameraFit fit = FitCamera(camera->fieldOfView, camera->Aspect());
        // On a narrow screen the field of view changes, and the plane is scaled along with it.
        if (fit.narrow) {
            if (plane) plane->SetLocalScale(plane->LocalScale() * fit.planeScale);
            camera->fieldOfView = fit.verticalFov;
        }
    }
    // Unscaled, so a stopped game clock doesn't hold the walls back.
    Tween::Delay(this, 0.5f, [this] { PlaceWalls(); }).Unscaled();
}

void BasketSetEdge::OnDestroy() {
    // A basket that has since taken over as instance is left in place.
    if (instance.Get() == this) instance = nullptr;
}

void BasketSetEdge::PlaceWalls() {
    AlignWalls();
    if (leftPoint && rightPoint && topPoint && botPoint) {
        const Vec3 shift = BasketCentreShift(leftPoint->Position().x, rightPoint->Position().x, topPoint->Position().z,
                                             botPoint->Position().z);
        if (mainCamera) mainCamera->SetPosition(mainCamera->Position() + shift);
        if (plane) plane->SetPosition(plane->Position() + shift);
    }
    if (!mainCamera) return;
    // Read after the shift, since the walls lean according to where the camera ends up.
    const Vec3 eye = mainCamera->Position();
    const auto tilt = [](const Ref<Node>& wall, float angle) {
        if (!wall) return;
        Vec3 euler = wall->LocalEulerAngles();
        euler.z = angle;
        wall->SetLocalEulerAngles(euler);
    };
    // The top and bottom walls lean by their distance from the camera along z, the side walls
    // along x with the difference taken the other way round.
    for (const Ref<Node>& wall : {topEdge, botEdge}) {
        if (wall) tilt(wall, SignedAngleFromUp(wall->Position().z - eye.z, eye.y - wall->Position().y));
    }
    for (const Ref<Node>& wall : {leftEdge, rightEdge}) {
        if (wall) tilt(wall, SignedAngleFromUp(eye.x - wall->Position().x, eye.y - wall->Position().y));
    }
}

} // namespace Ziriz2
