/*
 * Carries one object between the pile, where physics moves it, and the tray, where tweens do. A
 * tap or a hint goes through OnPointerClick, which takes it out of physics and hands it to the
 * game manager; Move then flies it to its slot or slides it along when the tray changes. `inBox`
 * separates the two states, and delayed steps check it again because a tap may come while they
 * wait. ReturnToPool and ShuffleMove put objects back into the pile, and ItemPool resets them for
 * reuse.
 */
#include "games/tilematch/pile/ItemController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/effects/LightningManager.h"
#include "games/tilematch/effects/MatchAnimation.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/GameEventController.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/pile/GameItemClick.h"
#include "games/tilematch/pile/ItemOutline.h"
#include "games/tilematch/pile/Tray.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/rules/Pile.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(ItemController);
REGISTER_CLASS(ItemPool);

namespace {

const Match3GameConfig& Config() {
    // Default settings stand in while no config exists, and being static they stay valid for
    // callers that keep the reference.
    static const Match3GameConfig fallback;
    const Match3GameConfig* config = Match3GameConfig::Ins();
    return config ? *config : fallback;
}

Vec3 Yaw(const Node& node) {
    return {0, node.LocalEulerAngles().y, 0};
}

} // namespace

void ItemController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("tileContainer", tileContainer);
    f.Optional("spriteRender", spriteRender);
    f.Optional("meshRender", meshRender);
}

void ItemController::OnCreate() {
    mesh = Get<BoxCollider3D>();
    rigid = Get<Rigidbody3D>();
    // The outline sits with the tile's mesh, under the object.
    itemOutLine = GetNode().GetInChildren<ItemOutline>(Search::IncludeInactive);
    if (!meshRender) meshRender = Get<MeshRenderer>();
    if (!spriteRender) spriteRender = meshRender;
}

// Listening follows enabling, so an inactive pooled object does not react to tray changes.
void ItemController::OnEnable() {
    GameEventController::OnMahjongBoxChanged.Add(this, &ItemController::OnMahjongChanged);
}

void ItemController::OnDisable() {
    GameEventController::OnMahjongBoxChanged.Remove(this, &ItemController::OnMahjongChanged);
}

// Collider and body switch together: with physics off the object can't be hit by a cast, and the
// body is kinematic, so gravity does not work against the tweens.
void ItemController::SetPhysical(bool on) {
    if (mesh) mesh->SetEnabled(on);
    if (rigid) rigid->SetKinematic(!on);
}

bool ItemController::IsPhysical() const {
    return mesh && mesh->IsEnabled() && rigid && !rigid->IsKinematic();
}

void ItemController::Play() {
    if (!inBox) SetPhysical(true);
}

void ItemController::SetSprite(const Sprite& sprite) {
    if (spriteRender) spriteRender->SetFace(sprite);
}

// Brings a reused object to a neutral state: no slot, no running move or turn, physics off. Play
// or the end of a shuffle switches physics on later.
void ItemController::ResetBox() {
    // A hint's tap held from the last level stays there.
    heldHintTap.Stop();
    inBox = false;
    curIndexInBox = realIndexInBox = indexInBox = -1;
    SetPhysical(false);
    moveTween.Kill();
    moveTween = {};
    bodyRotateTween.Kill();
    bodyRotateTween = {};
    if (meshRender) meshRender->castShadows = true;
    // A pooled object comes back without the highlight it may have left with.
    if (itemOutLine) itemOutLine->DisableOutlineWhenAddBox();
    // The scale at this moment becomes the base for lighting, the tray and the way back, so it has
    // to be read before any of them scales the object.
    originScale = GetNode().LocalScale();
}

void ItemController::SetBoxIndex(int index, bool real) {
    (real ? realIndexInBox : indexInBox) = index;
}

