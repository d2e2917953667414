#include "games/screwpuzzle/boosters/BoosterRow.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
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
    if (instance.Get() == this) instance = nullptr;
}

void BoosterRow::OnEnable() {
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager) return;
    Unsubscribe();
    game = manager->GameplayManager();
    if (!game) return;
    auto warn = [] { BoosterManager::Ins().DoActionToAllBooster([](Booster& b) { b.Warn(); }); };
    game->OnDeadTimeStartEvent.Add(this, warn);
    game->OnTimeAlmostUpEvent.Add(this, warn);
    game->OnDeadTimeStopEvent.Add(
        this, [] { BoosterManager::Ins().DoActionToAllBooster([](Booster& b) { b.AutoStopWarn(); }); });
}

void BoosterRow::OnDisable() {
    Unsubscribe();
}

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

void BoosterRow::InitFreezeSlider(float max) {
    freezeMax = max > 0 ? max : 1;
    SetFreezeSlider(freezeMax);
}

void BoosterRow::SetFreezeSlider(float value) {
    freezeFill->SetFillAmount(std::clamp(value / freezeMax, 0.0f, 1.0f));
}

void BoosterRow::PlayHammerStrike(std::function<void()> onHit) {
    hammerStrike->SetActive(true);
    hammerStrike->SetLocalEulerAngles(Vec3(0, 0, 50));
    hammerStrike->SetLocalScale(0.6f);
    Tween::Sequence(this)
        .Then(Tween::Scale(hammerStrike, 1, 0.25f).Ease(Ease::OutBack))
        .With(Tween::LocalRotate(hammerStrike, Vec3(0, 0, 70), 0.25f))
        .Then(Tween::LocalRotate(hammerStrike, Vec3(0, 0, -30), 0.12f).Ease(Ease::InQuad))
        .ThenCall(this,
                  [onHit = std::move(onHit)] {
                      if (onHit) onHit();
                  })
        .ThenWait(0.25f)
        .ThenCall(this, [this] { hammerStrike->SetActive(false); });
}

void BoosterRow::PlayHammerHaptic() {
    if (hammerHaptic) hammerHaptic->Play();
}

} // namespace HZ
