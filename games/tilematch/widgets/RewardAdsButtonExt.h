// A rewarded-ad button that a count-down can hold locked: while `IsCountDownDuration` is set, an ad that loads leaves
// it off. Its caption counts the ads toward a skipped level.
#pragma once

#include "framework/ads/widgets/UIRewardAdsButton.h"

inline namespace engine {
class Label;
}

namespace tilematch::widgets {

class RewardAdsButtonExt : public zelto::ads::UIRewardAdsButton {
public:
    void SetStatusUIRewardAdsButton(bool status);
    // "Skip level\n{current}/{max}".
    void SetUIText(int currentAds, int maxAds);
    bool IsCountDownDuration() const { return isCountDownDuration; }
    // Also held against the ad's own answer, which would otherwise show the button's availability again.
    void IsCountDownDuration(bool value);

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void UpdateAvailabilityAds() override;

private:
    Ref<Label> textMeshProUGUI;
    bool isCountDownDuration = false;
};

} // namespace tilematch::widgets

namespace Match3 {
class UIRewardAdsButtonExt : public tilematch::widgets::RewardAdsButtonExt {};
} // namespace Match3

namespace Ziriz2 {
class UIRewardAdsButtonExt : public tilematch::widgets::RewardAdsButtonExt {};
} // namespace Ziriz2
