/*
 * Connects the row of boosters to the running game: it turns the game's events about short time
 * into warnings on the boosters, and drives their fixed step. The views reach it through the
 * static instance to show the freeze slider and the hammer strike. It remembers the game it
 * subscribed to, so that the handlers are taken off that same game when the row is disabled,
 * destroyed or enabled again.
 */
#include "games/screwpuzzle/boosters/BoosterRow.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/HapticSource.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(BoosterRow);

void BoosterRow::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("freezeSlider", freezeSlider);
    f.Required("freezeFill", freezeFill);
    f.Required("hammerStrike", hammerStrike);
    f.Optional("hammerHaptic", hammerHaptic);
}

void BoosterRow::OnCreate() {
    instance = this;
    freezeSlider->SetActive(false);
    hammerStrike->SetActive(false);
}

void BoosterRow::OnDestroy() {
    Unsubscribe();
    // Another row may have registered since; clearing the instance then would cut the views off
    // from the new one.
    if (instance.Get() == this) instance = nullptr;
}

void BoosterRow::OnEnable() {
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager) return;
    // Must come before `game` is replaced, or the handlers on the former game could no longer be
    // reached for removal.
    Unsubscribe();
    game = manager->GameplayManager();
    if (!game) return;
    // The boosters and their buttons are looked up when the event fires, so buttons bound after
    // this point warn too.
    auto warn = [] { BoosterManager::Ins().DoActionToAllBooster([](Booster& b) { b.Warn(); }); };
    game->OnDeadTimeStartEvent.Add(this, warn);
    game->OnTimeAlmostUpEvent.Add(this, warn);
    game->OnDeadTimeStopEvent.Add(
        this, [] { BoosterManager::Ins().DoActionToAllBooster([](Booster& b) { b.AutoStopWarn(); }); });
}

void BoosterRow::OnDisable() {
    Unsubscribe();
}

// Clearing `game` at the end makes a second call do nothing, so disabling and then destroying the
// row is fine.
void BoosterRow::Unsubscribe() {
    if (!game) return;
    game->OnDeadTimeStartEvent.Remove(this);
    game->OnTimeAlmostUpEvent.Remove(this);
    game->OnDeadTimeStopEvent.Remove(this);
    game = nullptr;
}

void BoosterRow::OnFixedUpdate() {
    BoosterManager::Ins().FixedStep(Time::FixedDelta);
}

void BoosterRow::ShowFreezeSlider(bool on) {
    freezeSlider->SetActive(on);
}

// A maximum of zero or less becomes 1, which keeps the division in SetFreezeSlider valid. With a
// maximum of 10, a remaining time of 2.5 fills a quarter of the bar.
void BoosterRow::InitFreezeSlider(float max) {
    freezeMax = max > 0 ? max : 1;
    SetFreezeSlider(freezeMax);
}

void BoosterRow::SetFreezeSlider(float value) {
    freezeFill->SetFillAmount(std::clamp(value / freezeMax, 0.0f, 1.0f));
}

void BoosterRow::PlayHammerStrike(std::function<void()> onHit) {
    // It flies to the middle of the screen's canvas as it grows, and strikes once: a quarter turn and back.
    const Vec2 home = hammerStrike->AnchoredPosition();
    const Ref<Canvas> canvas = Canvas::RootOf(*hammerStrike);
    const Vec3 middle = canvas ? canvas->GetNode().Position() : hammerStrike->Position();
    hammerStrike->SetActive(true);
    hammerStrike->SetLocalEulerAngles(Vec3(0));
    hammerStrike->SetLocalScale(1.0f);
    Tween::Sequence(this)
        .Then(Tween::Move(hammerStrike, middle, 1))
        .With(Tween::Scale(hammerStrike, 1.5f, 0.5f))
        .Then(Tween::LocalRotate(hammerStrike, Vec3(0, 0, 90), 0.125f))
        .Then(Tween::LocalRotate(hammerStrike, Vec3(0), 0.125f))
        .ThenCall(this, [this, home, onHit = std::move(onHit)] {
            if (onHit) onHit();
            hammerStrike->SetActive(false);
            hammerStrike->SetAnchoredPosition(home);
            hammerStrike->SetLocalScale(1.0f);
        });
}

void BoosterRow::PlayHammerHaptic() {
    if (hammerHaptic) hammerHaptic->Play();
}

} // namespace HZ
