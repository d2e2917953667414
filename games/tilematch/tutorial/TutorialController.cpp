/*
 * Turns taps, presses and pauses into steps of a running lesson. A lesson is found by name or
 * level and started through the trigger with its id; the manager's start, step and end events then
 * set and clear the state the other methods test. Three CloseLists hold what the next pause, tap
 * or press will do. A flag for each list guards against adding the same handler twice, and the end
 * event resets lists and flags together. The hand is led by delayed tweens, so the objects it
 * points at may have changed by the time a callback fires.
 */
#include "games/tilematch/tutorial/TutorialController.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UITutorialFocus.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "framework/ui/tutorial/UITutorialTrigger.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/pile/GameItemClick.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/play/GameManager.h"

namespace Match3::Tutorial {

REGISTER_CLASS(TutorialController);
REGISTER_CLASS(TutorialIntructionSetPos);

namespace {

// A match anywhere in the name counts, so "match3tile_2" is a tile lesson and "match3hint" is not.
bool IsTileName(std::string_view name) {
    return name.find(TutorialDefine::kMatchingMahjong) != std::string_view::npos ||
           name.find(TutorialDefine::kFlipMahjong) != std::string_view::npos;
}

// Empty when no broker exists, so callers test the result before using it.
Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

} // namespace

// Duplicate keys are accepted; callers that want a handler in the list once keep their own flag
// for it.
void CloseList::Add(Owner owner, std::string key, std::function<void()> call) {
    entries.push_back({std::move(owner), std::move(key), std::move(call)});
}

// Takes out the first entry with this key and leaves later ones. A key that isn't in the list is
// ignored, which lets HandleCloseStep remove itself from both lists without asking which one holds
// it.
void CloseList::Remove(const std::string& key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    if (found != entries.end()) entries.erase(found);
}

void CloseList::Raise() {
    // Handlers change the list while it runs: HandleCloseStep removes its own entry. Walking the
    // live vector would leave the loop with invalid iterators. An entry removed during the raise
    // still gets its call this time, and one added waits for the next raise.
    const std::vector<Entry> copy = entries;
    for (const Entry& entry : copy) {
        // An owner may be destroyed between Add and Raise, or by an earlier handler of the same
        // raise, so each is tested just before its call.
        if (entry.owner.IsAlive()) RunGuarded(entry.owner, entry.call);
    }
}

void TutorialController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("triggers", triggers);
    f.Optional("nonForce", nonForce);
    f.Action("SetupTutorialMatching", &TutorialController::SetupTutorialMatching);
    f.Action("HandToObject", &TutorialController::HandToObject);
    f.Optional("tutorialContainer", tutorialContainer);
    f.Optional("hand", hand);
    f.Optional("handHoldToFlip", handHoldToFlip);
    f.Optional("uiTutorialFocus", uiTutorialFocus);
    f.Action("SetupTutorialFlip", &TutorialController::SetupTutorialFlip);
    f.Action("SetPageDrag", &TutorialController::SetPageDrag);
    f.Action("SetUIHandPos", &TutorialController::SetUIHandPos);
    f.Action("SetUIHandRotate", &TutorialController::SetUIHandRotate);
    f.Action("SaveTutorialLv3", &TutorialController::SaveTutorialLv3);
}

void TutorialController::OnCreate() {
    // The newest controller wins. The old one is destroyed before the new one is stored, and
    // OnDestroy clears the instance only if it still points at the dying component, so a late
    // destruction can't wipe out the new one.
    if (instance && instance.Get() != this) instance->DestroyComponent();
    instance = Get<TutorialController>();
}

void TutorialController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Fills in whatever the scene left unset before subscribing, since the event handlers use these
// references. The flip hand falls back to the pointing hand, so it must be resolved after it. The
// focus mask is looked for under the tutorial system first, then in the whole world.
void TutorialController::OnEnable() {
    const Ref<zelto::TutorialManager> manager = zelto::TutorialManager::Ins();
    if (!manager) return;
    Node& system = manager->GetNode();
    if (!tutorialContainer) tutorialContainer = &system;
    if (!hand) hand = system.GetInChildren<zelto::UITutorialHand>(Search::IncludeInactive);
    if (!handHoldToFlip) handHoldToFlip = hand;
    if (!uiTutorialFocus) uiTutorialFocus = system.GetInChildren<zelto::UITutorialFocus>(Search::IncludeInactive);
    if (!uiTutorialFocus) uiTutorialFocus = World::Find<zelto::UITutorialFocus>(Search::IncludeInactive);
    tutorialContainer->SetActive(true);
    manager->onTutorialStepEnter.Add(this, &TutorialController::OnTutorialStepEnter);
    manager->onTutorialStart.Add(this, &TutorialController::OnTutorialStart);
    manager->onTutorialEnd.Add(this, &TutorialController::OnTutorialEnd);
}

