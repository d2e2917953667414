/*
 * Drives a countdown label from the broker's scopes. Two conditions let the count run: `ticking`,
 * which the pause and resume handlers set, and the game manager being in play, which OnUpdate
 * checks each update. The label's update event feeds the warnings, and its end event is passed to
 * the manager as the time-up. While freezeTween is set, pause and resume act on that tween and
 * leave the tick alone.
 */
#include "games/tilematch/screens/PairTimer.h"

#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/timing/TickInterval.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/rules/LevelRun.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace Ziriz2 {

REGISTER_CLASS(UITimer);

void UITimer::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("timer", timer);
    f.Optional("timeOutAnimator", timeOutAnimator);
}

// The remote value wins; its default is the config's bonus time, or 30 when there is no config.
void UITimer::OnStart() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    // Seconds, a fraction of one included, as the settings hold them.
    bonusTime =
        static_cast<float>(RemoteConfigManager::GetDouble(RemoteDefine::kBonusTime, config ? config->bonusTime : 30));
}

void UITimer::OnEnable() {
    // The same handler serves both entry scopes. Running it twice is harmless, since each run
    // reloads the level's time and leaves the clock held.
    GameBroker::Subscribe("EnterLevel", this, &UITimer::EnterLevel, true);
    // The level's time shows as the level comes in, under its rung's banner, not the last level's 00:00.
    GameBroker::Subscribe("PreEnterLevel", this, &UITimer::EnterLevel);
    GameBroker::Subscribe("Add Bonus Time", this, &UITimer::AddBonusTime);
    GameBroker::Subscribe("Pause", this, &UITimer::PauseTimer);
    GameBroker::Subscribe("Resume", this, &UITimer::ResumeTimer);
    GameBroker::Subscribe("EndGame", this, &UITimer::UpdateAnim);
    timer->onEndCountdown.Add(this, &UITimer::TimeUp);
    // After the label has counted the tick down, so that each check reads the time left after it.
    timer->onTimeUpdate.Add(this, &UITimer::OnTimeUpdate);
    timer->GetNode().SetActive(true);
}

void UITimer::OnDisable() {
    for (const char* scope : {"EnterLevel", "PreEnterLevel", "Add Bonus Time", "Pause", "Resume", "EndGame"}) {
        GameBroker::Unsubscribe(scope, this);
    }
    // The label may already be gone here, so the broker scopes are dropped first, whatever its
    // state.
    if (!timer) return;
    timer->onEndCountdown.Remove(this, &UITimer::TimeUp);
    timer->onTimeUpdate.Remove(this, &UITimer::OnTimeUpdate);
    timer->GetNode().SetActive(false);
}

float UITimer::Seconds() const {
    return timer ? timer->Seconds() : 0;
}

void UITimer::Trigger(const std::string& name) {
    if (timeOutAnimator) timeOutAnimator->SetTrigger(name);
}

void UITimer::ShowSeconds(float seconds) {
    if (const Ref<Label> label = timer->GetNode().Get<Label>()) label->SetText(Match3::LevelTimeText(seconds));
}

// Only the interval is held here; `ticking` stays as it was, which is how the count can pick up by
// itself once the manager is in play again.
void UITimer::OnUpdate() {
    // A level out of play, its time-up or its win on the way, holds the tick whatever else would have let it run; it
    // runs on from where it stood once play is live again.
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
    const bool live = ticking && manager && manager->InGame();
    zelto::TickInterval& ticks = timer->GetTickInterval();
    if (!live && !ticks.Paused()) {
        // The Seconds() test keeps a clock that has run out from being started again.
        ticks.Pause();
    } else if (live && ticks.Paused() && Seconds() > 0) {
        ticks.Resume();
        timer->StartWithDuration(Seconds());
    }
}

// Works on the truncated time: 10.4 s counts as 10 and starts the time-out animation, and 0.6 s
// counts as 0 and hides it.
void UITimer::OnTimeUpdate() {
    const int whole = static_cast<int>(std::trunc(Seconds()));
    if (whole == 0) Trigger("Hide");
    Match3::ShellServices& shell = Match3::ShellServices::Ins();
    if (whole == 10) {
        Trigger("TimeOut");
        shell.PlayTimeUp();
    }
    // The kept handle makes the warning start once per run below 10 s, though this is called on
    // every tick. StopWarning clears it, so time added later can lead to a new warning.
    if (Seconds() < 10 && Seconds() > 0 && !countdownSound) countdownSound = shell.PlaySoundSfxReturn("time_warning");
}

void UITimer::TimeUp() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    if (const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{}) manager->TimeUp();
}

void UITimer::StopWarning() {
    if (countdownSound) countdownSound->Stop();
    countdownSound = nullptr;
}

// Also sets `ticking`, so a caller that only wants to load a time must follow it with PauseTick.
void UITimer::ResumeTimerWith(float second) {
    if (countdownSound) countdownSound->Resume();
    ticking = true;
    timer->GetTickInterval().Resume();
    timer->StartWithDuration(second);
}

void UITimer::PauseTick() {
    if (countdownSound) countdownSound->Pause();
    ticking = false;
    timer->GetTickInterval().Pause();
}

// With a freeze pending only its tween stops; `ticking` and the interval keep the state they had.
void UITimer::Pause() {
    if (freezeTween) {
        freezeTween.Pause();
    } else {
        PauseTick();
    }
    Trigger("Hide");
}

// The order matters. Stopping the warning first leaves ResumeTimerWith no old sound to resume, and
// dropping the freeze makes the next Resume restart the tick instead of an old tween. The time is
// then loaded and held, so a level of 120 s waits at 120 until a resume.
void UITimer::EnterLevel(GameManager& manager) {
    StopWarning();
    freezeTween.Kill();
    freezeTween = {};
    ResumeTimerWith(manager.time);
    PauseTick();
    Trigger("Hide");
}

// The warning is dropped because the added time normally lifts the clock out of its range: 0 s
// left with a 30 s bonus runs on from 30.
void UITimer::AddBonusTime(GameManager&) {
    StopWarning();
    ResumeTimerWith(Seconds() + bonusTime);
    Trigger("Appear");
}

// A pending freeze resumes alone, and the countdown stays held until that freeze is over.
void UITimer::ResumeTimer(GameManager&) {
    if (freezeTween) {
        freezeTween.Play();
        Trigger("Appear");
        return;
    }
    ResumeTimerWith(Seconds());
    // Pause has hidden the animation and the trigger at 10 s has passed, so at 4 s left it has to
    // be started again here.
    if (Seconds() <= 5) Trigger("TimeOut");
}

void UITimer::UpdateAnim(GameManager&) {
    Trigger("Hide");
}

// Loading the new total restarts the tick, so PauseTick follows: 42 s plus 10 stands at 52 until
// play resumes.
void UITimer::AddSegmentBonusTime(int seconds) {
    StopWarning();
    ResumeTimerWith(Seconds() + static_cast<float>(seconds));
    PauseTick();
}

} // namespace Ziriz2