// `first` is the flight from the pile into the tray; otherwise the object is there already and
// slides to another slot.
void ItemController::Move(bool first) {
    if (!gameManager || !gameManager->box) return;
    const Match3GameConfig& config = Config();
    // Remembers the slot this move heads for, so OnMahjongChanged can tell whether the index has
    // changed since.
    curIndexInBox = indexInBox;
    inBox = true;
    const Vec3 destination = gameManager->box->GetSlotPos(indexInBox) +
                             Vec3(config.itemOffsetInBoxX, config.itemOffsetInBoxY, config.itemOffsetInBoxZ);
    const Ref<Node> node = &GetNode();
    if (!first) {
        moveTween.Kill();
        moveTween = Tween::Move(node, destination, config.itemMoveDuration);
        return;
    }
    SetPhysical(false);
    Tween::Kill(node);
    const float trayScale = gameManager->box->GetNode().LocalScale().x;
    // Follows the tray's own scale so that the object fits its slot: base 1, itemScaleInBox 0.5
    // and a tray scale of 1.2 give 0.6.
    Tween::Scale(node, originScale * (config.itemScaleInBox * trayScale), 0.4f);
    // The tray lies nearer the camera than the pile, so that what flies there passes over it.
    const Tween flight = Tween::Delay(this, config.itemScaleDelay, [this, node, destination, config = &config] {
        // The tray may shift during the delay and start a slide to a newer slot. The flight then
        // gives way, as its destination was worked out earlier and would pull the object back.
        if (moveTween && moveTween.IsPlaying()) return;
        moveTween = Tween::Move(node, destination, config->itemMoveDuration).OnComplete(this, [this, destination] {
            if (meshRender) meshRender->castShadows = false;
            GetNode().SetPosition(destination);
            if (gameManager && gameManager->box) {
                // The slot is looked up on landing, by the index the object has then.
                if (const Ref<SlotController> slot = gameManager->box->GetSlot(indexInBox)) slot->Bounce();
            }
            Bounce();
        });
    });
    // Emptied so that the check in the delayed step sees a slide started after this point, not an
    // older move.
    moveTween = {};
    Tween::Rotate(node, {8, 0, 0}, config.itemMoveDuration).Ease(Ease::Linear);
}

void ItemController::OnMahjongChanged() {
    // Objects whose slot is unchanged stay put. When one is inserted at slot 3, the object there
    // gets index 4 while `curIndexInBox` is still 3, so it slides.
    if (inBox && indexInBox >= 0 && indexInBox != curIndexInBox) Move(false);
}

Tween ItemController::Bounce() {
    if (!tileContainer) return {};
    // A bounce cut short would leave the tile off its place, so it goes back to zero first. Moving
    // the container below the object leaves the object's own move tween alone. The whole bounce
    // lasts 0.2 + 0.35 = 0.55 s.
    Tween::Kill(tileContainer);
    tileContainer->SetLocalPosition(Vec3(0));
    return Tween::LocalMoveY(tileContainer, -1, 0.2f)
        .Ease(Ease::OutQuad)
        .Then(Tween::LocalMoveY(tileContainer, 0, 0.35f).Ease(Ease::OutBounce));
}

bool ItemController::Outline() const {
    return itemOutLine && itemOutLine->Enabled();
}

void ItemController::ForceSetOutline(bool isActive) {
    if (itemOutLine) itemOutLine->SetOutline(isActive);
}

void ItemController::TurnFlat(float seconds) {
    bodyRotateTween.Kill();
    // Tilt is removed and the heading kept: angles of (30, 75, 10) turn to (0, 75, 0).
    bodyRotateTween = Tween::LocalRotate(&GetNode(), Yaw(GetNode()), seconds);
}

void ItemController::OnClickItem(bool isClick) {
    if (!itemOutLine || inBox) return;
    const Match3GameConfig& config = Config();
    if (isClick) {
        if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
            tutorial->OnObjectHeld();
        }
        itemOutLine->SetOutline(true);
        TurnFlat(config.itemRotateDuration);
        // Counted from the base scale, not the present one, so repeated lighting does not add up:
        // base 1 with an offset of 0.2 goes to 1.2 each time.
        Tween::Scale(&GetNode(), originScale + Vec3(config.itemClickScaleOffset), config.itemScaleDuration);
        if (const Ref<GlowStarEffectPool> glow = GlowStarEffectPool::Ins()) glow->PlayEffect(GetNode().Position());
    } else if (itemOutLine->Enabled()) {
        itemOutLine->SetOutline(false);
        // Size goes back, but the object stays turned flat.
        Tween::Scale(&GetNode(), originScale, config.itemScaleDuration);
    }
}

