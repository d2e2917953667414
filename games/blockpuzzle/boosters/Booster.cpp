/*
 * Turns taps and drags on the booster bar into calls on BoosterManager, which holds the state the
 * buttons share. Its BoosterTypeUsing says which booster is active: erase and reroll start only
 * while it is None, and the bomb and erase set it for as long as they are in use. OnUsing and
 * OnEndUsing bracket such a use, so each way out has to reach OnEndUsing or the button stays
 * enlarged. Stock comes in through UpdateAmount, and the handlers test it before they act.
 */
#include "games/blockpuzzle/boosters/Booster.h"

#include <algorithm>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/data/TQShapeCatalogue.h"
#include "games/blockpuzzle/shapes/Shape.h"

namespace tevrinquass {

REGISTER_CLASS(BoosterBomb);
REGISTER_CLASS(BoosterEraseShape);
REGISTER_CLASS(BoosterReroll);
REGISTER_CLASS(BoosterOneTille);
REGISTER_CLASS(Bomb);
REGISTER_CLASS(BoosterRemaining);

namespace {

// Also false when there is no gameplay manager, so callers may use the manager once this has
// returned true.
bool InGame() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    return game && game->IsInGame;
}

} // namespace

void Booster::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("scaleableTransform", scaleableTransform);
    f.Optional("addBtn", addBtn);
    f.Optional("amountObject", amountObject);
    f.Optional("amountText", amountText);
    f.Optional("highLightObject", highLightObject);
    f.Optional("usingScale", usingScale);
    f.Action("OnClickAddBtn", &Booster::OnClickAddBtn);
}

void Booster::OnCreate() {
    // Without a node of its own to scale, the whole button grows. The rest scale is read here,
    // before a use can change it.
    if (!scaleableTransform) scaleableTransform = &GetNode();
    initScale = scaleableTransform->LocalScale();
    if (addBtn) addBtn->onAdsRewarded.Add(this, &Booster::OnClickAddBtn);
    if (highLightObject) highLightObject->SetActive(false);
}

void Booster::UpdateAmount(int amount) {
    Amount = amount;
    // For whole numbers the two tests are opposites, so the badge and the ad button never show
    // together: 0 shows the ad, 1 the badge.
    if (amountObject) amountObject->SetActive(amount > 0);
    if (addBtn) addBtn->GetNode().SetActive(amount < 1);
    if (amountText) amountText->SetText(std::to_string(amount));
}

void Booster::OnUsing() {
    if (highLightObject) highLightObject->SetActive(true);
    // Computed from the rest scale, not the current one, so the repeated calls during a drag do
    // not add up: 1.25 stays 1.25.
    scaleableTransform->SetLocalScale(initScale * usingScale);
}

void Booster::OnEndUsing() {
    if (highLightObject) highLightObject->SetActive(false);
    scaleableTransform->SetLocalScale(initScale);
}

void Booster::OnClickAddBtn() {
    Log::Info("OnClickAddBtn");
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->AddBooster(boosterType);
}

// The bomb.

void Bomb::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("offset", offset);
    f.Optional("dragScale", dragScale);
}

void Bomb::OnCreate() {
    // The resting pose that ReturnHome restores, read before any drag moves the bomb.
    initPosition = GetNode().LocalPosition();
    initBombScale = GetNode().LocalScale();
}

bool Bomb::Usable() const {
    return InGame() && host && host->Amount >= 1;
}

Vec2 Bomb::PointerInParent(const PointerEvent& event) const {
    // Measured in the parent's space because the result is used as a local position.
    return Canvas::ScreenToLocal(*GetNode().Parent(), event.position);
}

