// The pair garden's flying icons on the screen: each matched pair's face flies from where it met to the segment bar,
// and a bonus bursts its icons out of the pool's point and sends them to their mark on the screen. Free icons are
// inactive; the pool grows when every icon is in flight and never shrinks.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace Ziriz2 {

class UIEffectNode : public Component {
public:
    void Describe(Fields& f) override;

    // The icon's alpha to `fadeValue` over `duration` (0: at once), then `onComplete`.
    void Fade(float fadeValue, float duration, std::function<void()> onComplete = {});

    Ref<Image> icon;
};

class UIEffectPool : public Component {
public:
    void Describe(Fields& f) override;

    // From a screen point to the bar's node (a screen point as well), then `onMoveComplete`.
    void MoveTileAnimation(Vec3 start, Vec3 target, Sprite sprite, std::function<void()> onMoveComplete);
    // `amount` icons burst out around the pool and fly to `target`, a world point; each arrival runs
    // `onMoveComplete`, the first of the call's arrivals also `onAnimComplete`. Nothing flies for 0 or less.
    void MoveBonusRewardAnimation(int amount, Vec3 target, Sprite sprite, std::function<void()> onMoveComplete,
                                  std::function<void()> onAnimComplete);
    Ref<UIEffectNode> CreateNewUITile();
    Ref<Canvas> CanvasShowEffect();
    const std::vector<Ref<UIEffectNode>>& Nodes() const { return effectNodeLs; }

    // How far out a bonus bursts, in the canvas's units.
    float burstRadius = 430;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<UIEffectNode> Take(const Sprite& sprite);

    Ref<Canvas> _canvasShowEffect;
    std::vector<Ref<UIEffectNode>> effectNodeLs;
};

} // namespace Ziriz2
