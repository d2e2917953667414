/*
 * Lays a wheel's point rewards along a bar and lets the user claim them. SetSpin places a marker
 * for each threshold, SetValue moves the bar and tells the markers whether they are reached and
 * still unclaimed, and a marker's click comes back through onClaimed to grant the reward.
 */
#include "framework/progression/gatcha/widgets/UISpinPointProgress.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/progression/gatcha/UserGatcha.h"

namespace zelto {

REGISTER_CLASS(UISpinPointProgress);

void UISpinPointProgress::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("progressor", progressor);
    f.Required("rewardContainer", rewardContainer);
}

void UISpinPointProgress::SetSpin(const std::shared_ptr<zelto::Spin>& wheel) {
    const std::vector<PointReward>& thresholds = wheel->Detail()->pointRewards;
    if (thresholds.empty()) return;
    spin = wheel;
    maxRequired = std::ranges::max_element(thresholds, {}, &PointReward::point)->point;
    progressor->SetRange(0, static_cast<float>(maxRequired));

    markers.SetList(rewardContainer, PointersTo(thresholds), [this](UISpinPointReward& marker) {
        // With thresholds of 10, 50 and 100, a container 400 wide and a pivot of 0.5, the marker
        // for 50 stands at (0.5 - 0.5) * 400 = 0 and the one for 100 at 200, the right end. The
        // max with 1 avoids a division by zero when every threshold is 0.
        const float share = static_cast<float>(marker.Reward()->point) / static_cast<float>(std::max(maxRequired, 1));
        marker.GetNode().SetAnchoredPosition({(share - rewardContainer->Pivot().x) * rewardContainer->Size().x, 0});
        marker.onClaimed = {this, &UISpinPointProgress::OnRewardClicked};
    });
}

void UISpinPointProgress::SetValue(int point) {
    progressor->SetValue(static_cast<float>(point));
    for (const Ref<UISpinPointReward>& marker : markers.UIList()) {
        if (!marker->Reward()) continue;
        marker->SetUnlocked(point >= marker->Reward()->point);
        marker->SetCanClaim(spin->CanClaim(marker->Reward()->point));
    }
}

void UISpinPointProgress::OnRewardClicked(UISpinPointReward& marker) {
    // Asks the spin again, because the marker's look is only as fresh as its last update.
    if (spin->CanClaim(marker.Reward()->point)) DoClaimReward(marker, 1);
}

void UISpinPointProgress::DoClaimReward(UISpinPointReward& marker, int multiply) {
    const PointReward& threshold = *marker.Reward();
    // The reward and its claim reach the disk in one write.
    const LocalData::Together together({UserGatcha::Ins()});
    RewardConsumer::ConsumeReward(threshold.reward, multiply, "spin_point", std::to_string(threshold.point));
    spin->DoClaim(threshold.point);
    marker.SetCanClaim(false);
}

} // namespace zelto
