/*
 * Drives the hand's animator through a tap or a drag between two points. PlayDrag only stores the
 * path and sets the drag pose; the move itself begins when OnDragStart is called, so PlayDrag has
 * to come first.
 */
#include "games/watersort/tutorial/UITutorialHand.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(UITutorialHand);

void UITutorialHand::Play() {
    doMoveTween.Kill();
    animator->SetTrigger(dragEndTriggerKey);
    onStartDrag = false;
    SetActive(true);
    animator->SetActive(true);
    animator->SetBool(dragBoolKey, false);
    animator->SetBool(touchBoolKey, true);
}

void UITutorialHand::PlayDrag(Vec2 from, Vec2 to, float duration) {
    SetActive(true);
    animator->SetActive(true);
    animator->SetBool(touchBoolKey, false);
    animator->SetBool(dragBoolKey, true);
    dragFrom = from;
    dragTo = to;
    dragDuration = duration;
    GetNode().SetAnchoredPosition(dragFrom + anchorOffset);
}

void UITutorialHand::OnDragStart() {
    // A press that comes while a move is running is ignored, so the move isn't restarted halfway.
    if (doMoveTween) return;
    onStartDrag = true;
    doMoveTween = Tween::AnchorMove(this, dragTo + anchorOffset, dragDuration)
                      .Ease(Ease::Linear)
                      .Unscaled()
                      .OnComplete(this, [this] {
                          // Back at the start point with the flag cleared, the hand is ready for
                          // the next press to repeat the same drag.
                          animator->SetTrigger(dragEndTriggerKey);
                          GetNode().SetAnchoredPosition(dragFrom + anchorOffset);
                          onStartDrag = false;
                      });
}

void UITutorialHand::Hide() {
    // The shared hide stops the move where it is; the finger is then no longer pressed.
    zelto::UITutorialHand::Hide();
    onStartDrag = false;
}

} // namespace CoreKavo
