// One offer that pays for every so many rewarded ads.
#pragma once

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/definitions/records/BaseUIData.h"

namespace zelto {

class RewardedAdData;
class UIRewardDetail;

class UIRewardedAd : public BaseUIData<std::shared_ptr<RewardedAdData>> {
public:
    void SetData(const std::shared_ptr<RewardedAdData>& data) override;

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    // Returns at once if the button is already gone, otherwise removes both listeners that
    // OnEnable added.
    void OnDisable() override;
    virtual void OnAdsCanceled();
    // Keeps the button disabled until the count is stored, since a second ad before that would
    // start from the same old count.
    virtual void OnAdsRewarded();

private:
    // Changes the label only; the stored count follows when the payout is settled.
    void ShowCount(int count) const;

    Ref<Image> icon;
    Ref<Label> nameLabel;
    Ref<Label> displayNameLabel;
    Ref<Label> watchAdCountLabel;
    Ref<Label> watchRequireLabel;
    Ref<UIRewardDetail> rewards;
    // The one required part, used without a null test when data is set.
    Ref<ads::UIRewardAdsButton> uIRewardAdsButton;
    // What one ad counts for.
    int valueWatchAds = 1;

    std::shared_ptr<RewardedAdData> rewardedAdData;
};

} // namespace zelto
