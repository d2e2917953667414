/*
 * Drives the pair mode's tutorials on top of zelto::TutorialManager. In the matching lesson
 * StartTutorial sets curTutorialId, TutorialMatchAllSetup hooks two signals, and HandToObject and
 * OnCheckToNextStep then share canNextStep: one arms it, the other spends it to advance a step,
 * until the floor is empty. Booster and button hints go by broadcast instead: the controller
 * notifies a scope, and the component that knows the target answers. The tutorial manager is
 * looked up at each use and may be absent.
 */
#include "games/tilematch/tutorial/PairTutorial.h"

#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UITutorialFocus.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "framework/ui/tutorial/UITutorialTrigger.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/pile/PairItems.h"
#include "games/tilematch/play/PairGameManager.h"

namespace Ziriz2::Tutorial {

REGISTER_CLASS(TutorialController);
REGISTER_CLASS(TutorialBootersHand);
REGISTER_CLASS(TutorialButtonHand);
REGISTER_CLASS(TutorialIntructionSetPos);

namespace {

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

// Does nothing when the target is unset or there is no tutorial manager, so a booster without a
// rect merely goes unfocused.
void Focus(const Ref<Node>& target) {
    if (!target) return;
    if (const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins())
        tutorials->FocusToTarget(NodeRef(*target));
}

} // namespace

void TutorialController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("triggers", triggers);
    f.Optional("tutorialNode", tutorialNode);
    f.Optional("hand", hand);
    f.Optional("instructionPosY", instructionPosY);
    f.Action("TutorialMatchAllSetup", &TutorialController::TutorialMatchAllSetup);
    f.Action("HandToObject", &TutorialController::HandToObject);
    f.Action("OnCheckToNextStep", &TutorialController::OnCheckToNextStep);
    f.Action("NextStep", &TutorialController::NextStep);
    f.Action("CloseCurrentStep", &TutorialController::CloseCurrentStep);
    f.Action("ClickOnRemuseGame", &TutorialController::ClickOnRemuseGame);
    f.Action("AddCloseStep", &TutorialController::AddCloseStep);
    f.Action("OnClickToCloseStep", &TutorialController::OnClickToCloseStep);
    f.Action("HandToFreeze", &TutorialController::HandToFreeze);
    f.Action("HandToHint", &TutorialController::HandToHint);
    f.Action("HandToShuffle", &TutorialController::HandToShuffle);
    f.Action("HandToButton", &TutorialController::HandToButton);
    f.Action("SetUIHandPos", &TutorialController::SetUIHandPos);
    f.Action("SetPageDrag", &TutorialController::SetPageDrag);
    f.Action("SetUIHandRotate", &TutorialController::SetUIHandRotate);
}

void TutorialController::OnCreate() {
    instance = Get<TutorialController>();
}

void TutorialController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    OnTutorialMatchClick.Clear();
    OnNextStep.Clear();
    OnCloseStep.Clear();
}

void TutorialController::OnEnable() {
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    if (tutorials) {
        // References set in the scene win, and only the gaps are filled from the manager. The
        // search includes inactive nodes, so a hand that is switched off at this moment is found
        // too.
        if (!tutorialNode) tutorialNode = &tutorials->GetNode();
        if (!hand) hand = tutorials->GetNode().GetInChildren<zelto::UITutorialHand>(Search::IncludeInactive);
    }
    if (tutorialNode) tutorialNode->SetActive(true);
}

bool TutorialController::IsTutorialPlaying() const {
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    return tutorials && tutorials->IsTutorialPlaying();
}

void TutorialController::StartTutorialIngame() {
    if (UserProperty::MatchLevel() == 1) StartTutorial(static_cast<int>(TutorialTrigger::MatchAll));
}

zelto::TutorialId TutorialController::GetTutorialId(int tutorial) const {
    // An index out of range and an empty slot both give a default id.
    if (tutorial < 0 || tutorial >= static_cast<int>(triggers.size()) || !triggers[static_cast<size_t>(tutorial)])
        return {};
    return triggers[static_cast<size_t>(tutorial)]->GetTutorialId();
}

