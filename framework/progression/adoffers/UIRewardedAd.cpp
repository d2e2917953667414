#include "framework/progression/adoffers/UIRewardedAd.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/progression/adoffers/UserRewards.h"
#include "framework/ui/rewards/UIRewardDetail.h"

namespace zelto {
namespace {

constexpr float PayoutDelaySeconds = 0.5f;

// Pays at most once, stores what is left of the count and gives it back.
int Settle(const RewardedAdConfig& offer, int count) {
    // The reward and the count that it leaves reach the disk in one write.
    const LocalData::Together together({UserRewards::Ins()});
    if (count >= offer.watchRequire) {
        count -= offer.watchRequire;
        RewardConsumer::ConsumeReward(offer.reward);
    }
    UserRewards::Ins()->UpdateWatchAdCount(offer.id, count);
    return count;
}

} // namespace

REGISTER_CLASS(UIRewardedAd);

void UIRewardedAd::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("icon", icon);
    f.Optional("nameLabel", nameLabel);
    f.Optional("displayNameLabel", displayNameLabel);
    f.Optional("watchAdCountLabel", watchAdCountLabel);
    f.Optional("watchRequireLabel", watchRequireLabel);
    f.Optional("rewards", rewards);
    f.Required("uIRewardAdsButton", uIRewardAdsButton);
    f.Optional("valueWatchAds", valueWatchAds);
}

void UIRewardedAd::OnEnable() {
    uIRewardAdsButton->onAdsCanceled.Add(this, &UIRewardedAd::OnAdsCanceled);
    uIRewardAdsButton->onAdsRewarded.Add(this, &UIRewardedAd::OnAdsRewarded);
}

void UIRewardedAd::OnDisable() {
    if (!uIRewardAdsButton) return;
    uIRewardAdsButton->onAdsCanceled.Remove(this);
    uIRewardAdsButton->onAdsRewarded.Remove(this);
}

void UIRewardedAd::SetData(const std::shared_ptr<RewardedAdData>& data) {
    rewardedAdData = data;
    const RewardedAdConfig& offer = *data->Detail();
    if (icon) icon->SetSprite(offer.icon);
    if (nameLabel) nameLabel->SetText(offer.name);
    // The shipped display names are terms of the game's languages; a name that is no term still shows as it stands.
    if (displayNameLabel) displayNameLabel->SetTerm(offer.displayName);
    if (watchRequireLabel) watchRequireLabel->SetText(std::to_string(offer.watchRequire));
    if (rewards) rewards->SetData(offer.reward);
    ShowCount(data->WatchAdCount());
    uIRewardAdsButton->action = offer.context;
}

void UIRewardedAd::ShowCount(int count) const {
    if (watchAdCountLabel) watchAdCountLabel->SetText(std::to_string(count));
}

void UIRewardedAd::OnAdsCanceled() {
    Log::Info("Ad--- Canceled");
}

void UIRewardedAd::OnAdsRewarded() {
    Log::Info("Ad--- Rewarded");
    uIRewardAdsButton->button->SetEnabled(false);
    const int count = rewardedAdData->WatchAdCount() + valueWatchAds;
    ShowCount(count);
    // The ad has been watched, so it counts even if the screen closes meanwhile.
    Tween::Delay(App, PayoutDelaySeconds, [view = Ref<UIRewardedAd>(this), offer = rewardedAdData->Detail(), count] {
        const int left = Settle(*offer, count);
        if (!view) return;
        view->ShowCount(left);
        view->uIRewardAdsButton->button->SetEnabled(true);
    });
}

} // namespace zelto