void Bomb::OnPointerDown(PointerEvent& event) {
    // Usable has to come first: it proves that the game exists before the game is asked about a
    // dragged shape.
    if (!Usable() || GameplayManager::Ins()->DraggingShape) return;
    if (const auto sound = SoundManager::Ins()) sound->PlayUseBooster(BoosterType::Bomb);
    // A tween still running on the node would fight the drag over its pose.
    Tween::Kill(GetNode());
    GetNode().SetLocalScale(1);
    const Vec2 p = PointerInParent(event);
    GetNode().SetLocalPosition(Vec3(p.x + offset.x, p.y + offset.y, 0));
    GetNode().SetLocalScale(initBombScale * dragScale);
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    boosters->BombDragging = this;
    boosters->BoosterTypeUsing = BoosterType::Bomb;
    host->OnUsing();
    // Marks the press as accepted; without it OnDrag and OnPointerUp ignore the finger.
    held = true;
}

void Bomb::OnDrag(PointerEvent& event) {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    if (!held || !Usable() || (boosters->BombDragging && boosters->BombDragging.Get() != this)) return;
    const Vec2 target = PointerInParent(event) + offset;
    // The share of the remaining distance covered this frame. At 60 frames a second it is about
    // 0.42; from 0.04 seconds a frame upwards it is held at 1, so the bomb lands on the target and
    // never overshoots.
    const float f = std::clamp(Time::Delta() * 25, 0.0f, 1.0f);
    const Vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition(Vec3(at.x + (target.x - at.x) * f, at.y + (target.y - at.y) * f, at.z * (1 - f)));
    GetNode().SetLocalScale(initBombScale * dragScale);
    boosters->BombDragging = this;
    boosters->BoosterTypeUsing = BoosterType::Bomb;
    host->OnUsing();
}

void Bomb::OnPointerUp(PointerEvent& event) {
    // Clears the flag whatever follows, so one press leads to one release at most, and none after
    // Cancel.
    if (!std::exchange(held, false)) return;
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    if (!InGame() || !host || host->Amount <= 0 || (boosters->BombDragging && boosters->BombDragging.Get() != this)) {
        return;
    }
    // The end of a drag must not count as a click as well.
    event.eligibleForClick = false;
    // The check runs while the bomb is still where it was dropped and still the booster in use.
    // Only the scale is restored below, not the position.
    boosters->CheckBombPlace();
    boosters->BoosterTypeUsing = BoosterType::None;
    GetNode().SetLocalScale(initBombScale);
    host->OnEndUsing();
}

void Bomb::ReturnHome() {
    GetNode().SetLocalPosition(initPosition);
    GetNode().SetLocalScale(initBombScale);
}

void Bomb::Cancel() {
    // Cleared first, so that later events from the same finger do nothing.
    held = false;
    ReturnHome();
    if (host) host->OnEndUsing();
}

void BoosterBomb::Describe(Fields& f) {
    Booster::Describe(f);
    f.Required("bomb", bomb);
}

void BoosterBomb::OnStart() {
    // Until the host is set, Usable is false and the bomb cannot be picked up.
    bomb->SetHost(this);
}

// Erase.

void BoosterEraseShape::Describe(Fields& f) {
    Booster::Describe(f);
    f.Required("uIButton", uIButton);
    f.Optional("overlayButton", overlayButton);
    f.Optional("initParent", initParent);
    f.Optional("frontOverlay", frontOverlay);
}

void BoosterEraseShape::OnStart() {
    uIButton->onClick.Add(this, &BoosterEraseShape::OnClickUseBooster);
    if (overlayButton) overlayButton->onClick.Add(this, &BoosterEraseShape::OnClickUseBooster);
}

void BoosterEraseShape::OnClickUseBooster() {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    // Leaving the mode is tested before stock and game state, so a second tap cancels it even if
    // either has changed meanwhile.
    if (boosters->BoosterTypeUsing == BoosterType::EraseShape) {
        OnEndUsing();
        if (initParent) GetNode().SetParent(initParent, Keep::LocalPose);
        boosters->BoosterTypeUsing = BoosterType::None;
        boosters->EnableEraseShape(false);
        return;
    }
    if (!InGame() || Amount <= 0 || boosters->BoosterTypeUsing != BoosterType::None) return;
    OnUsing();
    if (const auto sound = SoundManager::Ins()) sound->PlayUseBooster(BoosterType::EraseShape);
    // The button sits under the front overlay while the mode is on; both ways out put it back
    // under its first parent.
    if (frontOverlay) GetNode().SetParent(frontOverlay, Keep::LocalPose);
    boosters->BoosterTypeUsing = BoosterType::EraseShape;
    boosters->EnableEraseShape(true);
}