void TutorialController::StartTutorial(int tutorial) {
    if (tutorial < 0 || tutorial >= static_cast<int>(triggers.size())) return;
    const Ref<zelto::UITutorialTrigger>& trigger = triggers[static_cast<size_t>(tutorial)];
    if (!trigger) return;
    // Set before TriggerUpdate, so that an instruction box enabled by the trigger reads this
    // height and not one left from earlier.
    instructionPosY = -250;
    trigger->TriggerUpdate();
    curTutorialId = trigger->GetTutorialId();
    const Ref<zelto::UserTutorial> user = zelto::UserTutorial::Ins();
    // A tutorial already played leaves here, before the game is paused for it.
    if (user && user->IsTutorialPlayed(curTutorialId)) return;
    // ClickOnRemuseGame sends the matching "Resume".
    if (const Ref<GameManager> manager = Manager(); manager && manager->InGame()) GameBroker::Notify("Pause");
    Log::Info("Start Tutorial ----- {} -----", GetTutorialName());
}

std::string TutorialController::GetTutorialName() const {
    const Ref<zelto::TutorialAsset> asset = zelto::TutorialAsset::Ins();
    const zelto::TutorialDetail* detail = asset ? asset->FindTutorial(curTutorialId) : nullptr;
    return detail ? detail->name : std::string{};
}

void TutorialController::TutorialMatchAllSetup() {
    HandToObject();
    // Armed after the call above, because HandToObject clears the flag when it spends it. The next
    // OnTutorialMatchClick is then the one that advances the step.
    canNextStep = true;
    OnTutorialMatchClick.Add(this, &TutorialController::HandToObject);
    OnNextStep.Add(this, &TutorialController::OnCheckToNextStep);
}

// Advances the tutorial by a step if one is armed, then moves the hand after a short delay. The
// move happens whether or not a step was due.
void TutorialController::HandToObject() {
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    if (canNextStep && tutorials) {
        // The last step waits for the floor to empty; there is none past it to move to.
        const Ref<zelto::TutorialAsset> asset = zelto::TutorialAsset::Ins();
        const std::vector<const zelto::TutorialStep*> steps =
            asset ? asset->FindSteps(curTutorialId) : std::vector<const zelto::TutorialStep*>{};
        if (!steps.empty() && !tutorials->IsPlayingStep(curTutorialId, steps.back()->id))
            tutorials->ProcessNextStep(curTutorialId);
        // Spent even when the last step kept the tutorial where it was, so one arming moves it by
        // one step at most.
        canNextStep = false;
    }
    // The delayed part looks everything up again, since the floor, selection or scene may have
    // changed in the 0.1 s. Unscaled keeps the delay independent of the game's time scale.
    Tween::Delay(this, 0.1f, [] {
        const Ref<GameManager> manager = Manager();
        const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
        const Ref<Camera> camera = Camera::Main();
        if (!manager || !tutorials || !camera || manager->items.empty()) return;
        // The selected tile's partner, else the first tile left; a selected tile without one moves nothing.
        Ref<ItemController> target = manager->items.front();
        if (const Ref<ItemController>& selected = manager->CurItemSelected()) {
            // Emptied so that a missing partner can be told from the front tile; MatchHand keeps
            // the front tile in that case.
            target = {};
            for (const Ref<ItemController>& item : manager->items) {
                if (item != selected && item->Id == selected->Id) {
                    target = item;
                    break;
                }
            }
            if (!target) return;
        }
        const Vec3 screen = camera->WorldToScreen(target->GetNode().Position());
        Log::Info("Tutorial hand to tile at ({}, {})", screen.x, screen.y);
        tutorials->FocusToPosition(Vec2(screen), {100, 100});
        // The lesson lets every touch through: the hand alone shows the way.
        if (const Ref<zelto::UITutorialFocus> focus = World::Find<zelto::UITutorialFocus>(Search::IncludeInactive))
            focus->Hide();
    }).Unscaled();
}

// While tiles remain, arms the flag and spends it at once through HandToObject, which moves to the
// next step and the next tile. An empty floor, or no manager, ends the lesson.
void TutorialController::OnCheckToNextStep() {
    const Ref<GameManager> manager = Manager();
    if (manager && !manager->items.empty()) {
        canNextStep = true;
        HandToObject();
        return;
    }
    canNextStep = false;
    // Both signals are unhooked before the step closes, so a later one cannot bring the hand back
    // or advance a finished lesson.
    OnTutorialMatchClick.Remove(this);
    OnNextStep.Remove(this);
    if (const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins()) tutorials->CloseStep();
}

void TutorialController::NextStep() {
    // Copied so that the delayed call advances the tutorial current at the time of asking, even if
    // StartTutorial changes curTutorialId within the 0.1 s.
    const zelto::TutorialId id = curTutorialId;
    Tween::Delay(this, 0.1f, [id] {
        if (const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins()) tutorials->ProcessNextStep(id);
    }).Unscaled();
}

