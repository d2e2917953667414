/*
 * Plays a tutorial as a row of steps, each of which may bring its own dialog. A start request
 * passes through the controller to the manager, which loads the steps, creates the dialog and lets
 * it type its text. A tap or a timed wait in the dialog then calls the controller's NextStep, and
 * the manager destroys that dialog and shows the next step or ends the run. The manager's start
 * and end callbacks come back through the controller as events. Both are reached through static
 * instances set on creation, so the dialog holds no reference to either.
 */
#include "games/watersort/tutorial/StepTutorial.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/async/Waits.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/tutorial/UITutorialFocus.h"
#include "framework/ui/tutorial/UITutorialTrigger.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/tutorial/UITutorialHand.h"

REGISTER_CLASS(UITutorialDialogExt);

void UITutorialDialogExt::Describe(Fields& f) {
    UITutorialDialog::Describe(f);
    f.Optional("tmpTitle", tmpTitle);
    f.Optional("tmpContent", tmpContent);
    f.Optional("OverrideText", OverrideText);
    f.Optional("AnimationShowText", AnimationShowText);
    f.Optional("TapToContinue", TapToContinue);
    f.Optional("AutoContinue", AutoContinue);
    f.Optional("ContinueAfter", ContinueAfter);
}

// With OverrideText off, both arguments are ignored and the texts already on the labels are shown
// or typed.
void UITutorialDialogExt::Show(const std::string& title, const std::string& content) {
    GetNode().SetActive(true);
    if (OverrideText) {
        // Each is a term's key or a plain text.
        if (tmpTitle) tmpTitle->SetTerm(title);
        if (tmpContent) tmpContent->SetTerm(content);
    }
    if (AnimationShowText) {
        // Read back from the labels, not taken from the arguments, so what is typed is the text a
        // term gave. This has to come before the labels are emptied.
        if (tmpTitle) txtTitle = tmpTitle->Text();
        if (tmpContent) txtContent = tmpContent->Text();
        if (tmpTitle) tmpTitle->SetText("");
        if (tmpContent) tmpContent->SetText("");
        ShowText();
        return;
    }
    // Nothing is typed on this path, so the text counts as complete at once and the automatic wait
    // can start.
    showTextDone = true;
    if (AutoContinue) ScheduleContinue();
}

void UITutorialDialogExt::ShowText() {
    // Two typings at once would each mark the text done at their own end.
    typing.Stop();
    typing = StartRoutine(this, TypeText());
}

Routine UITutorialDialogExt::TypeText() {
    showTextDone = false;
    // One character at a time, title first; a multi-byte letter goes whole.
    const auto type = [](std::string text, Ref<Label> label) -> Routine {
        // Text and label are by-value parameters, so they live in the coroutine's frame across
        // each wait, and a later change to txtTitle or txtContent cannot disturb a typing under
        // way.
        std::string shown;
        for (size_t at = 0; at < text.size();) {
            // UTF-8 continuation bytes have the form 10xxxxxx. For "é", bytes C3 A9, A9 & C0 is
            // 80, so next moves from 1 to 2 and both bytes are appended together; the label never
            // gets half a letter.
            size_t next = at + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            shown.append(text, at, next - at);
            at = next;
            if (label) label->SetText(shown);
            // Unscaled, so typing goes on while game time is stopped. A text of 100 letters takes
            // at least about a second.
            co_await UnscaledSeconds(0.01f);
        }
    };
    if (tmpTitle) co_await type(txtTitle, tmpTitle);
    co_await type(txtContent, tmpContent);
    showTextDone = true;
    if (AutoContinue) ScheduleContinue();
}

void UITutorialDialogExt::ScheduleContinue() {
    // One wait at most is pending; a second would skip a step.
    tweenAutoHide.Kill();
    // The default -1 waits 1 second. The controller is looked up when the wait ends, not when it
    // is set.
    tweenAutoHide = Tween::Delay(this, std::abs(ContinueAfter), [] {
                        if (const Ref<CoreKavo::TutorialController> controller = CoreKavo::TutorialController::Ins()) {
                            controller->NextStep();
                        }
                    }).Unscaled();
}

void UITutorialDialogExt::OnPointerDown(PointerEvent&) {
    if (!TapToContinue) return;
    // A tap during typing is swallowed; it neither finishes the text nor goes on.
    if (AnimationShowText && !showTextDone) return;
    // Stopped before going on, so that the wait cannot advance the tutorial again after the tap.
    tweenAutoHide.Kill();
    if (const Ref<CoreKavo::TutorialController> controller = CoreKavo::TutorialController::Ins()) {
        controller->NextStep();
    }
}

