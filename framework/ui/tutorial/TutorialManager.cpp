/*
 * Takes a tutorial's steps off a queue one at a time and shows each as a dialog or as an
 * instruction with an optional focus. StartTutorial fills the queue, EnterNextStep shifts one step
 * out, and RunStep waits its delay, shows it and raises the enter signals. A hidden dialog, a
 * tapped instruction, enough taps on the focused button or a timer all lead to CloseStep, which
 * enters the next step, waits for a game action or an outside call, or ends the tutorial. Steps
 * are held as pointers and stay current until the next one replaces them or EndTutorial clears
 * them.
 */
#include "framework/ui/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/actions/ActionDefinition.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/nodes/RectTransormExt.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/tutorial/UITutorialDialog.h"
#include "framework/ui/tutorial/UITutorialFocus.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "framework/ui/tutorial/UITutorialInstruction.h"
#include "framework/ui/tutorial/UITutorialStepFocus.h"
#include "framework/ui/tutorial/UserTutorial.h"

namespace zelto {

namespace {

constexpr std::string_view RigTemplate = "framework/ui/tutorial/rig";

void Discard(const NodeRef& copy) {
    if (!copy) return;
    copy->SetActive(false);
    copy->Destroy();
}

bool Lists(const UITutorialStepFocus& stepFocus, const TutorialStep& step) {
    return ListExt::Contains(stepFocus.StepIds(), step.id);
}

} // namespace

REGISTER_CLASS(TutorialManager);

Ref<TutorialManager> TutorialManager::Ins() {
    static bool hasRig = false;
    // The flag is set before the rig is made, so a call to Ins from within Instantiate does not
    // make a second one. The rig is tried once at most, so later calls can return null when the
    // manager is gone.
    if (!std::exchange(hasRig, true) && !World::Find<TutorialManager>()) Instantiate(RigTemplate);
    return SingletonMono::Ins();
}

void TutorialManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("lockTouchMask", lockTouchMask);
    f.Required("container", container);
    f.Required("hand", hand);
    f.Required("focus", focus);
    f.Required("skipButton", skipButton);
}

void TutorialManager::OnCreate() {
    // Hidden until the first PrepareUI. After that the container stays active, and EndTutorial
    // hides its parts one by one.
    container->SetActive(false);
    skipButton->onClick.Add(this, &TutorialManager::SkipTutorial);
}

bool TutorialManager::IsPlayingStep(TutorialId id, TutorialStepId stepId) const {
    return currentStep && currentStep->tutorialId == id && currentStep->id == stepId;
}

void TutorialManager::StartTutorial(int tutorialId) {
    const TutorialDetail* wanted = TutorialAsset::Ins()->FindTutorial(tutorialId);
    std::vector<const TutorialStep*> steps = TutorialAsset::Ins()->FindSteps(tutorialId);
    if (!wanted || steps.empty()) return Log::Error("Tutorial {} does not exist or has no steps", tutorialId);
    // Starting the running tutorial again is silently ignored, while starting another is refused
    // with an error.
    if (tutorial) {
        if (tutorial != wanted)
            Log::Error("Tutorial {} is running. Can not start tutorial {}", tutorial->name, wanted->name);
        return;
    }
    tutorial = wanted;
    tutorialSteps = std::move(steps);
    // A fresh owner for each run: listeners added under it lapse once EndTutorial lets it go.
    run = std::make_shared<Object>();
    // Counts the steps entered in this run, not the place in the tutorial: one resumed at its
    // third step reports that step as 1.
    stepCount = 0;
    PrepareUI();
    if (tutorial->nonForce) ListenToOtherButtons();
    onTutorialStart(*wanted);
    // A listener may have ended the tutorial just now, and going on would enter a step of one that
    // no longer runs.
    if (tutorial != wanted) return;
    if (allowSendTracking) tracking::TrackingManager::OnTutorialBegin(tutorial->trackingId);

    const int savedStep = UserTutorial::Ins()->GetCurrentStep(tutorialId);
    const auto resumeAt = std::ranges::find(tutorialSteps, savedStep, &TutorialStep::id);
    // The saved step itself is played again: with steps 1, 2, 3, 4 and 3 saved, 3 and 4 remain. An
    // id that is not found leaves the whole list.
    if (resumeAt != tutorialSteps.end()) tutorialSteps.erase(tutorialSteps.begin(), resumeAt);
    EnterNextStep();
}

