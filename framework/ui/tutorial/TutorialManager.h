// Runs one authored tutorial at a time over the live screens.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/core/singletons/SingletonMono.h"
#include "framework/ui/tutorial/TutorialHandler.h"

inline namespace engine {
class Button;
} // namespace engine

namespace zelto {

class UITutorialFocus;
class UITutorialHand;
class UITutorialStepFocus;
struct ActionData;

class TutorialManager : public SingletonMono<TutorialManager> {
public:
    // The scene's own, or else one made from the standard rig.
    static Ref<TutorialManager> Ins();

    bool IsTutorialPlaying() const { return tutorial != nullptr; }
    bool NonForceTutorial() const { return tutorial && tutorial->nonForce; }
    bool IsPlaying(TutorialId id) const { return tutorial && tutorial->id == id; }
    bool IsPlayingStep(TutorialId id, TutorialStepId stepId) const;
    // The step is being entered again for another of its taps.
    bool StepRewinding() const { return stepRewinding; }

    // From its saved step, if it has one.
    void StartTutorial(int tutorialId);
    // For a step that moves on neither by itself nor on a game action. Throws when no step is left.
    void ProcessNextStep(int tutorialId);
    // One tap on the focused button.
    void DoNext();
    void CloseStep();
    void SkipTutorial();
    // Reports nothing to analytics.
    void EndTutorial(bool bySkip = false);
    // Marks it done without running it.
    void DropTutorial(TutorialId id);

    void FocusToPosition(Vec2 screenPosition, Vec2 focusSize);
    void FocusToTarget(const NodeRef& target);
    // Between two screen points.
    void PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch);
    void ShowInstructionTapToContinue(bool show);

    void RegisterHandlers(std::span<TutorialStepHandler> handlers);
    void UnregisterHandlers(std::span<TutorialStepHandler> handlers);
    void RegisterStepFocus(const Ref<UITutorialStepFocus>& stepFocus);
    void UnregisterStepFocus(const Ref<UITutorialStepFocus>& stepFocus);

    void Describe(Fields& f) override;

    bool allowSendTracking = true;
    Event<const TutorialDetail&> onTutorialStart;
    Event<const TutorialDetail&> onTutorialEnd;
    Event<const TutorialStep&> onTutorialStepEnter;
    Event<const TutorialStep&> onTutorialStepExit;

private:
    using StepSignal = Signal<const TutorialStep&> TutorialStepHandler::*;

    void OnCreate() override;
    void PrepareUI();
    void ListenToOtherButtons();
    void EnterNextStep();
    Routine RunStep(const TutorialStep& step);
    Routine FocusLately(Ref<UITutorialStepFocus> stepFocus);
    void ShowDialog(const TutorialStep& step);
    void ShowInstruction(const TutorialStep& step);
    void Raise(const Event<const TutorialStep&>& event, StepSignal signal);
    void FocusOn(const UITutorialStepFocus& stepFocus);
    void PointAt(const Node& target);
    void SetFocusedButton(const Ref<Button>& button);
    void OnWritingEnded();
    void OnGameAction(const ActionData& action);
    // Ends whatever the current step has set going.
    void ClearStep();

    Ref<Node> lockTouchMask;
    Ref<Node> container;
    Ref<UITutorialHand> hand;
    Ref<UITutorialFocus> focus;
    Ref<Button> skipButton;

    Ref<UITutorialInstruction> instruction;
    Ref<UITutorialDialog> dialog;
    Ref<UITutorialDialog> customDialog;
    Ref<Button> focusedButton;

    const TutorialDetail* tutorial = nullptr;
    // Those still to run.
    std::vector<const TutorialStep*> tutorialSteps;
    const TutorialStep* currentStep = nullptr;
    // Owns the running tutorial's listeners, so that they end with it.
    std::shared_ptr<Object> run;
    Tween delayedClose;
    int rewind = 0;
    int stepCount = 0;
    bool stepRewinding = false;

    std::vector<Ref<TutorialStepHandler>> stepHandlers;
    std::vector<Ref<UITutorialStepFocus>> stepFocuses;
};

} // namespace zelto
