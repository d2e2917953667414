/*
 * Runs a tutorial one step at a time and, outside tutorials, draws a hint when the player is idle.
 * StartTutorial makes the box and starts StepProcess, which waits for the game and the delay and
 * then enters the step. Taps, the focused button and the auto-close timer lead to CloseStep, which
 * leaves the step and starts the next one or ends the tutorial. The hint has its own routine,
 * Replay, which ends in ShowHintLine. Both use the same hand and the same installed ITutorialGame.
 * The current tutorial and step are pointers into the data given to StartTutorial, which must stay
 * in place until the end.
 */
#include "games/colourchain/tutorial/TutorialManagerExt.h"

#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/views/Popups.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/colourchain/tutorial/HintPath.h"
#include "games/colourchain/tutorial/TutorialWidgets.h"

namespace ZMR {

REGISTER_CLASS(TutorialManagerExt);

namespace {

// Not owned: SetTutorialGame only swaps the pointer, so whoever installs a game has to take it out
// before destroying it. While it is null, steps and the hint timer wait.
ITutorialGame* installedGame = nullptr;

// A tutorial is known to analytics by its level's number.
std::string TrackingId(const TutorialLevelData& tutorial) {
    return std::to_string(tutorial.LevelNum);
}

} // namespace

void SetTutorialGame(ITutorialGame* game) {
    installedGame = game;
}

ITutorialGame* TutorialGame() {
    return installedGame;
}

void TutorialManagerExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("instructionContainer", instructionContainer);
    // Without a handParent the hand goes under this node. The focus may be missing too, so it is
    // checked wherever it is used.
    f.Optional("handParent", handParent);
    f.Optional("focus", focus);
}

void TutorialManagerExt::OnCreate() {
    // The first manager created stays the shared one; a later one does not replace it while it
    // lives.
    if (!instance) instance = this;
    if (focus) {
        focus->Hide();
        // The button is hooked when the frame has arrived, not when it sets off, so a press during
        // the zoom does not close the step through it.
        focus->OnZoomInCompleted = [this](const Ref<Node>& target) {
            if (const Ref<Button> button = target ? target->Get<Button>() : Ref<Button>()) FocusButton(button);
        };
    }
}

void TutorialManagerExt::OnEnable() {
    if (focus) focus->Hide();
}

void TutorialManagerExt::RegisterStepFocus(UITutorialStepFocusExt& marker) {
    // Taking the marker out first makes a second registration harmless: it is listed once and its
    // event is heard once. That matters because a marker can register both from its own OnEnable
    // and from ShowStep.
    UnregisterStepFocus(marker);
    stepFocuses.emplace_back(&marker);
    marker.OnDestroyed.Add(this, [this](UITutorialStepFocusExt& gone) { OnStepFocusDestroyed(gone); });
}

void TutorialManagerExt::UnregisterStepFocus(UITutorialStepFocusExt& marker) {
    marker.OnDestroyed.Remove(this);
    // Empty references are swept out on the same pass, so the list does not fill up with markers
    // that are gone.
    std::erase_if(stepFocuses, [&](const Ref<UITutorialStepFocusExt>& m) { return !m || m.Get() == &marker; });
}

Ref<UITutorialStepFocusExt> TutorialManagerExt::CurrentStepFocus() const {
    if (!currentStep || !currentTutorial) return {};
    for (const Ref<UITutorialStepFocusExt>& marker : stepFocuses) {
        // Step numbers repeat from one tutorial to the next, so the tutorial's id has to match as
        // well.
        if (marker && marker->tutorialStepId.stepNum == currentStep->StepNum &&
            marker->tutorialStepId.tutorialId == currentTutorial->id) {
            return marker;
        }
    }
    return {};
}

void TutorialManagerExt::FocusButton(const Ref<Button>& button) {
    // The old button is let go first, so only one button at a time closes the step, and focusing
    // the same one again does not make a press count twice. An empty button just clears the hook.
    if (currentTargetButton) currentTargetButton->onClick.Remove(this);
    currentTargetButton = button;
    if (button) button->onClick.Add(this, [this] { CloseStep("focus_button"); });
}

