// One rung of the colour chain's ladder: its money over six looks that cross-fade (idle, current, claimed, failed,
// checkpoint, claimed checkpoint), and a pulse on the rung to play.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class CanvasGroup;
class Label;
} // namespace engine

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
    void StopScale();
    // "$1,000"; a checkpoint's money in gold.
    void SetMoney(int money, bool isSpecialTier);
    void SetAlpha(float alpha);

    // The look shown now, for the tests and the driver: "Idle", "Active", "Claimed", "Fail", "Gold", "ClaimedGold".
    std::string Look() const;

    Ref<CanvasGroup> IdleGroup, ActiveGroup, ClaimedGroup, FailGroup, GoldGroup, ClaimedGoldGroup;
    Ref<CanvasGroup> TierCanvasGroup;
    Ref<Label> MoneyText;
    float transitionDuration = 0.35f;

private:
    void OnCreate() override;
    void Show(const Ref<CanvasGroup>& target, bool instant);
    void ResetScale();
    static void Force(const Ref<CanvasGroup>& group, float alpha);

    Ref<CanvasGroup> currentGroup;
    Tween scaleTween;
};

} // namespace ZMR
