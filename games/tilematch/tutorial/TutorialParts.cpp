/*
 * Small components that scenes attach to aim the tutorial's focus and hand, play a wave at the
 * hand, and hide the instruction box after a delay. Aiming is driven by events: a broker message
 * reaches the button hands, while CreateFocusWave raises a static event that reaches each
 * subscribed UITutorialStepFocusExt, and the one whose step is playing answers. They keep no
 * lesson state of their own and ask the manager and the player's record each time.
 */
#include "games/tilematch/tutorial/TutorialParts.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/tutorial/TutorialAsset.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UITutorialHand.h"
#include "framework/ui/tutorial/UITutorialInstruction.h"
#include "framework/ui/tutorial/UserTutorial.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace tilematch {

void ButtonHand::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("buttonRect", buttonRect);
}

// Settled at creation, so an unset target means the component's own node.
void ButtonHand::OnCreate() {
    if (!buttonRect) buttonRect = &GetNode();
}

void ButtonHand::ButtonTarget() {
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    if (buttonRect && tutorials) tutorials->FocusToTarget(NodeRef(buttonRect));
}

} // namespace tilematch

namespace Match3::Tutorial {

REGISTER_CLASS(TutorialButtonHand);
REGISTER_CLASS(CreateFocusWave);
REGISTER_CLASS(UITutorialStepFocusExt);
REGISTER_CLASS(TutorialIntructionAutoHide);

void TutorialButtonHand::OnEnable() {
    GameBroker::Subscribe("HandToButton", this, &TutorialButtonHand::ButtonTarget);
}

// Must use the same message name as OnEnable, or a disabled button would go on pulling the focus
// to itself.
void TutorialButtonHand::OnDisable() {
    GameBroker::Unsubscribe("HandToButton", this);
}

void CreateFocusWave::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("focusWavePrefab", focusWavePrefab);
    f.Optional("handLocation", handLocation);
    f.Action("CreateWave", &CreateFocusWave::CreateWave);
    f.Action("UpdateHandPos", &CreateFocusWave::UpdateHandPos);
}

// Looks in order of preference: the hand set in the scene, the controller's, then any under the
// tutorial system, even an inactive one. May return empty.
Ref<Node> CreateFocusWave::Hand() {
    if (handLocation) return handLocation;
    if (const Ref<TutorialController> controller = TutorialController::Ins()) {
        if (controller->hand) return &controller->hand->GetNode();
    }
    // The garden has no triple controller: the tutorials' own hand, which its lessons point with.
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    const Ref<zelto::UITutorialHand> hand =
        tutorials ? tutorials->GetNode().GetInChildren<zelto::UITutorialHand>(Search::IncludeInactive) : nullptr;
    return hand ? Ref<Node>(&hand->GetNode()) : Ref<Node>{};
}

void CreateFocusWave::CreateWave() {
    const Ref<Node> hand = Hand();
    // An inactive hand shows nothing to the player, so no wave is played for it.
    if (!focusWavePrefab || !hand || !hand->IsActive()) return;
    // The hand stands on the tutorial's own canvas.
    focusWavePrefab->GetNode().SetPosition(Canvas::MatchPosition(*hand, focusWavePrefab->GetNode()));
    // Fired after the move, so the wave starts at the hand and not where it last played.
    focusWavePrefab->SetTrigger("Trigger");
}

void CreateFocusWave::UpdateHandPos() {
    if (UITutorialStepFocusExt::onUpdateHandPos.HasHandlers()) UITutorialStepFocusExt::onUpdateHandPos();
}

void UITutorialStepFocusExt::OnStart() {
    const Ref<zelto::TutorialAsset> asset = zelto::TutorialAsset::Ins();
    const std::vector<int> ids = StepIds();
    // Only the first id is used; any further ids are ignored.
    step = asset && !ids.empty() ? asset->FindStep(ids.front()) : nullptr;
    // Subscribing only with a step found is what lets OnUpdateHandPos use it without a null test.
    if (step && !StepPlayed()) onUpdateHandPos.Add(this, &UITutorialStepFocusExt::OnUpdateHandPos);
}

// Asks about the whole tutorial that the step belongs to, not the step alone. Without a player
// record it counts as not played.
bool UITutorialStepFocusExt::StepPlayed() const {
    const Ref<zelto::UserTutorial> user = zelto::UserTutorial::Ins();
    return user && step && user->IsTutorialPlayed(step->tutorialId);
}

void UITutorialStepFocusExt::OnUpdateHandPos() {
    // The lesson may have been finished since OnStart, so the handler takes itself off at the
    // first call after that.
    if (StepPlayed()) return onUpdateHandPos.Remove(this);
    const Ref<zelto::TutorialManager> tutorials = zelto::TutorialManager::Ins();
    // Only its own step: focused while another lesson plays, the button would take that lesson's hand away.
    if (!tutorials || !tutorials->IsPlayingStep(step->tutorialId, step->id)) return;
    tutorials->FocusToTarget(button ? NodeRef(*button) : NodeRef(GetNode()));
}

void TutorialIntructionAutoHide::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uITutorialInstruction", uITutorialInstruction);
    f.Optional("delay", delay);
}

// The box is looked up when the delay runs out, not when it starts. Unscaled time keeps the wait
// running while the game's time scale is zero.
void TutorialIntructionAutoHide::OnEnable() {
    Tween::Delay(this, delay, [this] {
        const Ref<zelto::UITutorialInstruction> box =
            uITutorialInstruction ? uITutorialInstruction : Get<zelto::UITutorialInstruction>();
        if (box) box->Hide();
    }).Unscaled();
}

} // namespace Match3::Tutorial
