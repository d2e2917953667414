/*
 * Connects the tutorial framework to the game. TutorialController listens to the TutorialManager:
 * a start pauses the game's time, each step decides whether the board takes input, and the end
 * lifts both and reports to analytics. ScrewTapTutorialHandler runs the lesson on the board: its
 * Enter methods put the focus on a screw or an empty hole and note which move is awaited, and
 * OnUpdate closes the step once the board shows that move.
 */
#include "games/screwpuzzle/tutorial/TutorialController.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "framework/ui/tutorial/TutorialAsset.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UITutorialTrigger.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tracking/TrackingController.h"

namespace HZ {

REGISTER_CLASS(TutorialController);
REGISTER_CLASS(TutorialHandlerExt);
REGISTER_CLASS(ScrewTapTutorialHandler);

using zelto::TutorialManager;

namespace {

// A raw pointer that keeps nothing alive: it is fetched anew for each use and is null while no
// gameplay exists.
HZGameplay* Gameplay() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager && manager->GameplayManager() ? manager->GameplayManager().Get() : nullptr;
}

Ref<InputManager> Input() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager ? manager->GetInputManager() : Ref<InputManager>();
}

} // namespace

void TutorialController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("triggers", triggers);
}

void TutorialController::OnCreate() {
    instance = this;
}

void TutorialController::OnDestroy() {
    // Only the registered controller clears the pointer. If a new controller is created before the
    // old one is destroyed, the old one must not erase it.
    if (instance.Get() == this) instance = nullptr;
}

void TutorialController::OnEnable() {
    const Ref<TutorialManager> manager = TutorialManager::Ins();
    // Without a manager at this moment nothing is subscribed until the component is enabled again.
    if (!manager) return;
    manager->onTutorialStart.Add(this, &TutorialController::OnTutorialStart);
    manager->onTutorialStepEnter.Add(this, &TutorialController::OnStepEnter);
    manager->onTutorialStepExit.Add(this, &TutorialController::OnStepExit);
    manager->onTutorialEnd.Add(this, &TutorialController::OnEnd);
}

void TutorialController::OnDisable() {
    const Ref<TutorialManager> manager = TutorialManager::Ins();
    if (!manager) return;
    // The four events pass different arguments, so they are handled through their common base,
    // which is enough to remove a listener.
    for (EventBase* event : std::initializer_list<EventBase*>{&manager->onTutorialStart, &manager->onTutorialStepEnter,
                                                              &manager->onTutorialStepExit, &manager->onTutorialEnd})
        event->Remove(this);
}

bool TutorialController::StartTutorial(TutorialType type) {
    if (!instance) return false;
    // The enum's value is the index into `triggers`, so the list must follow the order of
    // TutorialType. A negative value becomes a huge size_t and fails the range check.
    const auto index = static_cast<size_t>(type);
    if (index >= instance->triggers.size()) return false;
    return instance->Start(instance->triggers[index]);
}

// Makes the same tests as StartTutorial without firing anything: true means that StartTutorial
// would return true now.
bool TutorialController::IsDue(TutorialType type) {
    const auto index = static_cast<size_t>(type);
    if (!instance || index >= instance->triggers.size()) return false;
    const Ref<zelto::UITutorialTrigger>& trigger = instance->triggers[index];
    return trigger && !zelto::UserTutorial::Ins()->IsTutorialPlayed(trigger->GetTutorialId());
}

bool TutorialController::Start(const Ref<zelto::UITutorialTrigger>& trigger) {
    if (!trigger || zelto::UserTutorial::Ins()->IsTutorialPlayed(trigger->GetTutorialId())) return false;
    // The true that follows says that the trigger was fired; whether a tutorial really began is
    // not checked.
    trigger->TriggerUpdate();
    return true;
}

void TutorialController::SkipTutorial() {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->SkipTutorial();
}

bool TutorialController::IsRunning() {
    const Ref<TutorialManager> manager = TutorialManager::Ins();
    return manager && manager->IsTutorialPlaying();
}

void TutorialController::OnTutorialStart(const zelto::TutorialDetail& tutorial) {
    stepIdx = 0;
    // `holding` records that this controller paused the time, so a second start before an end does
    // not pause twice. With no game it stays false, and OnEnd then has nothing to resume.
    if (HZGameplay* game = Gameplay(); game && !holding) {
        holding = true;
        game->PauseTime();
    }
    TrackingController::SendTutorialBegin(tutorial.id);
}

void TutorialController::OnStepEnter(const zelto::TutorialStep& step) {
    ++stepIdx;
    // A step that shows its overlay holds the board; the lesson's own steps show none, as their move is on the board.
    if (const Ref<InputManager> input = Input()) input->SetInteractDisabled(step.showOverlay);
}