// Leaves erase mode without asking whether it is on, and sets the type in use to None whichever
// booster held it.
void BoosterEraseShape::BackToInitScale() {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    if (initParent) GetNode().SetParent(initParent, Keep::LocalPose);
    boosters->BoosterTypeUsing = BoosterType::None;
    boosters->EnableEraseShape(false);
    OnEndUsing();
}

// Reroll.

void BoosterReroll::Describe(Fields& f) {
    Booster::Describe(f);
    f.Required("uIButton", uIButton);
}

void BoosterReroll::OnCreate() {
    // The base step stores the rest scale and hooks up the ad button, so an override has to call
    // it.
    Booster::OnCreate();
    uIButton->onClick.Add(this, &BoosterReroll::OnClickUse);
}

void BoosterReroll::OnClickUse() {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    if (!InGame() || Amount <= 0 || boosters->BoosterTypeUsing != BoosterType::None) return;
    if (const auto sound = SoundManager::Ins()) sound->PlayUseBooster(BoosterType::Reroll);
    GameEvents::onNeedCreateShapes(ShapeSpawnType::TwoBeauty);
    boosters->UseBooster(BoosterType::Reroll);
    // A new offer may fit nowhere: the lose test follows, as it does after a placement.
    Tween::Delay(this, 0.2f, [] {
        // The game may have ended during the delay, so it is looked up and tested again.
        const Ref<GameplayManager> game = GameplayManager::Ins();
        if (game && game->IsInGame) BoardManager::Ins()->CheckLoseGame();
    });
}

// One tile.

void BoosterOneTille::Describe(Fields& f) {
    Booster::Describe(f);
    f.Required("shape", shape);
}

void BoosterOneTille::OnCreate() {
    Booster::OnCreate();
    // A copy of the palette, taken here because OnStart already draws the first piece's colour
    // from it.
    tileColors = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites;
}

void BoosterOneTille::OnStart() {
    shape->SetHost(this);
    CheckReCreateTile();
}

void BoosterOneTille::CheckReCreateTile() {
    // A piece that still has squares is kept, so repeated calls change nothing.
    if (!shape->CurrentShape().empty()) return;
    const ShapeData* one = TQShapeCatalogue::Ins()->BoosterShape();
    if (!one) return;
    // Apart from the offers' stream, as the piece's money roll is.
    const int pick = Random::Effects().Range(0, static_cast<int>(tileColors.size()));
    // An empty palette passes a null colour instead of indexing the list.
    shape->RequestNewShape(*one, tileColors.empty() ? nullptr : &tileColors[static_cast<size_t>(pick)]);
}

// The ladder popup's count.

void BoosterRemaining::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("BoosterType", boosterType);
    f.Required("countText", countText);
}

void BoosterRemaining::SetCountRemaining(int count) {
    countText->SetText(std::to_string(count));
}

void BoosterRemaining::HightLight() {
    Tween::Kill(GetNode());
    // Grows for 0.2 seconds, holds for 0.5 and shrinks for 0.2, 0.9 in all. Killing the old tween
    // first lets a new change restart the pulse.
    Tween::Scale(GetNode(), 1.2f, 0.2f).Then(Tween::Scale(GetNode(), 1.0f, 0.2f).Delay(0.5f));
}

void BoosterRemaining::Refresh() {
    Tween::Kill(GetNode());
    // A pulse stopped midway leaves a scale between 1 and 1.2, so it is set back by hand.
    GetNode().SetLocalScale(1);
}

} // namespace tevrinquass
