/*
 * Flies icons over the canvas for the pair mode, in answer to two game events that the pool
 * listens to while enabled. Both handlers get an icon from Take, which reuses an inactive child or
 * clones the first one, then run a tween sequence on it and report through the caller's callbacks.
 * An icon belongs to its animation for as long as its node is active, and switching the node off
 * at the end returns it to the pool.
 */
#include "games/tilematch/effects/PairEffectPool.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/tilematch/mode/PairBroker.h"

namespace Ziriz2 {

REGISTER_CLASS(UIEffectNode);
REGISTER_CLASS(UIEffectPool);

void UIEffectNode::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("icon", icon);
}

// `onComplete` also runs when there is no image to fade, and at once for a duration of 0 or less,
// so a caller that hides its node in the callback still gets there.
void UIEffectNode::Fade(float fadeValue, float duration, std::function<void()> onComplete) {
    if (!icon) icon = GetNode().Get<Image>();
    if (!icon) {
        if (onComplete) onComplete();
        return;
    }
    // A fade left over from the icon's previous use would otherwise go on changing the alpha
    // against the new one.
    Tween::Kill(icon);
    if (duration <= 0) {
        icon->SetAlpha(fadeValue);
        if (onComplete) onComplete();
        return;
    }
    Tween fade = Tween::Fade(icon, fadeValue, duration);
    if (onComplete) fade.OnComplete(this, std::move(onComplete));
}

void UIEffectPool::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("canvasShowEffect", _canvasShowEffect);
    f.Optional("burstRadius", burstRadius);
}

void UIEffectPool::OnCreate() {
    // Every icon under the pool, measured from the canvas's lower left corner; the first is the template.
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        Ref<UIEffectNode> node = child.Get<UIEffectNode>();
        if (!node) node = child.Add<UIEffectNode>();
        // Inactive means free, so the children have to be off before Take can hand them out.
        child.SetActive(false);
        child.SetAnchors({0, 0}, {0, 0});
        effectNodeLs.push_back(node);
    }
}

void UIEffectPool::OnEnable() {
    GameEventController::OnTileMatchingMove.Add(this, &UIEffectPool::MoveTileAnimation);
    GameEventController::OnMoveBonusRewardAnimation.Add(this, &UIEffectPool::MoveBonusRewardAnimation);
}

void UIEffectPool::OnDisable() {
    GameEventController::OnTileMatchingMove.Remove(this);
    GameEventController::OnMoveBonusRewardAnimation.Remove(this);
}

Ref<Canvas> UIEffectPool::CanvasShowEffect() {
    if (!_canvasShowEffect) _canvasShowEffect = Canvas::RootOf(GetNode());
    return _canvasShowEffect;
}

Ref<UIEffectNode> UIEffectPool::CreateNewUITile() {
    // The first child is the template, so a pool without children can't grow and returns an empty
    // reference, which the callers check.
    if (effectNodeLs.empty()) return {};
    const Ref<Node> clone = Clone(effectNodeLs.front()->GetNode(), &GetNode(), Activation::Inactive);
    const Ref<UIEffectNode> node = clone->Get<UIEffectNode>();
    effectNodeLs.push_back(node);
    return node;
}

// The icon comes back still inactive and is not reserved: the caller must activate it before the
// next Take, or the same one is handed out twice.
Ref<UIEffectNode> UIEffectPool::Take(const Sprite& sprite) {
    Ref<UIEffectNode> free;
    for (const Ref<UIEffectNode>& node : effectNodeLs) {
        if (node && !node->GetNode().IsActiveSelf()) {
            free = node;
            break;
        }
    }
    if (!free) free = CreateNewUITile();
    if (free) {
        if (!free->icon) free->icon = free->GetNode().Get<Image>();
        if (free->icon) free->icon->SetSprite(sprite);
    }
    return free;
}