void TutorialManagerExt::ShowNPCDialogBox(UITutorialDialog& dialog, float fontSize, const std::string& text) {
    const bool raycast = currentStep ? currentStep->overlayRaycastTarget : true;
    const float alpha = currentStep ? currentStep->overlayAlpha : 1;
    dialog.Show(text, fontSize, false, raycast, alpha);
}

void TutorialManagerExt::OnDestroy() {
    // Only the shared manager clears the reference; the end of a spare one must not take it away
    // from the one in use.
    if (instance.Get() == this) instance = {};
}

void TutorialManagerExt::StartTutorial(const TutorialLevelData* tutorial) {
    // Tutorials do not queue: a start during a running one is logged and dropped, and the running
    // one goes on untouched.
    if (currentTutorial) {
        Log::Error("Tutorial Level {0} is running. Can not start another tutorial", currentTutorial->LevelNum);
        return;
    }
    if (!tutorial) {
        Log::Error("Tutorial doesn't exist");
        return;
    }
    currentTutorial = tutorial;
    isTutorialPlaying = true;
    zelto::tracking::TrackingManager::OnTutorialBegin(TrackingId(*tutorial));
    currentStepIndex = 0;
    currentStep = tutorial->TutorialStepDatas.empty() ? nullptr : &tutorial->TutorialStepDatas.front();
    OnTutorialStart(*tutorial);
    const TutorialConfig* config = TutorialConfig::Ins();
    if (!config || !config->InstructionExt) {
        Log::Error("InstructionExt prefab is null");
    } else {
        // A box left from an earlier tutorial is destroyed before the new one takes its place. The
        // new box stays hidden until its step is entered, since StepProcess may first have to
        // wait.
        if (instructionExt) instructionExt->GetNode().Destroy();
        const Ref<Node> box = config->InstructionExt.Instantiate(instructionContainer);
        instructionExt = box->Get<UITutorialInstructionExt>();
        box->SetActive(false);
        instructionExt->OnClicked.Add(this, [this](const std::string& cause) { CloseStep(cause); });
    }
    stepProcessCoroutine = StartRoutine(this, StepProcess(currentStep));
}

Routine TutorialManagerExt::StepProcess(const TutorialStepData* step) {
    if (!step) co_return;
    currentStep = step;
    while (!installedGame || !installedGame->IsIngame()) co_await NextFrame();
    if (step->delayStart) {
        isStepReady = false;
        float t = 0;
        // The delay asks for unbroken calm: a drag or a piece animation sets it back to zero. With
        // a delay of 2 seconds and a drag at 1.5, the full 2 seconds run again once the drag is
        // over.
        while (t < step->delayDuration) {
            co_await NextFrame();
            if (installedGame->IsDragging() || installedGame->IsDoingChessAnimation()) {
                t = 0;
            } else {
                t += Time::Delta();
            }
        }
    }
    isStepReady = true;
    // Entered only after all the waiting. CloseStep stops this routine, so a step closed during
    // its delay is never shown.
    EnterStep();
}

void TutorialManagerExt::EnterStep() {
    if (!currentStep) return;
    // The last step's shrink would hide this step's box as it ends.
    exitShrink.Kill();
    // Listeners hear of the step before anything of it is on screen.
    OnTutorialStepEnter(*currentStep);
    ShowStep(currentStep->Instruction);
    if (currentStep->autoCloseStep) {
        // Kept so that the step's exit cancels it: an old close never reaches the next step.
        autoClose = Tween::Delay(this, currentStep->closeAfterSeconds, [this] { CloseStep("auto_close"); }).Unscaled();
        return;
    }
    if (instructionExt && CurrentStepFocus()) instructionExt->EnableClick(currentStep->overlayRaycastTarget);
}

