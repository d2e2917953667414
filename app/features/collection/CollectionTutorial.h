// Points a hand at the next thing to tap (the button, an item, a piece) until the first piece is bought.
#pragma once

#include "app/features/collection/CollectionAsset.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {
class UITutorialHand;
}

namespace Feature::Collection {

class CollectionTutorial : public zelto::SingletonMono<CollectionTutorial> {
public:
    static bool CanShowPurchaseTutorial();
    static bool ItemHasBuyablePiece(const CollectionGroup& group, const CollectionItem& item);
    static bool CanBuyPiece(int groupId, int itemId, const CollectionPiece& piece);

    // A popup's step: once the popup is laid out, points at what `findTarget` gives, if a step is due.
    static Routine FocusAtEndOfFrame(std::function<NodeRef()> findTarget);

    bool IsTutorialPlaying() const { return isTutorialPlaying; }
    bool IsStepDue() const { return !isTutorialPlaying && CanShowPurchaseTutorial(); }
    // With `setParent` the hand joins the target, so that popups cover it; without, it stays above them.
    void StartTutorialFocus(const NodeRef& target, bool setParent);
    void NotifyCloseStep();
    void NotifyCloseStepIfTargetInside(const Node& root);

    void Describe(Fields& f) override;

private:
    void OnLateUpdate() override;
    void StopPulse();

    Ref<Node> mainContainer;
    // Its focus waves restart whenever it is shown.
    Ref<zelto::UITutorialHand> tutorialHand;
    float targetPulseScale = 1.02f;
    float targetPulseDuration = 0.45f;

    bool isTutorialPlaying = false;
    Ref<Node> currentFocusTarget;
    Vec3 targetOriginalScale{1};
    Tween targetPulseTween;
};

} // namespace Feature::Collection