// `start` and `target` are screen points. When no icon can be had, the move counts as done at
// once, so the caller isn't left waiting.
void UIEffectPool::MoveTileAnimation(Vec3 start, Vec3 target, Sprite sprite, std::function<void()> onMoveComplete) {
    const Ref<UIEffectNode> effect = Take(sprite);
    if (!effect) {
        if (onMoveComplete) onMoveComplete();
        return;
    }
    const Ref<Node> node = &effect->GetNode();
    node->SetActive(true);
    node->SetLocalScale(0);
    effect->Fade(1, 0);
    node->SetPosition(Canvas::ScreenToWorld(*node, Vec2(start)));
    const Vec3 to = Canvas::ScreenToWorld(*node, Vec2(target));
    // The path bends through a point a little right of and below the bar's node, at the canvas's depth.
    Vec3 side = GetNode().LocalToWorld(GetNode().WorldToLocal(to) + Vec3(3, -3, 0));
    // Keeps the bend at the icon's depth, as the offset was applied in the pool's own frame.
    side.z = node->Position().z;
    // The icon grows for 0.2 s, waits 0.3 s, then shrinks to half during the 0.5 s flight, so it
    // arrives after about 1 s.
    Tween::Sequence(this)
        .Then(Tween::Scale(node, 1, 0.2f))
        .ThenWait(0.3f)
        .Then(Tween::Scale(node, 0.5f, 0.2f))
        .With(Tween::Path(node, {node->Position(), side, to}, 0.5f).Ease(Ease::InQuart))
        .OnComplete(this, [this, effect, node, onMoveComplete] {
            // The caller is told on arrival, before the final swell and fade. The icon stays
            // active for about another 0.5 s and can't be taken again until then.
            if (onMoveComplete) onMoveComplete();
            Tween::Scale(node, 1.3f, 0.2f).OnComplete(this, [effect, node] {
                effect->Fade(0, 0.3f, [node] { node->SetActive(false); });
            });
        });
}

// Here `target` is used as a world position, without the conversion that MoveTileAnimation makes.
// For an amount of 0 or less neither callback runs.
void UIEffectPool::MoveBonusRewardAnimation(int amount, Vec3 target, Sprite sprite,
                                            std::function<void()> onMoveComplete,
                                            std::function<void()> onAnimComplete) {
    if (amount <= 0) return;
    // Shared by all icons of this call, so that the first to land, whichever it is, can be told
    // from the rest.
    const auto first = std::make_shared<bool>(true);
    RandomStream& random = Random::Effects();
    for (int i = 0; i < amount; ++i) {
        const Ref<UIEffectNode> effect = Take(sprite);
        if (!effect) break;
        const Ref<Node> node = &effect->GetNode();
        node->SetLocalScale(0);
        node->SetLocalPosition(Vec3(0));
        effect->Fade(1, 0);
        node->SetActive(true);
        const float r1 = random.Range(0.0f, 1.0f);
        const float r2 = random.Range(0.5f, 1.0f);
        const float angle = 2 * std::numbers::pi_v<float> * r1;
        // r2 runs from 0.5 to 1, so the icons burst into a ring and not onto the centre: with a
        // radius of 100 they land between about 71 and 100 away. The square root spreads them
        // evenly over the ring's area.
        const Vec3 burst =
            GetNode().LocalToWorld(Vec3(std::cos(angle), std::sin(angle), 0) * (burstRadius * std::sqrt(r2)));
        const float scale = random.Range(0.4f, 0.5f);
        // Outward for 0.4 s, a pause of 0.2 s, then 0.3 s to the target, so an icon lands after
        // about 0.9 s.
        Tween::Sequence(this)
            .Then(Tween::Scale(node, scale, 0.1f))
            .With(Tween::Move(node, burst, 0.4f).Ease(Ease::OutCirc))
            .Then(Tween::Move(node, target, 0.3f).Ease(Ease::OutCirc).Delay(0.2f))
            .OnComplete(this, [node, first, onMoveComplete, onAnimComplete] {
                if (onMoveComplete) onMoveComplete();
                // `onMoveComplete` runs for each icon that lands, `onAnimComplete` once for the
                // whole call: the exchange clears the flag as it reads it.
                if (std::exchange(*first, false) && onAnimComplete) onAnimComplete();
                node->SetActive(false);
            });
    }
}

} // namespace Ziriz2