void TutorialController::OnDisable() {
    const Ref<zelto::TutorialManager> manager = zelto::TutorialManager::Ins();
    // The manager may already be gone when the scene is torn down.
    if (!manager) return;
    manager->onTutorialStepEnter.Remove(this);
    manager->onTutorialStart.Remove(this);
    manager->onTutorialEnd.Remove(this);
}

const zelto::TutorialDetail* TutorialController::GetTutorialDetailByName(std::string_view tutorialName) const {
    const zelto::TutorialAsset* asset = zelto::TutorialAsset::Ins();
    if (!asset) return nullptr;
    for (const zelto::TutorialDetail& detail : asset->tutorials) {
        // The first detail in asset order whose name contains the text is taken, so the order
        // matters if two names share it. The pointer leads into the asset's own list and isn't
        // owned by the caller.
        if (detail.name.find(tutorialName) != std::string::npos) return &detail;
    }
    return nullptr;
}

const zelto::TutorialDetail* TutorialController::GetTutorialDetailByLevel(int level) const {
    return level == 1 ? GetTutorialDetailByName(TutorialDefine::kMatchingMahjong) : nullptr;
}

bool TutorialController::IsTutorialPlayed(std::string_view tutorialName) const {
    const zelto::TutorialDetail* detail = GetTutorialDetailByName(tutorialName);
    // An unknown lesson counts as played, so a caller that asks before starting one won't wait for
    // it.
    return !detail || IsTutorialPlayed(*detail);
}

bool TutorialController::IsTutorialPlayed(const zelto::TutorialDetail& detail) const {
    const Ref<zelto::UserTutorial> user = zelto::UserTutorial::Ins();
    return user && user->IsTutorialPlayed(detail.id);
}

bool TutorialController::IsTutorialPlaying() const {
    const Ref<zelto::TutorialManager> manager = zelto::TutorialManager::Ins();
    return manager && manager->IsTutorialPlaying();
}

void TutorialController::StartTutorialInGame() {
    const zelto::TutorialDetail* detail = GetTutorialDetailByLevel(UserProperty::Match3Level());
    if (!detail) return;
    // Set before the lesson starts, because the instruction box reads it once, when it is enabled.
    instructionDownPointY = IsTileName(detail->name);
    StartTutorial(detail->id);
}

// The first trigger carrying the id decides the result. False means that no trigger has it or that
// the player has already played it; true means that the trigger was updated, not that the lesson
// is already on screen.
bool TutorialController::StartTutorial(zelto::TutorialId id) {
    for (const Ref<zelto::UITutorialTrigger>& trigger : triggers) {
        if (!trigger || trigger->GetTutorialId() != id) continue;
        const Ref<zelto::UserTutorial> user = zelto::UserTutorial::Ins();
        if (user && user->IsTutorialPlayed(id)) return false;
        trigger->TriggerUpdate();
        currentTutorialId = id;
        return true;
    }
    return false;
}

bool TutorialController::StartTutorialByName(std::string_view tutorialName) {
    const zelto::TutorialDetail* detail = GetTutorialDetailByName(tutorialName);
    return detail && StartTutorial(detail->id);
}

// Repeated each frame, so a mask shown by other code during the frame is hidden again.
void TutorialController::OnLateUpdate() {
    // A tutorial that doesn't force its taps dims nothing: the hand alone shows the way.
    if (nonForce && currentTutorialDetail && IsTutorialPlaying()) ReleaseFocusTouches();
}

void TutorialController::OnTutorialStart(const zelto::TutorialDetail& detail) {
    // Keeps the address of the manager's detail, not a copy. It is dropped in OnTutorialEnd, and a
    // null here is how the other methods know that no lesson is current.
    currentTutorialDetail = &detail;
    currentTutorialId = detail.id;
    // The box sits low only for the tile lessons: a booster's lesson later in the same scene must not inherit the
    // first level's low place, where it would cover the very button it teaches.
    instructionDownPointY = IsTileName(detail.name);
    Log::Info("[Tutorial] Start  {}", detail.name);
}

void TutorialController::ReleaseFocusTouches() {
    if (uiTutorialFocus) uiTutorialFocus->Hide();
}

void TutorialController::HideFlipHand() {
    // The flip hand may be the same object as the pointing hand. Without the flag, ending some
    // other lesson would hide a hand that the flip demonstration never showed.
    if (isHandFlipPlaying && handHoldToFlip) handHoldToFlip->Hide();
    isHandFlipPlaying = false;
}

