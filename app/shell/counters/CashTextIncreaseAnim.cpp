/*
 * Writes a gain into a label, then moves a node up, fades the text and destroys the component's
 * own node. The two actions share Rise and differ only in what moves: the whole node, or just the
 * text's.
 */
#include "app/shell/counters/CashTextIncreaseAnim.h"

#include "app/shell/flying/WorldUnit.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace {

constexpr float RiseUnits = 0.5f;
constexpr float RiseSeconds = 1.5f;
constexpr float FadeSeconds = 0.5f;

} // namespace

REGISTER_CLASS(CashTextIncreaseAnim);

void CashTextIncreaseAnim::SetValue(int value) {
    text->SetText(fmt::format("+{} {}", value, richTextCashSprite));
}

void CashTextIncreaseAnim::AnimWorldText() {
    Rise(text->GetNode());
}

void CashTextIncreaseAnim::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("text", text);
    f.Optional("richTextCashSprite", richTextCashSprite);
    f.Action("AnimUIText", &CashTextIncreaseAnim::AnimUIText);
    f.Action("AnimWorldText", &CashTextIncreaseAnim::AnimWorldText);
}

void CashTextIncreaseAnim::Rise(Node& rect) {
    // The rise is scaled by WorldUnit of the node that moves. When only the text's node moves, the
    // component's own node is still the one destroyed.
    Tween::MoveY(rect, rect.Position().y + RiseUnits * WorldUnit(rect), RiseSeconds)
        .Ease(Ease::OutCubic)
        .Then(Tween::Fade(text, 0, FadeSeconds))
        .OnComplete(this, [this] { GetNode().Destroy(); });
}
