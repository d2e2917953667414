/*
 * Points a hand at a target and makes the target pulse, one step at a time. StartTutorialFocus
 * closes the step before it, and NotifyCloseStep puts the target's scale and the hand back. The
 * current target is the state they share: while it is set, OnLateUpdate keeps the hand on it. The
 * purchase tutorial is due for a player who owns no piece and can afford at least one.
 */
#include "app/features/collection/CollectionTutorial.h"

#include "app/features/collection/CollectionSaveData.h"
#include "app/shell/player/Currencies.h"
#include "engine/scene/SceneFields.h"
#include "framework/ui/tutorial/UITutorialHand.h"

namespace Feature::Collection {

REGISTER_CLASS(CollectionTutorial);

bool CollectionTutorial::CanShowPurchaseTutorial() {
    const CollectionAsset& catalogue = *CollectionAsset::Ins();
    if (!catalogue.enable || !CollectionSaveData::Ins()->BoughtPieces().empty()) return false;
    return std::ranges::any_of(catalogue.groups, [](const CollectionGroup& group) {
        return std::ranges::any_of(group.items, [&](const auto& item) { return ItemHasBuyablePiece(group, item); });
    });
}

bool CollectionTutorial::ItemHasBuyablePiece(const CollectionGroup& group, const CollectionItem& item) {
    return std::ranges::any_of(item.pieces, [&](const auto& piece) { return CanBuyPiece(group.id, item.id, piece); });
}

bool CollectionTutorial::CanBuyPiece(int groupId, int itemId, const CollectionPiece& piece) {
    return !CollectionSaveData::Ins()->IsPieceBought(groupId, itemId, piece.id) && Cash::Value() >= piece.value;
}

// The function is taken by value so that it lives in the routine across the wait. The step is
// checked and the target looked up only afterwards, when the frame's changes are in.
Routine CollectionTutorial::FocusAtEndOfFrame(std::function<NodeRef()> findTarget) {
    co_await EndOfFrame();
    if (Ins()->IsStepDue()) Ins()->StartTutorialFocus(findTarget(), false);
}

void CollectionTutorial::StartTutorialFocus(const NodeRef& target, bool setParent) {
    // Without a hand or a target, a step already running goes on undisturbed.
    if (!tutorialHand || !target) return;
    // Must come before the scale is read below: if the same target is focused again in mid-pulse,
    // its swollen scale would be taken for the original.
    NotifyCloseStep();
    currentFocusTarget = target;
    isTutorialPlaying = true;

    if (setParent) {
        tutorialHand->GetNode().SetParent(target, Keep::LocalPose);
        tutorialHand->Play();
    } else {
        tutorialHand->Show(*target);
    }
    targetOriginalScale = target->LocalScale();
    // Swings between the two scales: a target at 2 with a pulse scale of 1.1 goes from 2 to 2.2
    // and back.
    targetPulseTween = Tween::Scale(currentFocusTarget, targetOriginalScale * targetPulseScale, targetPulseDuration)
                           .Ease(Ease::InOutSine)
                           .Yoyo();
}

void CollectionTutorial::NotifyCloseStep() {
    // Needs the target to restore its scale, so it runs before the target is cleared.
    StopPulse();
    isTutorialPlaying = false;
    currentFocusTarget = nullptr;
    if (!tutorialHand || !mainContainer) return;
    tutorialHand->Hide();
    tutorialHand->GetNode().SetParent(mainContainer, Keep::LocalPose);
    tutorialHand->GetNode().SetAnchoredPosition(Vec2(0));
}

void CollectionTutorial::NotifyCloseStepIfTargetInside(const Node& root) {
    if (currentFocusTarget && currentFocusTarget->IsWithin(root)) NotifyCloseStep();
}

void CollectionTutorial::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("mainContainer", mainContainer);
    f.Required("tutorialHand", tutorialHand);
    f.Optional("targetPulseScale", targetPulseScale);
    f.Optional("targetPulseDuration", targetPulseDuration);
}

// A target moves while its popup pops in or scrolls.
void CollectionTutorial::OnLateUpdate() {
    // A hand parented to a target outside the container moves along with it and is left alone.
    if (currentFocusTarget && tutorialHand->GetNode().IsWithin(*mainContainer)) tutorialHand->Show(*currentFocusTarget);
}

void CollectionTutorial::StopPulse() {
    // The tween is stopped first, so that it can't write over the restored scale.
    targetPulseTween.Kill();
    if (currentFocusTarget) currentFocusTarget->SetLocalScale(targetOriginalScale);
}

} // namespace Feature::Collection