namespace CoreKavo {

REGISTER_CLASS(UITutorialAction);
REGISTER_CLASS(TutorialManager);
REGISTER_CLASS(TutorialController);

void UITutorialAction::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("key", key);
    f.Optional("dialog", dialog);
}

void TutorialManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("lockTouchMask", lockTouchMask);
    f.Optional("container", container);
    f.Optional("overlayMask", overlayMask);
    f.Optional("hand", hand);
    f.Optional("focus", focus);
    f.Optional("tutorialNode", tutorialNode);
    f.Action("StartTutorial", &TutorialManager::StartTutorial);
    f.Action("NextStep", &TutorialManager::NextStep);
    f.Action("HideHand", &TutorialManager::HideHand);
    f.Action("StopTutorial", &TutorialManager::StopTutorial);
}

void TutorialManager::OnCreate() {
    instance = this;
    if (container) container->SetActive(false);
}

void TutorialManager::OnDestroy() {
    // Clears the instance only if it is still this one, so a newer manager that has already taken
    // over stays registered.
    if (instance.Get() == this) instance = nullptr;
}

// Node units per screen pixel across: a node 1080 wide on a 540 pixel screen gives 2. A screen
// without width gives 0 instead of a division by zero.
float TutorialManager::RateWidth() const {
    return Screen::Width() > 0 ? GetNode().Size().x / static_cast<float>(Screen::Width()) : 0;
}

float TutorialManager::RateHeight() const {
    return Screen::Height() > 0 ? GetNode().Size().y / static_cast<float>(Screen::Height()) : 0;
}

void TutorialManager::StartTutorial(int tutorialId) {
    const zelto::TutorialAsset& asset = *zelto::TutorialAsset::Ins();
    const zelto::TutorialDetail* found = asset.FindTutorial(tutorialId);
    std::vector<const zelto::TutorialStep*> steps = asset.FindSteps(tutorialId);
    // Checked before any member changes, so an unknown id or a tutorial without steps leaves a
    // running one as it was.
    if (!found || steps.empty()) {
        GameLog::Error(fmt::format("No tutorial {} with steps", tutorialId));
        return;
    }
    tutorial = found;
    tutorialSteps = std::move(steps);
    stepCount = 0;
    currentStep = tutorialSteps.front();
    if (container) container->SetActive(true);
    if (focus) focus->Hide();
    if (hand) hand->Hide();
    isPlaying = true;
    UpdateUI();
    zelto::TrackingManager::OnTutorialBegin(tutorial->trackingId);
    // Comes after UpdateUI, which hides focus and hand, so a listener may place them for the first
    // step right here.
    if (OnTutorialStart) OnTutorialStart(*tutorial);
}

void TutorialManager::UpdateUI() {
    GameLog::Info("KAVO - " + tutorial->name);
    GameLog::Info(fmt::format("KAVO - {}", tutorialSteps.size()));
    if (tutorialNode) tutorialNode->SetActive(true);
    if (overlayMask) overlayMask->SetActive(currentStep->showOverlay);
    if (currentStep->customDialog) {
        const Ref<Node> made = engine::Instantiate(currentStep->customDialog.id, tutorialNode);
        const Ref<UITutorialAction> action = made->Get<UITutorialAction>();
        if (action) {
            // Key 1 overrides the step's showOverlay, so this must follow the line that applies
            // it.
            if (action->key == 1 && overlayMask) overlayMask->SetActive(false);
            curDialog = action->dialog;
        }
        // Without an action naming a dialog, the one on the created node itself is used. This
        // relies on NextStep having cleared curDialog.
        if (!curDialog) curDialog = made->Get<UITutorialDialogExt>();
        if (curDialog) curDialog->Show(currentStep->dialogTitle, currentStep->dialogContent);
    }
    // Focus and hand start each step hidden; whoever guides the step must call FocusUI or
    // CursorDrag afterwards.
    if (focus) focus->Hide();
    if (hand) hand->Hide();
}