void ItemController::OnPointerClick(bool isAuto) {
    // Set before anything else, because the calls below reach back to this object. OnClickItem
    // ignores it from here on, so ResetStatusObj starts no scaling against the flight, and a
    // shuffle that ends now does not turn physics on again.
    inBox = true;
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        tutorial->OnObjectTapped(*this);
    }
    bodyRotateTween.Kill();
    bodyRotateTween = {};
    SetPhysical(false);
    ShellServices::Ins().PlayOneShot("tap_object");
    GameBroker::Notify(keyNotifi);
    if (itemOutLine) itemOutLine->DisableOutlineWhenAddBox();
    if (!gameManager) return;
    if (gameManager->gameItemClick) gameManager->gameItemClick->ResetStatusObj();
    ++gameManager->actionNum;
    const bool triple = gameManager->AddBox(Get<ItemController>());
    // The others are told to move up here after a player's tap when AddBox returned false; for a
    // hint's tap or a true result this method raises no event.
    if (!triple && !isAuto) GameEventController::OnMahjongBoxChanged();
}

// Despite the name, the object goes back into the pile, not to ItemPool: it leaves its slot,
// regains its size and flies to a random place in the item container.
void ItemController::ReturnToPool() {
    if (!gameManager) return;
    const Match3GameConfig& config = Config();
    inBox = false;
    indexInBox = -1;
    curIndexInBox = -1;
    realIndexInBox = -1;
    const Ref<Node> node = &GetNode();
    Tween::Kill(node);
    moveTween = {};
    // Lifts it at once by 29 units, so it comes down onto the pile from above.
    node->SetPosition(node->Position() + Vec3(0, 29, 0));
    if (meshRender) meshRender->castShadows = true;
    Tween::Scale(node, originScale, 0.2f);
    const Vec3 target = gameManager->itemContainer->LocalToWorld(gameManager->GetRandomItemPosition(true));
    moveTween = Tween::Move(node, target, config.itemReturnPoolDuration).Ease(Ease::Linear).OnComplete(this, [this] {
        // Physics has to be on before the push, since a kinematic body does not react to forces.
        // The push is the object's forward minus its up, times 10: without rotation (0, -10, 10),
        // whatever its mass.
        SetPhysical(true);
        const Quat turn = GetNode().Rotation();
        rigid->AddForce(10.0f * (turn * Vec3(0, 0, 1) - turn * Vec3(0, 1, 0)), ForceMode3D::VelocityChange);
    });
}

void ItemController::ShuffleMove(float minY, float maxY, std::optional<Vec3> destination) {
    if (!gameManager) return;
    const Match3GameConfig& config = Config();
    const Ref<Node> node = &GetNode();
    Tween::Kill(node);
    moveTween = {};
    bodyRotateTween = {};
    Node& container = *gameManager->itemContainer;
    // A given destination is in world space and is converted; the random one is already in the
    // container's space. The path is worked out there and turned back into world points for the
    // tween.
    const Vec3 end = destination ? container.WorldToLocal(*destination) : gameManager->GetRandomItemPosition(false);
    const Vec3 start = container.WorldToLocal(node->Position());
    std::vector<Vec3> path = ShufflePath(start, end, Random::Rules());
    for (Vec3& point : path) point = container.LocalToWorld(point);
    const ShuffleTiming timing =
        ShuffleTimes(minY, maxY, start.y, end.y, config.itemShuffleDuration, config.itemShuffleChainDuration);
    // Off before the wait, so the object holds still until its turn comes instead of falling away
    // from the path's start.
    SetPhysical(false);
    Tween::Delay(this, timing.wait, [this, node, path = std::move(path), timing] {
        moveTween = Tween::Path(node, path, timing.duration).Ease(Ease::InOutFlash).OnComplete(this, [this] {
            // An object tapped during the shuffle belongs to the tray and must stay out of
            // physics.
            if (!inBox) SetPhysical(true);
        });
    });
}