// Spaces around each name are cut and empty parts are skipped: "Canvas -> Panel->Play" gives
// Canvas, Panel and Play. A path without names gives an empty result, as does one where some name
// is not found.
Ref<Node> TutorialManagerExt::FindFocusTransform(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find("->", start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        // Steps over the two characters of the arrow.
        start = end + 2;
    }
    if (parts.empty()) return {};
    Ref<Node> found = World::FindNode(parts[0]);
    for (size_t i = 1; found && i < parts.size(); ++i) found = FindChildRecursive(*found, parts[i]);
    return found;
}

Ref<Node> TutorialManagerExt::FindChildRecursive(const Node& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (child.Name() == name) return Ref<Node>(&child);
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (const Ref<Node> deeper = FindChildRecursive(child, name)) return deeper;
    }
    return {};
}

void TutorialManagerExt::SetSecondToLast() {
    if (const Node* parent = GetNode().Parent()) {
        // With 5 siblings this is index 3, just under the last. An only child would give -1, which
        // is raised to 0.
        GetNode().SetSiblingIndex(std::max(0, static_cast<int>(parent->ChildCount()) - 2));
    }
}

void TutorialManagerExt::ShowHandOn(const Ref<Node>& target, const InstructionData& data) {
    (void)data;
    EnsureHand();
    if (!hand) return;
    // The step's offset and rotation must be set before ShowTouch, which reads them as it places
    // the hand.
    if (currentStep) hand->SetHandProperties(*currentStep);
    hand->ShowTouch(Canvas::MatchPosition(*target, hand->GetNode()));
}

void TutorialManagerExt::ShowStep(const InstructionData& data) {
    // Drawn over its siblings, or just under the last one.
    if (const Node* parent = GetNode().Parent()) {
        const int last = static_cast<int>(parent->ChildCount()) - 1;
        // With 5 siblings the layer goes to index 4 when the step wants it last, otherwise to 3.
        GetNode().SetSiblingIndex(data.SetTransformLast ? last : std::max(0, last - 1));
    }
    if (data.ShowHandDrag) ShowHintLine();
    if (data.ShowHandTouch && data.TouchTransform) {
        if (const Ref<Node> target = FindFocusTransform(data.HandToFocusTransformName)) ShowHandOn(target, data);
    }
    if ((data.ShowHandFocus || data.ShowFocus) && focus && currentStep) {
        if (const Ref<Node> target = FindFocusTransform(data.HandToFocusTransformName)) {
            // The padding, offset and zoom choice have to be in place first, because
            // FocusToPosition uses them at once and, without a zoom, finishes within the call.
            focus->SetFocusProperties(*currentStep);
            focus->FocusToPosition(target);
            if (data.ShowHandFocus) ShowHandOn(target, data);
        }
    }
    if (!instructionExt) return;
    const float alpha = currentStep ? currentStep->overlayAlpha : 1;
    const bool raycast = currentStep ? currentStep->overlayRaycastTarget : true;
    if (data.ShowInstructionBox) {
        const Ref<Node> target = FindFocusTransform(data.InstructionBoxToTransformName);
        if (!target) {
            Log::Error("Tolm - Cannot find object with name {}", data.InstructionBoxToTransformName);
            return;
        }
        instructionExt->SetEnableContainer(true);
        const Ref<Node> box = instructionExt->Container();
        // The box is first put on the target and then moved by the offset in its own parent's
        // units, so the offset counts from the target and not from where the last step left the
        // box.
        box->SetPosition(Canvas::MatchPosition(*target, *box));
        box->SetLocalPosition(box->LocalPosition() + data.InstructionBoxOffset);
        instructionExt->Show(data.Dialogue, data.FontSize, true, raycast, alpha, data.OverrideInstructionBoxSize,
                             data.NewInstructionBoxSize);
    } else if (const Ref<Node> target = FindFocusTransform(data.InstructionBoxToTransformName);
               target && Canvas::RootOf(*target)) {
        // The target is the step's focus: a marker on it, whose button the step knows, and the empty box.
        const Ref<UITutorialStepFocusExt> marker = target->Add<UITutorialStepFocusExt>();
        // The first button at or below the target, so the step's focus can be a plain holder
        // around it.
        marker->button = target->GetInChildren<Button>();
        marker->tutorialStepId = {currentTutorial ? currentTutorial->id : 1, currentStep ? currentStep->StepNum : 0};
        RegisterStepFocus(*marker);
        instructionExt->Container()->SetActive(false);
        instructionExt->Container()->SetLocalPosition(data.InstructionBoxOffset);
        instructionExt->ShowEmpty(raycast);
    }
}

