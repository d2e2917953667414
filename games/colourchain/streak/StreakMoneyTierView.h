// One rung of the colour chain's ladder: its money over six looks that cross-fade (idle, current, claimed, failed,
// checkpoint, claimed checkpoint), a pulse on the rung to play, brief flashes for the intro, and a border burst.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

inline namespace engine {
class CanvasGroup;
class Label;
class Particles;
} // namespace engine

class GlimmerUI;

namespace ZMR {

class StreakMoneyTierView : public Component {
public:
    void Describe(Fields& f) override;

    void SetStateImmediate(const Ref<CanvasGroup>& target);
    void CrossfadeTo(const Ref<CanvasGroup>& target);
    void SetIdle(bool instant = false);
    void SetCurrent(bool scaleAnim, bool instant = false);
    void SetGold(bool scaleAnim, bool instant = false);
    void SetClaimed(bool instant = false);
    void SetClaimedGold(bool instant = false);
    void SetFail(bool instant = false);
    void RunScaleAnim(float duration);
    void StartScaleAnim() { RunScaleAnim(0.8f); }
    void KillScale();
    void StopScale() { KillScale(); }
    bool IsPulsing() const { return scaleTween.IsActive(); }
    // The current (or checkpoint) layer lights over the look the row keeps and goes out again; the caller plays it.
    Tween FlashCurrentBrief(float fadeIn, float fadeOut);
    Tween FlashGoldBrief(float fadeIn, float fadeOut);
    // "$1,000"; a checkpoint's money in `specialGradient`, between its marks.
    void SetMoney(int money, bool isSpecialTier);
    void SetAlpha(float alpha);
    float Alpha() const;
    void PlayBorderParticle();
    void RestartShine();

    const Ref<CanvasGroup>& IdleCanvasGroup() const { return IdleGroup; }
    const Ref<CanvasGroup>& ActiveCanvasGroup() const { return ActiveGroup; }
    const Ref<CanvasGroup>& ClaimedCanvasGroup() const { return ClaimedGroup; }
    const Ref<CanvasGroup>& GoldCanvasGroup() const { return GoldGroup; }
    const Ref<CanvasGroup>& ClaimedGoldCanvasGroup() const { return ClaimedGoldGroup; }

    // The look shown now, for the tests and the driver: "Idle", "Active", "Claimed", "Fail", "Gold", "ClaimedGold".
    std::string Look() const;

    Ref<CanvasGroup> IdleGroup, ActiveGroup, ClaimedGroup, FailGroup, GoldGroup, ClaimedGoldGroup;
    Ref<CanvasGroup> TierCanvasGroup;
    Ref<Label> MoneyText;
    // The stars either side of a checkpoint's money.
    Ref<Node> SafeMarks;
    Ref<Particles> BorderParticle;
    std::vector<Ref<GlimmerUI>> Shiny;
    float transitionDuration = 0.35f;
    Vec3 baseScale{1, 1, 1};

private:
    void OnCreate() override;
    void Show(const Ref<CanvasGroup>& target, bool instant);
    void ResetScale();
    Tween FlashBrief(const Ref<CanvasGroup>& layer, float fadeIn, float fadeOut);
    static void Force(const Ref<CanvasGroup>& group, float alpha);

    TextGradient specialGradient = TextGradient::Vertical(Color::Rgb(0xfffbe0), Color::Rgb(0xffc93c));
    Ref<CanvasGroup> currentGroup;
    Tween scaleTween;
};

} // namespace ZMR
