// The level's clock: it shows the level's time, counts down once play starts, warns at 10 s and plays the last
// seconds' sound below 2 s, and tells the game manager at zero. Pauses, the continue's bonus and the freeze hold or
// move it.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Animator;
}
namespace zelto {
class UICountDownTime;
}

namespace Match3 {

class GameManager;

class UITimer : public Component {
public:
    void Describe(Fields& f) override;

    void ResumeTimerWith(float second);
    void PauseTick();
    void Pause();
    void SetAnimator(bool show);
    float Seconds() const;

    Ref<zelto::UICountDownTime> timer;
    // The freeze's pending resume, which the freeze button sets; empty while no freeze runs.
    Tween freezeTween;
    Ref<Animator> timeOutAnimator;
    float bonusTime = 30;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void PreEnterLevel(GameManager& manager);
    void AddBonusTime(GameManager& manager);
    void PauseTimer();
    void ResumeTimer();
    void UpdateAnim();
    void OnPauseTimer();
    void OnTimeUpdate();
    void TimeUp();
    void Trigger(const std::string& name);

    Ref<Sound> countdownSound;
};

} // namespace Match3