void TutorialController::OnStepExit(const zelto::TutorialStep& step) {
    TrackingController::SendTutorialStep(step.tutorialId, stepIdx);
}

void TutorialController::OnEnd(const zelto::TutorialDetail& tutorial) {
    if (holding) {
        // Cleared even when the game is gone by now, so that the next tutorial can pause again.
        holding = false;
        if (HZGameplay* game = Gameplay()) game->ResumeTime();
    }
    // Needed because the last step may have shown an overlay, which would leave the board locked.
    if (const Ref<InputManager> input = Input()) input->SetInteractDisabled(false);
    // No free quantity outlives the tutorial, used or not.
    BoosterManager::Ins().SetAllFreeQty(0);
    TrackingController::SendTutorialComplete(tutorial.id);
}

void TutorialHandlerExt::Describe(Fields& f) {
    TutorialHandler::Describe(f);
    f.Optional("handOffset", handOffset);
}

void ScrewTapTutorialHandler::Describe(Fields& f) {
    TutorialHandlerExt::Describe(f);
    f.Action("TapScrewEnter", &ScrewTapTutorialHandler::TapScrewEnter);
    f.Action("TapScrewExit", &ScrewTapTutorialHandler::TapScrewExit);
    f.Action("TapHoleEnter", &ScrewTapTutorialHandler::TapHoleEnter);
    f.Action("TapHoleExit", &ScrewTapTutorialHandler::TapHoleExit);
}

// The offset is added in screen coordinates, after the caller's conversion from the world, so the
// camera's zoom does not change it.
void TutorialHandlerExt::FocusToPosition(Vec2 screen, Vec2 size) {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins())
        manager->FocusToPosition(screen + handOffset, size);
}

void TutorialHandlerExt::NextTutorialStep() {
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->CloseStep();
}

void ScrewTapTutorialHandler::TapScrewEnter() {
    // Set before the checks, so the step still waits for a lift when there is nothing to focus on.
    waiting = Waiting::Lift;
    const HZGameplay* game = Gameplay();
    const Ref<Camera> camera = Camera::Main();
    if (game && game->Board() && camera && game->Board()->ScrewCount() > 0) {
        const Vec3 world = game->Board()->ScrewNode(0)->Position();
        FocusToPosition(Vec2(camera->WorldToScreen(world)), Vec2(1, 1));
    }
    if (const Ref<TutorialManager> manager = TutorialManager::Ins()) manager->ShowInstructionTapToContinue(false);
}

void ScrewTapTutorialHandler::TapScrewExit() {
    // Clears only its own wait: if TapHoleEnter has already set Seat, a late exit from the screw
    // step must not cancel it.
    if (waiting == Waiting::Lift) waiting = Waiting::None;
}

void ScrewTapTutorialHandler::TapHoleEnter() {
    waiting = Waiting::Seat;
    const HZGameplay* game = Gameplay();
    const Ref<Camera> camera = Camera::Main();
    if (!game || !game->Board() || !camera) return;
    const StageBoard& board = *game->Board();
    // Takes the first free hole in index order: with 0 and 1 filled and 2 free, the focus goes to
    // 2. If all are filled the focus stays put, but the wait for a seated screw goes on.
    for (int hole = 0; hole < board.HoleCount(); ++hole) {
        if (board.HasScrew(hole)) continue;
        FocusToPosition(Vec2(camera->WorldToScreen(Vec3(board.HolePosition(hole), 0))));
        return;
    }
}

void ScrewTapTutorialHandler::TapHoleExit() {
    if (waiting == Waiting::Seat) waiting = Waiting::None;
}

void ScrewTapTutorialHandler::OnUpdate() {
    // Any screw lifted ends the first step, any screw seated again the second.
    if (waiting == Waiting::None) return;
    const HZGameplay* game = Gameplay();
    if (!game || !game->Board()) return;
    // LiftedHole() is an index, so 0 is a real hole and only a negative value means that no screw
    // is up.
    const bool lifted = game->Board()->LiftedHole() >= 0;
    // Looks at the board's present state and not at a change: a screw that is already up when the
    // lift step begins closes that step at the next update.
    if ((waiting == Waiting::Lift && lifted) || (waiting == Waiting::Seat && !lifted)) {
        // Cleared before the step is closed. If closing it enters the next step at once, that
        // step's Enter method sets a new wait, which a later reset would wipe out.
        waiting = Waiting::None;
        NextTutorialStep();
    }
}

} // namespace HZ
