// A developer's tool that plays the game by itself. Only the swap question waits for a tap.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

class AutoPlayManager : public Component {
public:
    static Ref<AutoPlayManager> Ins() { return instance; }

    // It takes over at the next phase or offer.
    void ToggleAutoPlay(bool enabled);
    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    bool IsIdle() const { return autoPlayEnabled && !pending.IsRunning(); }
    void OnPhaseChanged();
    void HandleDealDecision();
    Routine AutoPickFirstCase();
    Routine AutoPickCase();
    Routine AutoAnswer();

    static inline Ref<AutoPlayManager> instance;

    float delayBetweenActions = 1;

    bool autoPlayEnabled = false;
    bool hasPickedFirstCase = false;
    RoutineHandle pending;
};