bool TutorialController::IsTileTutorial() const {
    return currentTutorialDetail && IsTileName(currentTutorialDetail->name);
}

// Prepares an unforced step to be closed from the game. A forced lesson returns at once and gets
// no close handlers here, so a pause doesn't close its step.
void TutorialController::OnTutorialStepEnter(const zelto::TutorialStep&) {
    if (!nonForce) return;
    ReleaseFocusTouches();
    if (!haveCloseStepEvent) {
        onCloseStep.Add(this, "HandleCloseStep", [this] { HandleCloseStep(); });
        haveCloseStepEvent = true;
    }
    // In a tile lesson a tap moves the hand to the next object through HandToObject, so it must
    // not close the step as well. In other lessons, such as the hint's, the tap closes it.
    if (!IsTileTutorial() && !haveCloseStepByMahjongEvent) {
        onCloseStepByMahjong.Add(this, "HandleCloseStep", [this] { HandleCloseStep(); });
        haveCloseStepByMahjongEvent = true;
    }
}

void TutorialController::HandleCloseStep() {
    CloseCurrentStep();
    onCloseStep.Remove("HandleCloseStep");
    onCloseStepByMahjong.Remove("HandleCloseStep");
}

void TutorialController::NotifyCloseStep() {
    onCloseStep.Raise();
    // Lets a step entered after this subscribe again.
    haveCloseStepEvent = false;
}

void TutorialController::NotifyCloseStepByMahjong() {
    onCloseStepByMahjong.Raise();
    haveCloseStepByMahjongEvent = false;
}

// Does nothing until the flip demonstration has added its handler, so a press during the earlier
// rounds leaves the step open.
void TutorialController::NotifyCloseStepHandHoldToFlip() {
    onCloseStepHandHoldToFlip.Raise();
}

void TutorialController::CloseCurrentStep() {
    const Ref<zelto::TutorialManager> manager = zelto::TutorialManager::Ins();
    if (manager && currentTutorialDetail && manager->IsTutorialPlaying()) manager->CloseStep();
}

void TutorialController::SetupTutorialMatching() {
    HandToObject();
    // From here on a tap leads the hand onward. The flag arms a single skip: the next HandToObject
    // that finds a free object also advances the lesson by one step.
    Tween::Delay(this, 0.2f, [this] {
        onCloseStepByMahjong.Add(this, "HandToObject", [this] { HandToObject(); });
        haveSkipInstructionEvent = true;
    });
}

void TutorialController::HandToObject() {
    // The search runs after the wait, so an object that has gone into the box by then is passed
    // over.
    Tween::Delay(this, 0.2f, [this] {
        const Ref<GameManager> manager = Manager();
        Ref<ItemController> free;
        if (manager && manager->gameItemClick) {
            for (const Ref<ItemController>& item : manager->gameItemClick->lsItem) {
                if (item && !item->inBox) {
                    free = item;
                    break;
                }
            }
        }
        // With no free object left there is nothing to point at, so the step is closed.
        if (!free) return CloseCurrentStep();
        const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
        const Ref<Camera> camera = Camera::Main();
        if (!tutorials || !camera) return;
        tutorials->FocusToPosition(Vec2(camera->WorldToScreen(free->GetNode().Position())), {100, 100});
        if (nonForce) ReleaseFocusTouches();
        if (haveSkipInstructionEvent && tutorials->IsTutorialPlaying()) {
            // Cleared before the call so that later taps move the hand without skipping further
            // steps.
            haveSkipInstructionEvent = false;
            tutorials->ProcessNextStep(currentTutorialId);
        }
    });
}

void TutorialController::SetupTutorialFlip() {
    HandToHoldToFlip();
}