void TutorialManagerExt::CloseStep(const std::string& callFrom) {
    Log::Info("Tolm - calling from {}", callFrom);
    // A late tap or timer after the tutorial's end stops here.
    if (!currentTutorial) return;
    ExitStep(false);
    ++currentStepIndex;
    stepProcessCoroutine.Stop();
    // The index has already moved on, so the report counts from one: closing the first step sends
    // 1.
    zelto::tracking::TrackingManager::OnTutorialStepCompleted(TrackingId(*currentTutorial), currentStepIndex);
    const auto& steps = currentTutorial->TutorialStepDatas;
    if (currentStepIndex >= static_cast<int>(steps.size())) {
        EndTutorial();
    } else {
        stepProcessCoroutine = StartRoutine(this, StepProcess(&steps[static_cast<size_t>(currentStepIndex)]));
    }
}

void TutorialManagerExt::ExitStep(bool destroyBox) {
    if (currentStep) OnTutorialStepExit(*currentStep);
    SetSecondToLast();
    // The old step's close and shrink end with it, so neither closes nor hides the next step.
    autoClose.Kill();
    exitShrink.Kill();
    if (instructionExt) {
        instructionExt->EnableClick(false);
        // The local reference lets the shrink's end reach the box after instructionExt has been
        // cleared for the next tutorial.
        const Ref<UITutorialInstructionExt> box = instructionExt;
        const Ref<Node> container = box->Container();
        if (destroyBox) instructionExt = {};
        // At the end of a tutorial the box goes once it has shrunk; between steps it only hides.
        const Tween shrink = Tween::Scale(container, 0, 0.2f).OnComplete(this, [box, destroyBox] {
            if (!box) return;
            if (destroyBox) {
                box->GetNode().Destroy();
            } else {
                box->GetNode().SetActive(false);
            }
        });
        // Only a shrink between steps is kept for EnterStep to kill. The final one is left to run,
        // since killing it would leave the old box undestroyed.
        if (!destroyBox) exitShrink = shrink;
    }
    if (focus) focus->Hide();
    if (hand) {
        hand->GetNode().Destroy();
        hand = {};
    }
    // Without this, a later press of the old step's button would close a step it does not belong
    // to.
    FocusButton({});
}

void TutorialManagerExt::EndTutorial() {
    // The state is cleared last: ExitStep and the listeners of OnTutorialEnd still see the
    // tutorial as running, and StartTutorial refuses a new one until this method is through.
    const TutorialLevelData* tutorial = currentTutorial;
    ExitStep(true);
    OnTutorialEnd(*tutorial);
    if (tutorial->SaveAfterShow) TutorialSaveData::Ins()->SaveTutorial(tutorial->id);
    zelto::tracking::TrackingManager::OnTutorialCompleted(TrackingId(*tutorial));
    currentTutorial = nullptr;
    currentStep = nullptr;
    isTutorialPlaying = false;
}

void TutorialManagerExt::StartReplayTimer() {
    // A restart drops the old countdown, so two timers never race to show the hint.
    replayRoutine.Stop();
    replayRoutine = StartRoutine(this, Replay());
}

void TutorialManagerExt::StopReplayTimer() {
    replayRoutine.Stop();
    replayRoutine = {};
}