void TutorialManager::PrepareUI() {
    if (tutorial->defaultDialog) {
        // EndTutorial only hides the default dialog and instruction, so the last run's copies are
        // destroyed here.
        Discard(dialog);
        dialog = tutorial->defaultDialog.Instantiate(container, Activation::Inactive);
        dialog->onHide.Add(this, &TutorialManager::CloseStep);
    } else {
        Log::Error("Tutorial {} isn't set default dialog", tutorial->name);
    }
    if (tutorial->defaultInstruction) {
        Discard(instruction);
        instruction = tutorial->defaultInstruction.Instantiate(container, Activation::Inactive);
        instruction->onWritingEnded.Add(this, &TutorialManager::OnWritingEnded);
        instruction->onClicked.Add(this, &TutorialManager::CloseStep);
    } else {
        Log::Error("Tutorial {} isn't set default instruction", tutorial->name);
    }
    skipButton->GetNode().SetAsLastSibling();
    skipButton->SetActive(tutorial->allowSkip);
    container->SetActive(true);
    // Set before any step is configured, because SetStepConfig reads it to decide whether the mask
    // shows.
    focus->nonForce = tutorial->nonForce;
    focus->Hide();
    hand->Hide();
}

void TutorialManager::ListenToOtherButtons() {
    for (const Ref<Button>& button : World::FindAll<Button>()) {
        // Covers the buttons found at the start, not those made later. The focused button is
        // compared at the moment of the tap. If DoNext had already cleared it by closing the step,
        // the button's own tap would pass for another's and end the tutorial.
        button->onClick.Add(run, [this, button] {
            if (button != focusedButton) EndTutorial();
        });
    }
}

void TutorialManager::ProcessNextStep(int tutorialId) {
    if (IsPlaying(tutorialId)) EnterNextStep();
}

void TutorialManager::EnterNextStep() {
    // Taken before anything is cleared, so that an empty queue throws with the current step still
    // intact.
    const TutorialStep& step = *ListExt::Shift(tutorialSteps);
    // Must come before StartRoutine, since it stops every routine of the manager.
    ClearStep();
    if (instruction && step.instruction.empty()) instruction->Hide();
    stepRewinding = false;
    rewind = step.rewind;
    ++stepCount;
    StartRoutine(this, RunStep(step));
}

Routine TutorialManager::RunStep(const TutorialStep& step) {
    currentStep = &step;
    // Saved on entry rather than on completion, so a tutorial broken off here resumes with this
    // step.
    if (step.saveStep) UserTutorial::Ins()->SetCurrentStep(tutorial->id, step.id);
    lockTouchMask->SetActive(true);
    co_await Seconds(step.delayStart);
    lockTouchMask->SetActive(false);

    if (step.IsDialog()) {
        ShowDialog(step);
    } else {
        ShowInstruction(step);
    }
    // Raised once the step is on screen, so a handler can still add its own focus or hand to it.
    Raise(onTutorialStepEnter, &TutorialStepHandler::onEnter);
}

void TutorialManager::ShowDialog(const TutorialStep& step) {
    if (step.customDialog) {
        customDialog = step.customDialog.Instantiate(container, Activation::Inactive);
        // The lambda holds its own copy, as customDialog may name a later step's dialog by the
        // time this one hides. Being under run, it no longer closes a step after the tutorial has
        // ended.
        customDialog->onHide.Add(run, [this, copy = customDialog] {
            Discard(copy);
            CloseStep();
        });
    }
    UITutorialDialog& shown = step.customDialog ? *customDialog : *dialog;
    shown.Show(step.dialogTitle, step.dialogContent);
    if (step.autoCloseStep) shown.HideAfter(step.closeAfterSeconds);
}