void ItemController::ResetRotate() {
    if (inBox || !gameManager) return;
    const Match3GameConfig& config = Config();
    // Used for a side whose edge is not there, so the wave still has a range to spread over.
    float left = -1;
    float right = 1;
    if (const Ref<BasketSetEdge> edges = BasketSetEdge::Ins()) {
        Node& container = *gameManager->itemContainer;
        if (edges->leftEdge) left = container.WorldToLocal(edges->leftEdge->Position()).x;
        if (edges->rightEdge) right = container.WorldToLocal(edges->rightEdge->Position()).x;
    }
    const float x = gameManager->itemContainer->WorldToLocal(GetNode().Position()).x;
    // The delay depends on where the object lies between left and right, which makes the turn run
    // across the pile as a wave.
    const float wait = FlatWaveDelay(x, left, right, config.itemRotateChainDuration);
    Tween::Delay(this, wait, [this, seconds = config.itemRotateDuration] {
        // Checked again after the wait: the object may have been tapped, or be turning already
        // because a finger lit it.
        if (inBox || (bodyRotateTween && bodyRotateTween.IsPlaying())) return;
        TurnFlat(seconds);
        if (const Ref<GlowStarEffectPool> glow = GlowStarEffectPool::Ins()) glow->PlayEffect(GetNode().Position());
    }).Scaled();
}

void ItemController::AutoMatch() {
    const Match3GameConfig& config = Config();
    if (const Ref<LightningManager> lsLightning = LightningManager::Ins()) {
        // The bolt is drawn on the screen's canvas, towards where the play camera shows the object.
        const Ref<Camera> camera =
            gameManager && gameManager->mainCamera ? gameManager->mainCamera->Get<Camera>() : Camera::Main();
        const Vec3 at = camera ? camera->WorldToScreen(GetNode().Position()) : GetNode().Position();
        lsLightning->PerformLightning(at, config.lightningDuration, config.lightningWaitDuration);
    }
    const Ref<ItemController> self = Get<ItemController>();
    // Lights the object as the bolt's time ends, then taps it. With a duration of 0.5 and a wait
    // of 0.3 the outline comes at 0.5 s and the tap at 0.8 s.
    Tween::Sequence(this)
        .ThenWait(config.lightningDuration)
        .ThenCall(this, [this] { ForceSetOutline(true); })
        .ThenWait(config.lightningWaitDuration)
        .ThenCall(this, [this] { HintTap(); })
        .Scaled();
}

void ItemController::HintTap() {
    // A pause (the settings over the level) holds the tap until play goes on, so the hint paid for still brings its
    // triple.
    if (gameManager && gameManager->IsGamePausing() && !gameManager->IsEndGame() && !inBox) {
        // The handle is kept so that ResetBox can stop the wait when the object is reused.
        heldHintTap = StartRoutine(this, HoldHintTap());
        return;
    }
    // Play may have ended meanwhile: the tap would win a level that is already lost.
    if (!gameManager || !gameManager->IsInGame() || inBox) {
        if (itemOutLine) itemOutLine->DisableOutlineWhenAddBox();
        return;
    }
    OnPointerClick(true);
}

Routine ItemController::HoldHintTap() {
    // Also ends when the game does or the manager is gone, so the routine can't wait for ever.
    // HintTap then decides afresh: tap, hold again, or just drop the highlight.
    co_await Until([this] { return !gameManager || !gameManager->IsGamePausing() || gameManager->IsEndGame(); });
    HintTap();
}

Ref<ItemController> ItemPool::GetItemObject() {
    const Ref<ItemController> item = Take();
    // Reset on the way out as well as in DeActiveAllItem, so an object that came back by another
    // way still starts neutral.
    item->ResetBox();
    return item;
}

void ItemPool::DeActiveAllItem() {
    for (const Ref<ItemController>& item : lsItem) {
        if (!item) continue;
        // Reset comes first, stopping the object's move, turn and held hint before it is hidden.
        // The objects stay in `lsItem`.
        item->ResetBox();
        item->GetNode().SetActive(false);
    }
}

} // namespace Match3