void TutorialController::HandToHoldToFlip() {
    // This method calls itself again from its last delay; the loop stops here once the lesson has
    // ended.
    if (!IsTutorialPlaying()) return;
    const Ref<GameManager> manager = Manager();
    Ref<ItemController> flipped;
    if (manager) {
        for (const Ref<ItemController>& item : manager->items) {
            const float z = item->GetNode().LocalEulerAngles().z;
            // Brings the angle into 0 to 360 before the test, as it may be negative or past a full
            // turn. For z = -170, floor gives -1 and the angle is 190, so the object is upside
            // down; z = -30 gives 330, which is not.
            const float angle = z - 360 * std::floor(z / 360);
            if (!item->inBox && angle > 90 && angle < 270) {
                flipped = item;
                break;
            }
        }
    }
    ++countHandHoldToFlip;
    if (!flipped) {
        CloseCurrentStep();
        HideFlipHand();
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (handHoldToFlip && tutorialContainer && camera) {
        const Vec2 screen(camera->WorldToScreen(flipped->GetNode().Position()));
        handHoldToFlip->Show(Canvas::ScreenToLocal(*tutorialContainer, screen));
    }
    isHandFlipPlaying = true;
    Tween::Delay(this, 1.1f, [this, flipped] {
        // The count was raised before this wait, so counts 1 to 3 play the press and start another
        // round. At 4 the hand stays and the next real press closes the step. With the fallback
        // release of 0.1 a round lasts 1.1 + 0.65 + 0.1 = 1.85 seconds.
        if (countHandHoldToFlip < 4) {
            if (!flipped) return;
            flipped->ForceSetOutline(true);
            // Held still by hand, the body doesn't roll or fall away while the press is shown.
            if (flipped->Rigid()) flipped->Rigid()->SetKinematic(true);
            const float release = Match3GameConfig::Ins() ? Match3GameConfig::Ins()->itemScaleDuration : 0.1f;
            Tween::Delay(this, 0.65f, [this, flipped, release] {
                if (flipped) flipped->ForceSetOutline(false);
                Tween::Delay(this, release, [this, flipped] {
                    // The player may have taken the object during the demonstration. One that is
                    // in the box by now must not be given back to physics.
                    if (flipped && !flipped->inBox && flipped->Rigid()) flipped->Rigid()->SetKinematic(false);
                    HandToHoldToFlip();
                });
            });
        } else if (!haveCloseStepByFlipMahjongEvent) {
            haveCloseStepByFlipMahjongEvent = true;
            onCloseStepHandHoldToFlip.Add(this, "Flip", [this] { OnClickToCloseStepHandBoldToFlip(); });
        }
    });
}

void TutorialController::OnClickToCloseStepHandBoldToFlip() {
    CloseCurrentStep();
    HideFlipHand();
    onCloseStepHandHoldToFlip.Remove("Flip");
}

void TutorialController::SetPageDrag(bool isDrag) {
    GameBroker::SetPageDragEnable(isDrag);
}

void TutorialController::SetUIHandPos(int value) {
    if (!hand) return;
    const Vec2 at = hand->GetNode().AnchoredPosition();
    // Relative to the present place, so calls add up: from y = 100, two calls with 50 end at 200.
    // SetUIHandRotate sets an absolute angle instead, and repeating it changes nothing.
    hand->GetNode().SetAnchoredPosition({at.x, at.y + static_cast<float>(value)});
}

void TutorialController::SetUIHandRotate(float value) {
    if (hand) hand->GetNode().SetLocalEulerAngles({0, 0, value});
}

// Separate from the played record in UserTutorial, which is the one StartTutorial checks.
void TutorialController::SaveTutorialLv3() {
    UserProperty::IsTutorial3.Set(1);
}

void TutorialController::OnTutorialEnd(const zelto::TutorialDetail& detail) {
    Log::Info("[Tutorial] End  {}", detail.name);
    // Cleared first, so a CloseCurrentStep that arrives late finds no lesson and does nothing.
    currentTutorialDetail = nullptr;
    HideFlipHand();
    onCloseStep.Clear();
    // Also drops the HandToObject handler, which would otherwise go on moving the hand at each tap
    // after the lesson.
    onCloseStepByMahjong.Clear();
    onCloseStepHandHoldToFlip.Clear();
    haveCloseStepEvent = haveCloseStepByMahjongEvent = haveCloseStepByFlipMahjongEvent = false;
    haveSkipInstructionEvent = false;
    // Only live play resumes: after a pause or a win the clock would run on with no time-up to hear it.
    const Ref<GameManager> manager = Manager();
    if (manager && manager->IsGameStarted() && !manager->IsEndGame() && !manager->IsGamePausing()) {
        GameBroker::Notify("Resume");
    }
}

void TutorialIntructionSetPos::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("intructionRectt", intructionRectt);
    f.Optional("upPoint", upPoint);
    f.Optional("downPoint", downPoint);
}

// The place is chosen once per showing; a change of the controller's flag while the box is open
// has no effect until it is enabled again. Without a controller the box takes the high place.
void TutorialIntructionSetPos::OnEnable() {
    Node& box = intructionRectt ? *intructionRectt : GetNode();
    const Ref<TutorialController> tutorial = TutorialController::Ins();
    const bool down = tutorial && tutorial->InstructionDownPointY();
    box.SetAnchoredPosition({box.AnchoredPosition().x, down ? downPoint : upPoint});
}

} // namespace Match3::Tutorial