void TutorialManager::ShowInstruction(const TutorialStep& step) {
    if (instruction && !step.instruction.empty()) instruction->Show(step.instruction, step.showOverlay);
    const auto listsStep = [&](const Ref<UITutorialStepFocus>& each) { return each && Lists(*each, step); };
    if (const Ref<UITutorialStepFocus> stepFocus = ListExt::Find(stepFocuses, listsStep)) {
        // With a focus found, no timer is started even if the step closes by itself: it then waits
        // for taps.
        FocusOn(*stepFocus);
    } else if (step.autoCloseStep) {
        delayedClose = Tween::Delay(this, step.closeAfterSeconds, [this] { CloseStep(); }).EnginesOwn();
    }
}

void TutorialManager::Raise(const Event<const TutorialStep&>& event, StepSignal signal) {
    const TutorialStep& step = *currentStep;
    event(step);
    // Walks a copy, because a signal may enable or disable a screen and so change stepHandlers
    // during the loop.
    for (const Ref<TutorialStepHandler>& handler : std::vector(stepHandlers)) {
        if (handler && handler->tutorialStep.stepId == step.id) (*handler.*signal)(step);
    }
}

void TutorialManager::OnWritingEnded() {
    // With a button focused, a tap on the text would close the step without the button's taps, so
    // the text stops taking them.
    if (!focusedButton) return;
    instruction->EnableClick(false);
    // A hint to tap a panel that no longer takes taps would send the player the wrong way.
    instruction->ShowContinueText(false);
}

void TutorialManager::DoNext() {
    if (!currentStep) return;
    // With a rewind of 3, the first two taps leave 2 and 1 and raise the enter signals again, and
    // the third leaves 0 and closes the step. A rewind of 0 or 1 closes on the first tap.
    if (--rewind <= 0) return CloseStep();
    stepRewinding = true;
    Raise(onTutorialStepEnter, &TutorialStepHandler::onEnter);
}

void TutorialManager::CloseStep() {
    const TutorialStep* step = currentStep;
    if (!step) return;
    Raise(onTutorialStepExit, &TutorialStepHandler::onExit);
    // A handler may have ended the tutorial, or moved it on.
    if (currentStep != step) return;
    if (allowSendTracking) tracking::TrackingManager::OnTutorialStepCompleted(tutorial->trackingId, stepCount);
    ClearStep();

    if (tutorialSteps.empty()) {
        if (allowSendTracking) tracking::TrackingManager::OnTutorialCompleted(tutorial->trackingId);
        return EndTutorial();
    }
    if (step->autoNextStep) return EnterNextStep();
    if (instruction) instruction->Hide();
    // The finished step stays current while it waits, as OnGameAction compares against its
    // trigger. Without a trigger, ProcessNextStep has to move the tutorial on.
    if (step->actionTrigger != NoId) CoreHandler::onGameActionEvent.Add(this, &TutorialManager::OnGameAction);
}

void TutorialManager::OnGameAction(const ActionData& action) {
    if (currentStep && action.id == currentStep->actionTrigger) EnterNextStep();
}

void TutorialManager::ClearStep() {
    StopRoutines(this);
    delayedClose.Kill();
    CoreHandler::onGameActionEvent.Remove(this);
    // The routine just stopped may have been in its delay with the mask on, and would never take
    // it off.
    lockTouchMask->SetActive(false);
    focus->Hide();
    hand->Hide();
    SetFocusedButton(nullptr);
}

void TutorialManager::SkipTutorial() {
    if (!tutorial) return;
    if (allowSendTracking) tracking::TrackingManager::OnTutorialSkipped(tutorial->trackingId, stepCount);
    EndTutorial(true);
}

void TutorialManager::EndTutorial(bool bySkip) {
    // Doubles as the guard against ending twice, including a call made by an onTutorialEnd
    // listener.
    if (!std::exchange(run, nullptr)) return;
    ClearStep();
    Discard(customDialog);
    if (dialog) dialog->SetActive(false);
    if (instruction) instruction->Hide();
    skipButton->SetActive(false);

    const TutorialDetail& ended = *tutorial;
    // Only a skip with resetOnSkip set counts as not done: it raises no end event, records no
    // completion and triggers no action. A skip without it counts as a full finish.
    const bool isDone = !bySkip || !ended.resetOnSkip;
    if (isDone) {
        onTutorialEnd(ended);
        UserTutorial::Ins()->OnTutorialEnd(ended.id);
    }
    // Cleared before the action below, so that whatever the action sets off can start another
    // tutorial.
    tutorial = nullptr;
    currentStep = nullptr;
    if (isDone) CoreHandler::DoAction(ActionDefinition::CompleteTutorial(ended.id));
}

