// The undo window: it counts down to the banker's call, and lets taps through to the game.
#pragma once

#include <string>

#include "engine/motion/Routine.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

class CountdownPopup : public zelto::BasePopup {
public:
    static Ref<CountdownPopup> Ins() { return instance; }
    static bool IsCounting() { return instance && instance->countdownRoutine.IsRunning(); }

    // The title is a term.
    static void Show(const std::string& title, int duration, Callback<> onEnd);
    void SetParams(const std::string& title, int seconds, Callback<> onRunOut);

    void Pause() { paused = true; }
    void Resume() { paused = false; }
    // `onEnd` is not called.
    void CancelCountdown();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDisable() override;
    Routine CountDown();

    static inline Ref<CountdownPopup> instance;

    Ref<Label> txtTitle;
    Ref<Label> txtCountdown;
    int duration = 0;
    Callback<> onEnd;
    RoutineHandle countdownRoutine;
    bool paused = false;
};