bool TutorialManagerExt::CanContinueReplayTimer() const {
    const ITutorialGame* game = installedGame;
    // A tutorial's own hand and box are on show: the hint waits for them to go.
    return game && !isTutorialPlaying && !game->IsDoingChessAnimation() && !game->IsUsingBooster() &&
           !game->IsColumnSpinning() && !game->IsUpdatingBoard() && !Popups::AnyVisible();
}

bool TutorialManagerExt::CanStartReplayTimer() const {
    return installedGame && installedGame->IsIngame() && CanContinueReplayTimer();
}

// Counts three seconds of play in which nothing else is going on. A blocked moment starts the
// count again: a popup at 2.5 seconds means three more after it closes. A drag ends the routine
// for good, and only StartReplayTimer brings it back.
Routine TutorialManagerExt::Replay() {
    while (!CanStartReplayTimer()) co_await NextFrame();
    float t = 0;
    while (true) {
        if (t >= 3.0f) {
            ShowHintLine();
            co_return;
        }
        if (installedGame->IsDragging()) co_return;
        if (CanContinueReplayTimer()) {
            t += Time::Delta();
            co_await NextFrame();
        } else {
            while (!CanContinueReplayTimer()) co_await NextFrame();
            t = 0;
        }
    }
}

void TutorialManagerExt::EnsureHand() {
    if (hand) return;
    const TutorialConfig* config = TutorialConfig::Ins();
    if (!config || !config->HandPrefab) return;
    hand = config->HandPrefab.Instantiate(handParent ? handParent : Ref<Node>(&GetNode()))->Get<UITutorialHandExt>();
}

void TutorialManagerExt::ShowHintLine() {
    isHintActive = true;
    ITutorialGame* game = installedGame;
    if (!game) return;
    const std::vector<const Piece*> path =
        FindTutorialLine(game->TutorialBoard(), game->CurrentGoals(), game->BoardColors());
    // A line needs two ends; with fewer than two pieces neither the board's line nor the hand is
    // started.
    if (path.size() <= 1) return;
    std::vector<int> ids;
    std::vector<Vec3> points;
    // Ids and points are filled side by side, so the index that the hand reports fits the board's
    // list too. The points are taken once, and the hand does not follow a piece that moves later.
    for (const Piece* piece : path) {
        ids.push_back(piece->id);
        // The board is in the world; the hand is on the tutorial's canvas, where the piece is seen.
        const Vec3 world = game->PieceWorldPosition(piece->id);
        const Ref<Camera> camera = Camera::Main();
        const Node& canvasNode = handParent ? *handParent : GetNode();
        points.push_back(camera ? Canvas::ScreenToWorld(canvasNode, Vec2(camera->WorldToScreen(world))) : world);
    }
    // The board gets the path before the hand starts, because the hand's callbacks refer to it by
    // index alone.
    game->StartTutorialLine(ids);
    EnsureHand();
    if (!hand) return;
    // The game is looked up at each call and not captured, so a hand still looping after the game
    // was taken out calls nothing.
    hand->OnReachNode = [](int index) {
        if (installedGame) installedGame->ExtendTutorialLine(index);
    };
    hand->OnLoopRestart = [this] {
        if (isHintActive && installedGame) installedGame->ResetTutorialLine();
    };
    hand->ShowMultiStepDrag(points);
}

void TutorialManagerExt::StopHand() {
    if (!hand) return;
    hand->StopTween();
    hand->GetNode().Destroy();
    hand = {};
}

void TutorialManagerExt::StopExtendRoutine() {}

// Ends the idle hint as a whole: the hand, the countdown and the board's line. The countdown is
// not started again here, so the next hint needs a new StartReplayTimer.
void TutorialManagerExt::StopHandAndHintLine() {
    StopHand();
    StopExtendRoutine();
    StopReplayTimer();
    if (installedGame) installedGame->StopTutorialLine();
}

} // namespace ZMR
