// The mode's step tutorial: a manager that runs one authored tutorial step by step over its own layer, with a focus
// cut-out, a pointing hand and a typed dialog for each step, and the facade that layouts and dialogs talk to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "framework/ui/tutorial/TutorialAsset.h"
#include "framework/ui/tutorial/UITutorialDialog.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {
class UITutorialFocus;
class UITutorialTrigger;
} // namespace zelto

// The step's dialog: its title and content typed out a character at a time, then a tap, or a wait, goes on.
class UITutorialDialogExt : public zelto::UITutorialDialog, public PressHandler {
public:
    void Show(const std::string& title, const std::string& content);
    // Types the texts again, from their start: a typing under way stops.
    void ShowText();
    bool ShowTextDone() const { return showTextDone; }

    void Describe(Fields& f) override;
    void OnPointerDown(PointerEvent& event) override;

    bool OverrideText = true;
    bool AnimationShowText = true;
    bool TapToContinue = true;
    bool AutoContinue = false;
    // Its size is the wait; the sign is not read.
    float ContinueAfter = -1;

private:
    Routine TypeText();
    void ScheduleContinue();

    Ref<Label> tmpTitle;
    Ref<Label> tmpContent;
    std::string txtTitle;
    std::string txtContent;
    bool showTextDone = false;
    Tween tweenAutoHide;
    RoutineHandle typing;
};

namespace CoreKavo {

class UITutorialHand;

// On a step's custom dialog: which dialog the step places, and key 1 to hide the overlay for it.
class UITutorialAction : public Component {
public:
    void Describe(Fields& f) override;

    int key = 0;
    Ref<UITutorialDialogExt> dialog;
};

class TutorialManager : public Component {
public:
    static Ref<TutorialManager> Ins() { return instance; }

    void StartTutorial(int tutorialId);
    void NextStep();
    void FocusUI(Vec2 position, Vec2 size);
    void CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration);
    void CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration, bool showMaskedFocus);
    void HideHand();
    // Hides the layer; the run goes on.
    void StopTutorial();

    bool IsPlaying() const { return isPlaying; }
    int StepCount() const { return stepCount; }
    const zelto::TutorialDetail* Tutorial() const { return tutorial; }
    const Ref<UITutorialDialogExt>& CurDialog() const { return curDialog; }
    float RateWidth() const;
    float RateHeight() const;

    void Describe(Fields& f) override;

    Callback<const zelto::TutorialDetail&> OnTutorialStart;
    Callback<const zelto::TutorialDetail&> OnTutorialEnd;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateUI();

    static inline Ref<TutorialManager> instance;

    Ref<Node> lockTouchMask;
    Ref<Node> container;
    Ref<Node> overlayMask;
    Ref<UITutorialHand> hand;
    Ref<zelto::UITutorialFocus> focus;
    Ref<Node> tutorialNode;

    const zelto::TutorialDetail* tutorial = nullptr;
    std::vector<const zelto::TutorialStep*> tutorialSteps;
    const zelto::TutorialStep* currentStep = nullptr;
    int stepCount = 0;
    Ref<UITutorialDialogExt> curDialog;
    bool isPlaying = false;
};

// What layouts and dialogs call; it passes on to the manager and tells of each start, step and end.
class TutorialController : public Component {
public:
    static Ref<TutorialController> Ins() { return instance; }

    void StartTutorial(int tutorialId);
    void NextStep();
    void FocusUI(Vec2 position, Vec2 size);
    void CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration);
    void CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration, bool showMaskedFocus);
    void LockScreen();
    void UnlockScreen();
    void EndTutorial();
    bool IsEndAllTutorial() const;
    // Of triggers[index]; 0 outside the list.
    int GetTutorialId(int index) const;

    void Describe(Fields& f) override;

    int CurrentTutorialIndex = 0;
    Event<const zelto::TutorialDetail&> onStart;
    Event<const zelto::TutorialDetail&> onEnd;
    Event<int> onNextStep;
    Event<int> onCloseStep;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static inline Ref<TutorialController> instance;

    Ref<Node> lockScreen;
    Ref<Node> tutorialNode;
    std::vector<Ref<zelto::UITutorialTrigger>> triggers;
};

} // namespace CoreKavo
