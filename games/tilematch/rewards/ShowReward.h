// The pair mode's reward helpers: building and rewriting reward bundles, and the "ShowReward" popup that reveals one
// reward of the fortune path or the daily puzzle. Whoever opens the popup has credited the reward already, in one save
// with its claim; the popup only shows it, and its tap closes it.
#pragma once

#include <span>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

namespace Ziriz2 {

struct RewardHelper {
    static RewardDetail CreateNewRewardDetail(const RewardObject& rewardObject);
    static RewardDetail CreateNewRewardDetail(std::span<const RewardObject> rewardObjects);
    // Adds the reward to the list of its kind; a reward of no kind is left out.
    static RewardDetail& AddRewardOj(RewardDetail& rewardDetail, const RewardObject& rewardObject);
    // The reward with a fixed `amount` (a stat reward's value) and, when one is given, `icon`. Apply it to a copy of a
    // configured bundle's reward, so that the configuration stays as it is.
    static RewardObject ChangeData(const RewardObject& rewardObject, int amount, const Sprite& icon = {});
};

enum class ShowRewardTrigger { fortune1 = 0, fortune2 = 1, dailyPuzzle1 = 2, dailyPuzzle2 = 3, dailyPuzzle3 = 4 };

class ShowRewardPopup : public zelto::BasePopup {
public:
    // While one is open it takes the new bundle, trigger and sequence, and keeps what it shows.
    static Ref<ShowRewardPopup> Show(const RewardDetail& rewarDetail, ShowRewardTrigger chestRewardType,
                                     Tween sequence = {});
    static Ref<ShowRewardPopup> Ins() { return ins; }
    void SetParams() {}
    void Claim();

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;

    static inline Ref<ShowRewardPopup> ins;

    Ref<Node> rewardIcon;
    Ref<Label> rewardText;
    Ref<Node> rewardcAnimator;
    Ref<Node> containerButton;
    Ref<Node> button;
    Ref<Node> header;
    RewardDetail rewarDetail;
    Tween sequence;
    ShowRewardTrigger chestRewardType = ShowRewardTrigger::fortune1;
};

} // namespace Ziriz2