void TutorialController::CloseCurrentStep() {
    if (!IsTutorialPlaying()) return;
    // Ins() needs no check of its own here: IsTutorialPlaying returns true only when there is a
    // manager.
    zelto::TutorialManager::Ins()->CloseStep();
}

// Good for one close: OnClickToCloseStep unhooks itself, so each step that should close this way
// has to add it again.
void TutorialController::AddCloseStep() {
    OnCloseStep.Add(this, &TutorialController::OnClickToCloseStep);
}

void TutorialController::OnClickToCloseStep() {
    CloseCurrentStep();
    OnCloseStep.Remove(this);
}

void TutorialController::ClickOnRemuseGame() {
    if (const Ref<GameManager> manager = Manager(); manager && manager->InGame()) GameBroker::Notify("Resume");
}

// The controller holds no reference to the booster rects. TutorialBootersHand subscribes to this
// scope while enabled and focuses its own; the hint and shuffle calls below work the same way.
void TutorialController::HandToFreeze() {
    GameBroker::Notify("HandToFreeze");
}

void TutorialController::HandToHint() {
    GameBroker::Notify("HandToHint");
}

void TutorialController::HandToShuffle() {
    GameBroker::Notify("HandToShuffle");
}

void TutorialController::HandToButton() {
    GameBroker::Notify("HandToButton");
}

void TutorialController::SetPageDrag(bool isDrag) {
    GameBroker::SetPageDragEnable(isDrag);
}

// Relative to where the hand is now: two calls with 20 add 40 to its y. SetUIHandRotate, in
// contrast, sets the angle outright.
void TutorialController::SetUIHandPos(int value) {
    if (hand) hand->GetNode().SetAnchoredPosition(hand->GetNode().AnchoredPosition() + Vec2(0, value));
}

void TutorialController::SetUIHandRotate(float value) {
    if (hand) hand->GetNode().SetLocalEulerAngles({0, 0, value});
}

// Hides the node without closing the step, so RemuseTutorial can show the same step again.
void TutorialController::PauseTutorial() {
    if (IsTutorialPlaying() && tutorialNode) tutorialNode->SetActive(false);
}

void TutorialController::RemuseTutorial() {
    if (!IsTutorialPlaying() || !tutorialNode) return;
    tutorialNode->SetActive(true);
    // The hand's animation is started again after the node was hidden; a hand that is not active
    // stays as it is.
    if (hand && hand->GetNode().IsActive()) hand->Play();
}

void TutorialBootersHand::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("freezyRect", freezyRect);
    f.Optional("hintRect", hintRect);
    f.Optional("shuffleRect", shuffleRect);
    f.Optional("throwRect", throwRect);
}

void TutorialBootersHand::OnEnable() {
    // The rect is read when the broadcast arrives, not when subscribing.
    GameBroker::Subscribe("HandToFreeze", this, [this] { Focus(freezyRect); });
    GameBroker::Subscribe("HandToHint", this, [this] { Focus(hintRect); });
    GameBroker::Subscribe("HandToShuffle", this, [this] { Focus(shuffleRect); });
    GameBroker::Subscribe("HandToThrow", this, [this] { Focus(throwRect); });
}

void TutorialBootersHand::OnDisable() {
    // Has to name the same scopes as OnEnable: the handlers capture this, and one left behind
    // would still be called after the component is disabled or gone.
    for (const char* scope : {"HandToFreeze", "HandToHint", "HandToShuffle", "HandToThrow"})
        GameBroker::Unsubscribe(scope, this);
}

void TutorialButtonHand::OnEnable() {
    GameBroker::Subscribe("HandToButton", this, &TutorialButtonHand::ButtonTarget);
}

void TutorialButtonHand::OnDisable() {
    GameBroker::Unsubscribe("HandToButton", this);
}

void TutorialIntructionSetPos::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("intructionRectt", intructionRectt);
}

// Takes over only the height and keeps the box's own x. The height is read once per enabling, so a
// later change of instructionPosY shows the next time the box is enabled.
void TutorialIntructionSetPos::OnEnable() {
    const Ref<TutorialController> controller = TutorialController::Ins();
    if (!controller) return;
    // Without a rect assigned, the component moves its own node.
    Node& box = intructionRectt ? *intructionRectt : GetNode();
    box.SetAnchoredPosition({box.AnchoredPosition().x, controller->instructionPosY});
}

} // namespace Ziriz2::Tutorial
