// The small pieces around the matching modes' tutorials: a hand that points at its button when the mode's bus asks, a
// wave that ripples out under the pointing hand and lets the booster steps' focus catch up with buttons that slide in,
// a step focus that follows its button, and an instruction line that hides itself after a while.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/tutorial/UITutorialStepFocus.h"

inline namespace engine {
class Animator;
}

namespace zelto {
class UITutorialInstruction;
struct TutorialStep;
} // namespace zelto

namespace tilematch {

// Focuses the tutorial on `buttonRect` (its own node unless set) whenever its mode's bus raises "HandToButton"; each
// mode's hand listens on its own bus.
class ButtonHand : public Component {
public:
    void Describe(Fields& f) override;
    void ButtonTarget();

    Ref<Node> buttonRect;

private:
    void OnCreate() override;
};

} // namespace tilematch

namespace Match3::Tutorial {

class TutorialButtonHand : public tilematch::ButtonHand {
private:
    void OnEnable() override;
    void OnDisable() override;
};

class CreateFocusWave : public Component {
public:
    void Describe(Fields& f) override;

    // Moves the wave to the hand and starts its ripple; nothing while the hand is away.
    void CreateWave();
    // Asks the step focuses that follow their buttons to focus again.
    void UpdateHandPos();

    Ref<Animator> focusWavePrefab;
    // The tutorial's pointing hand (the mode's controller's, else the tutorials' own), when not set.
    Ref<Node> handLocation;

private:
    Ref<Node> Hand();
};

class UITutorialStepFocusExt : public zelto::UITutorialStepFocus {
public:
    static inline Event<> onUpdateHandPos;

    void OnUpdateHandPos();

    const zelto::TutorialStep* step = nullptr;

private:
    // A destroyed focus drops out of the list by itself.
    void OnStart() override;
    bool StepPlayed() const;
};

// Hides the instruction line `delay` seconds, on real time, after each time it is enabled.
class TutorialIntructionAutoHide : public Component {
public:
    void Describe(Fields& f) override;

    Ref<zelto::UITutorialInstruction> uITutorialInstruction;
    float delay = 3;

private:
    void OnEnable() override;
};

} // namespace Match3::Tutorial
