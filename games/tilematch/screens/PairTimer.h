// The pair level's clock: it shows the level's time on entry, counts whole seconds of real time down on the ticks of
// its countdown label while play runs, warns at 10 s and plays the warning under it, and tells the game manager once
// the count has ended. Pauses hold it (and a freeze's pending end), a continue adds the bonus seconds, and the freeze
// button stops and restarts its tick.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Animator;
} // namespace engine
namespace zelto {
class UICountDownTime;
} // namespace zelto

namespace Ziriz2 {

class GameManager;

class UITimer : public Component {
public:
    void Describe(Fields& f) override;

    // Runs the countdown again from `second` (0 or less keeps the time it has).
    void ResumeTimerWith(float second);
    // Holds the tick and the warning sound.
    void PauseTick();
    // Holds a pending freeze's end, or else the tick.
    void Pause();
    // The seconds join the clock, which waits for the next play to run them.
    void AddSegmentBonusTime(int seconds);
    float Seconds() const;
    // Shows `seconds` without changing the count (a bonus counting up onto the clock).
    void ShowSeconds(float seconds);
    // Whether the countdown is let run (play, and neither a pause nor a freeze holds it).
    bool Ticking() const { return ticking; }

    // The countdown's digits.
    Ref<zelto::UICountDownTime> timer;
    // A freeze's pending end, or its thaw; empty while no freeze runs.
    Tween freezeTween;
    Ref<Animator> timeOutAnimator;
    float bonusTime = 30;
    Ref<Sound> countdownSound;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void EnterLevel(GameManager& manager);
    void AddBonusTime(GameManager& manager);
    void PauseTimer(GameManager&) { Pause(); }
    void ResumeTimer(GameManager& manager);
    void UpdateAnim(GameManager& manager);
    void TimeUp();
    void OnTimeUpdate();
    void StopWarning();
    void Trigger(const std::string& name);

    bool ticking = false;
};

} // namespace Ziriz2
