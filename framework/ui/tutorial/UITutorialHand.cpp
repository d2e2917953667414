/*
 * Places the hand and switches its animator between a tap and a drag. PlayDrag only stores the
 * path and sets the drag flag; the clip then calls OnDragStart, which starts the move. When the
 * move ends, the hand returns to its start, ready for the clip's next press.
 */
#include "framework/ui/tutorial/UITutorialHand.h"

#include "engine/motion/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(UITutorialHand);

void UITutorialHand::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("animator", animator);
    f.Optional("positionOffset", positionOffset);
    f.Optional("anchorOffset", anchorOffset);
    f.Optional("touchBoolKey", touchBoolKey);
    f.Optional("dragBoolKey", dragBoolKey);
    f.Optional("dragEndTriggerKey", dragEndTriggerKey);
    f.Action("OnDragStart", &UITutorialHand::OnDragStart);
}

void UITutorialHand::Show(const Node& target) {
    // First, because a drag that it completes moves the hand.
    Play();
    Node& node = GetNode();
    node.SetPosition(Canvas::MatchPosition(target, *node.Parent()));
    // In the canvas's units, not the world's: the hand then sits as far beside its target on every display.
    node.SetAnchoredPosition(node.AnchoredPosition() + positionOffset);
}

void UITutorialHand::Show(Vec2 anchoredPosition) {
    Play();
    GetNode().SetAnchoredPosition(anchoredPosition + anchorOffset);
}

void UITutorialHand::Play() {
    doMoveTween.Kill(true);
    Activate(touchBoolKey);
}

void UITutorialHand::PlayDrag(Vec2 from, Vec2 to, float duration) {
    Activate(dragBoolKey);
    dragFrom = from;
    dragTo = to;
    dragDuration = duration;
    GetNode().SetAnchoredPosition(dragFrom + anchorOffset);
}

// Leaves the other gesture's flag as it is; Hide is what clears both.
void UITutorialHand::Activate(const std::string& gesture) {
    SetActive(true);
    animator->SetActive(true);
    animator->SetBool(gesture, true);
}

void UITutorialHand::OnDragStart() {
    // A press that comes while the hand is still moving is ignored, so the move is not restarted
    // halfway.
    if (doMoveTween) return;
    doMoveTween =
        Tween::AnchorMove(this, dragTo + anchorOffset, dragDuration).Ease(Ease::Linear).OnComplete(this, [this] {
            animator->SetTrigger(dragEndTriggerKey);
            GetNode().SetAnchoredPosition(dragFrom + anchorOffset);
        });
}

void UITutorialHand::Hide() {
    // Unlike in Play, the move is not completed, so no drag-end trigger is set on an animator
    // about to be switched off.
    doMoveTween.Kill();
    SetActive(false);
    animator->SetBool(dragBoolKey, false);
    animator->SetBool(touchBoolKey, false);
    animator->SetActive(false);
}

} // namespace zelto
