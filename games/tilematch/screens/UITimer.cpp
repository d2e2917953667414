/*
 * Runs a level's countdown through a label and its tick interval, steered by the broker's scopes.
 * Entry only displays the level's time and holds the tick; ResumeTimerWith is what starts a count.
 * Each tick comes back through OnTimeUpdate for the warnings, and the end of the count goes to the
 * game manager. While freezeTween is set, Pause and ResumeTimer act on it instead of the tick.
 */
#include "games/tilematch/screens/UITimer.h"

#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/ClockText.h"
#include "framework/core/timing/TickInterval.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/rules/LevelRun.h"

namespace Match3 {

REGISTER_CLASS(UITimer);

void UITimer::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("timer", timer);
    f.Optional("timeOutAnimator", timeOutAnimator);
}

// The config's bonus time is the default for the remote value, and 30 stands in when there is no
// config.
void UITimer::OnStart() {
    const Match3GameConfig* config = Match3GameConfig::Ins();
    bonusTime = static_cast<float>(RemoteConfigManager::GetDouble("bonus_time", config ? config->bonusTime : 30));
}

void UITimer::OnEnable() {
    GameBroker::Subscribe("PreEnterLevel", this, &UITimer::PreEnterLevel);
    GameBroker::Subscribe("Add Bonus Time", this, &UITimer::AddBonusTime);
    GameBroker::Subscribe("Pause", this, &UITimer::PauseTimer);
    GameBroker::Subscribe("Resume", this, &UITimer::ResumeTimer);
    GameBroker::Subscribe("EndGame", this, &UITimer::UpdateAnim);
    GameBroker::Subscribe("PauseTime", this, &UITimer::OnPauseTimer);
    timer->onEndCountdown.Add(this, &UITimer::TimeUp);
    // After the label has counted the tick down, so that each check reads the time left after it.
    timer->onTimeUpdate.Add(this, &UITimer::OnTimeUpdate);
    SetAnimator(true);
}

// Takes back each subscription made in OnEnable. The label is checked because it may be gone by
// now, while the broker scopes are dropped in either case.
void UITimer::OnDisable() {
    for (const char* scope : {"PreEnterLevel", "Add Bonus Time", "Pause", "Resume", "EndGame", "PauseTime"}) {
        GameBroker::Unsubscribe(scope, this);
    }
    if (timer) {
        timer->onEndCountdown.Remove(this, &UITimer::TimeUp);
        timer->onTimeUpdate.Remove(this, &UITimer::OnTimeUpdate);
    }
    SetAnimator(false);
}

void UITimer::SetAnimator(bool show) {
    if (timer) timer->GetNode().SetActive(show);
}

float UITimer::Seconds() const {
    return timer ? timer->Seconds() : 0;
}

// Triggers are sent only while the animator's node is active; at other times they are dropped, not
// kept for later.
void UITimer::Trigger(const std::string& name) {
    if (timeOutAnimator && timeOutAnimator->GetNode().IsActive()) timeOutAnimator->SetTrigger(name);
}

// The old warning and freeze are cleared before the tick is held, so neither carries over into the
// new level.
void UITimer::PreEnterLevel(GameManager& manager) {
    if (countdownSound) countdownSound->Stop();
    countdownSound = nullptr;
    freezeTween.Kill();
    freezeTween = {};
    PauseTick();
    if (const Ref<Label> label = timer->GetNode().Get<Label>()) {
        // Changes the text only, not the label's count. Halves round to the even second: 90.5
        // shows as 90 and 91.5 as 92.
        label->SetText(ToHourFormat(RoundHalfToEven(manager.time)));
    }
}

// The time is truncated, so anything from 10 up to just under 11 counts as 10, and anything under
// 1 s as 0.
void UITimer::OnTimeUpdate() {
    const int whole = static_cast<int>(std::trunc(Seconds()));
    if (whole == 0) Trigger("Hide");
    if (whole == 10) {
        Trigger("TimeOut");
        ShellServices::Ins().PlayTimeUp();
    }
    // Plays in the last 2 s, and only while the interval is really running, so an update on a held
    // clock starts no sound. The kept handle prevents a second start on the next tick.
    if (Seconds() < 2 && !countdownSound && timer->GetTickInterval().IsEnabled() &&
        !timer->GetTickInterval().Paused() && Seconds() > 0) {
        countdownSound = ShellServices::Ins().PlaySoundSfxReturn("Countdown");
    }
}

void UITimer::TimeUp() {
    if (const Ref<GameBroker> broker = GameBroker::Ins()) {
        if (const Ref<GameManager> manager = broker->GetGameManager()) manager->TimeUp();
    }
}

// The handle is cleared as well as stopped; otherwise ResumeTimerWith would resume the old sound
// and the next countdown would have none of its own.
void UITimer::AddBonusTime(GameManager&) {
    if (countdownSound) countdownSound->Stop();
    countdownSound = nullptr;
    ResumeTimerWith(Seconds() + bonusTime);
}

// A pending freeze is held in place of the tick, so the rest of the freeze is still there after
// the pause.
void UITimer::Pause() {
    if (freezeTween) {
        freezeTween.Pause();
    } else {
        PauseTick();
    }
    Trigger("Hide");
}

void UITimer::PauseTimer() {
    Pause();
}

// With a freeze pending the countdown isn't restarted here; only the freeze runs on, with its
// animation shown again.
void UITimer::ResumeTimer() {
    if (freezeTween) {
        freezeTween.Play();
        Trigger("Appear");
    } else {
        ResumeTimerWith(Seconds());
    }
}

// Unlike Pause, this holds the tick even when a freeze is pending, and leaves the animation alone.
void UITimer::OnPauseTimer() {
    PauseTick();
}

void UITimer::UpdateAnim() {
    Trigger("Hide");
}

// The interval is resumed before the count is started, since PauseTick may have left it held.
void UITimer::ResumeTimerWith(float second) {
    if (countdownSound) countdownSound->Resume();
    zelto::TickInterval& ticks = timer->GetTickInterval();
    ticks.Resume();
    timer->StartWithDuration(second);
}

// Sound and tick stop together, so a warning can't play on over a held clock; ResumeTimerWith
// brings both back.
void UITimer::PauseTick() {
    if (countdownSound) countdownSound->Pause();
    timer->GetTickInterval().Pause();
}

} // namespace Match3
