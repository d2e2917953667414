#include "games/tilematch/screens/PairTimer.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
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
    f.Optional("timer", timer);
    f.Optional("timeOutAnimator", timeOutAnimator);
}

void UITimer::OnStart() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    // Seconds, a fraction of one included, as the settings hold them.
    bonusTime =
        static_cast<float>(RemoteConfigManager::GetDouble(RemoteDefine::kBonusTime, config ? config->bonusTime : 30));
}

void UITimer::OnEnable() {
    GameBroker::Subscribe("EnterLevel", this, &UITimer::EnterLevel, true);
    // The level's time shows as the level comes in, under its rung's banner, not the last level's 00:00.
    GameBroker::Subscribe("PreEnterLevel", this, &UITimer::EnterLevel);
    GameBroker::Subscribe("Add Bonus Time", this, &UITimer::AddBonusTime);
    GameBroker::Subscribe("Pause", this, &UITimer::PauseTimer);
    GameBroker::Subscribe("Resume", this, &UITimer::ResumeTimer);
    GameBroker::Subscribe("EndGame", this, &UITimer::UpdateAnim);
    if (timer) timer->GetNode().SetActive(true);
}

void UITimer::OnDisable() {
    for (const char* scope : {"EnterLevel", "PreEnterLevel", "Add Bonus Time", "Pause", "Resume", "EndGame"}) {
        GameBroker::Unsubscribe(scope, this);
    }
    if (timer) timer->GetNode().SetActive(false);
}

void UITimer::Trigger(const std::string& name) {
    if (timeOutAnimator) timeOutAnimator->SetTrigger(name);
}

void UITimer::ShowSeconds(float seconds) {
    if (timer) timer->SetText(Match3::LevelTimeText(seconds));
}

void UITimer::OnUpdate() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
    // A level out of play, its time-up or its win on the way, stops the clock whatever else would have paused it.
    if (!ticking || !manager || !manager->InGame() || remaining <= 0) return;
    // The clock keeps real time: neither a slowed game nor a sped-up one changes the seconds a player has.
    remaining = std::max(0.0f, remaining - Time::UnscaledDelta());
    ShowSeconds(remaining);
    OnTimeUpdate();
    if (remaining <= 0) TimeUp();
}

void UITimer::OnTimeUpdate() {
    if (remaining <= 0) Trigger("Hide");
    Match3::ShellServices& shell = Match3::ShellServices::Ins();
    if (!warned && remaining <= 10) {
        warned = true;
        Trigger("TimeOut");
        shell.PlayTimeUp();
    }
    if (remaining < 10 && remaining > 0 && !countdownSound) countdownSound = shell.PlaySoundSfxReturn("time_warning");
}

void UITimer::TimeUp() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    if (const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{}) manager->TimeUp();
}

void UITimer::StopWarning() {
    if (countdownSound) countdownSound->Stop();
    countdownSound = nullptr;
}

void UITimer::ResumeTimerWith(float second) {
    if (countdownSound) countdownSound->Resume();
    ticking = true;
    if (second <= 0) return;
    remaining = second;
    warned = remaining <= 10;
    ShowSeconds(remaining);
}

void UITimer::PauseTick() {
    if (countdownSound) countdownSound->Pause();
    ticking = false;
}

void UITimer::Pause() {
    if (freezeTween) {
        freezeTween.Pause();
    } else {
        PauseTick();
    }
    Trigger("Hide");
}

void UITimer::EnterLevel(GameManager& manager) {
    StopWarning();
    freezeTween.Kill();
    freezeTween = {};
    ResumeTimerWith(manager.time);
    PauseTick();
    Trigger("Hide");
}

void UITimer::AddBonusTime(GameManager&) {
    StopWarning();
    ResumeTimerWith(remaining + bonusTime);
    Trigger("Appear");
}

void UITimer::ResumeTimer(GameManager&) {
    if (freezeTween) {
        freezeTween.Play();
        Trigger("Appear");
        return;
    }
    ResumeTimerWith(remaining);
    if (remaining <= 5) Trigger("TimeOut");
}

void UITimer::UpdateAnim(GameManager&) {
    Trigger("Hide");
}

void UITimer::AddSegmentBonusTime(int seconds) {
    StopWarning();
    ResumeTimerWith(remaining + static_cast<float>(seconds));
    PauseTick();
}

} // namespace Ziriz2