void TutorialManager::NextStep() {
    if (!isPlaying || !tutorial) return;
    // Reports the step being left, by its 0-based index, so it must precede the increment. Three
    // steps report "0", "1" and "2"; the third call then raises stepCount to 3 and falls through
    // to the ending.
    zelto::TrackingManager::OnTutorialStepCompleted(tutorial->trackingId, std::to_string(stepCount));
    if (curDialog) curDialog->GetNode().Destroy();
    curDialog = nullptr;
    ++stepCount;
    if (stepCount < static_cast<int>(tutorialSteps.size())) {
        currentStep = tutorialSteps[static_cast<size_t>(stepCount)];
        UpdateUI();
        return;
    }
    zelto::TrackingManager::OnTutorialCompleted(tutorial->trackingId);
    if (container) container->SetActive(false);
    if (focus) focus->Hide();
    if (hand) hand->Hide();
    isPlaying = false;
    // The run is already closed and the ended tutorial held by its own reference, so a listener
    // may start another tutorial from this callback.
    const zelto::TutorialDetail& ended = *tutorial;
    if (OnTutorialEnd) OnTutorialEnd(ended);
}

void TutorialManager::FocusUI(Vec2 position, Vec2 size) {
    if (focus) focus->FocusToPosition(position, size);
    if (hand) hand->Show(position);
}

// The focus is placed at the start point only; the hand alone is given the path to the end.
void TutorialManager::CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration) {
    if (focus) focus->FocusToPosition(from, size);
    if (hand) hand->PlayDrag(from, to, duration);
}

void TutorialManager::CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration, bool showMaskedFocus) {
    // Set before the focus is placed. The value stays on the focus, and the shorter overload does
    // not reset it.
    if (focus) focus->showMaskedFocus = showMaskedFocus;
    CursorDrag(from, to, size, duration);
}

void TutorialManager::HideHand() {
    if (focus) focus->Hide();
    if (hand) hand->Hide();
}

void TutorialManager::StopTutorial() {
    if (container) container->SetActive(false);
}

void TutorialController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("lockScreen", lockScreen);
    f.Optional("tutorialNode", tutorialNode);
    f.Optional("triggers", triggers);
    f.Optional("CurrentTutorialIndex", CurrentTutorialIndex);
    f.Action("StartTutorial", &TutorialController::StartTutorial);
    f.Action("NextStep", &TutorialController::NextStep);
    f.Action("LockScreen", &TutorialController::LockScreen);
    f.Action("UnlockScreen", &TutorialController::UnlockScreen);
    f.Action("EndTutorial", &TutorialController::EndTutorial);
}

void TutorialController::OnCreate() {
    instance = this;
    EndTutorial();
}

// The manager can be found only after its own OnCreate has run, so the callbacks are bound here
// and not in OnCreate. If there is no manager at this point, its starts and ends are not passed
// on.
void TutorialController::OnStart() {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) {
        manager->OnTutorialStart = {this, [this](const zelto::TutorialDetail& detail) { onStart(detail); }};
        manager->OnTutorialEnd = {this, [this](const zelto::TutorialDetail& detail) { onEnd(detail); }};
    }
}

void TutorialController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void TutorialController::StartTutorial(int id) {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->StartTutorial(id);
}

void TutorialController::NextStep() {
    const Ref<TutorialManager> manager = TutorialManager::Ins();
    if (!manager) return;
    manager->NextStep();
    // Raised after the manager has moved, so listeners get the new step's index and can place
    // focus and hand without UpdateUI hiding them again. After the last step the end callback has
    // already come, and the count equals the number of steps unless a listener began another run.
    onNextStep(manager->StepCount());
}

void TutorialController::FocusUI(Vec2 position, Vec2 size) {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->FocusUI(position, size);
}

void TutorialController::CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration) {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->CursorDrag(from, to, size, duration);
}

void TutorialController::CursorDrag(Vec2 from, Vec2 to, Vec2 size, float duration, bool showMaskedFocus) {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) {
        manager->CursorDrag(from, to, size, duration, showMaskedFocus);
    }
}

void TutorialController::LockScreen() {
    if (lockScreen) lockScreen->SetActive(true);
}

void TutorialController::UnlockScreen() {
    if (lockScreen) lockScreen->SetActive(false);
}

// Hides only what the controller holds; the manager's run and step count stay untouched.
void TutorialController::EndTutorial() {
    UnlockScreen();
    if (tutorialNode) tutorialNode->SetActive(false);
}

// With three triggers, index 3 is the first that counts as finished; an empty list is finished
// from index 0.
bool TutorialController::IsEndAllTutorial() const {
    return CurrentTutorialIndex >= static_cast<int>(triggers.size());
}

int TutorialController::GetTutorialId(int index) const {
    // An empty slot in the list gives 0 as well, like an index out of range.
    if (index < 0 || index >= static_cast<int>(triggers.size()) || !triggers[static_cast<size_t>(index)]) return 0;
    return triggers[static_cast<size_t>(index)]->GetTutorialId();
}

} // namespace CoreKavo