void TutorialManager::DropTutorial(TutorialId id) {
    if (IsPlaying(id)) return Log::Error("Can not drop Tutorial while tutorial have been playing!");
    UserTutorial::Ins()->OnTutorialEnd(id);
}

void TutorialManager::SetFocusedButton(const Ref<Button>& button) {
    // Removed before it is added again, so focusing the same button twice still counts each tap
    // once.
    if (focusedButton) focusedButton->onClick.Remove(this, &TutorialManager::DoNext);
    focusedButton = button;
    if (focusedButton) focusedButton->onClick.Add(this, &TutorialManager::DoNext);
}

void TutorialManager::FocusOn(const UITutorialStepFocus& stepFocus) {
    const Node& target = stepFocus.GetNode();
    SetFocusedButton(stepFocus.button);
    focus->SetStepConfig(currentStep);
    if (target.Size() != Vec2(0)) {
        focus->FocusToTarget(target);
    } else {
        // A target without a size gives no rectangle to cut out, so the authored size is used
        // around its position.
        focus->FocusToPosition(RectTransormExt::ConvertToPositionOfTarget(target, GetNode()), stepFocus.size);
    }
    PointAt(target);
}

void TutorialManager::FocusToTarget(const NodeRef& target) {
    // The target must not be null. If it has no button, no tap on it advances the step.
    SetFocusedButton(target->Get<Button>());
    focus->SetStepConfig(currentStep);
    focus->FocusToTarget(*target);
    PointAt(*target);
}

void TutorialManager::PointAt(const Node& target) {
    if (currentStep && currentStep->showHandFocus) hand->Show(target);
}

void TutorialManager::FocusToPosition(Vec2 screenPosition, Vec2 focusSize) {
    const Vec2 point = Canvas::ScreenToLocal(GetNode(), screenPosition);
    focus->SetStepConfig(currentStep);
    focus->FocusToPosition(point, focusSize);
    if (currentStep && currentStep->showHandFocus) hand->Show(point);
}

void TutorialManager::PlayHandDrag(Vec2 from, Vec2 to, float duration, bool allowTouch) {
    // Lasts until the instruction is next shown, which turns its taps on again.
    if (instruction && !allowTouch) instruction->EnableClick(false);
    hand->PlayDrag(Canvas::ScreenToLocal(GetNode(), from), Canvas::ScreenToLocal(GetNode(), to), duration);
}

void TutorialManager::ShowInstructionTapToContinue(bool show) {
    if (instruction) instruction->ShowContinueText(show);
}

void TutorialManager::RegisterHandlers(std::span<TutorialStepHandler> handlers) {
    for (TutorialStepHandler& handler : handlers) stepHandlers.emplace_back(&handler);
}

void TutorialManager::UnregisterHandlers(std::span<TutorialStepHandler> handlers) {
    for (TutorialStepHandler& handler : handlers) ListExt::Remove(stepHandlers, &handler);
}

void TutorialManager::RegisterStepFocus(const Ref<UITutorialStepFocus>& stepFocus) {
    stepFocuses.push_back(stepFocus);
    // For a focus that appears after its step was entered, which ShowInstruction could not find.
    if (currentStep && currentStep->latelyFocus && Lists(*stepFocus, *currentStep)) {
        StartRoutine(this, FocusLately(stepFocus));
    }
}

void TutorialManager::UnregisterStepFocus(const Ref<UITutorialStepFocus>& stepFocus) {
    std::erase(stepFocuses, stepFocus);
}

Routine TutorialManager::FocusLately(Ref<UITutorialStepFocus> stepFocus) {
    lockTouchMask->SetActive(true);
    co_await Seconds(currentStep->latelyDelay);
    lockTouchMask->SetActive(false);
    // The focus may have gone during the wait. A change of step needs no check, as ClearStep stops
    // this routine.
    if (stepFocus) FocusOn(*stepFocus);
}

} // namespace zelto
