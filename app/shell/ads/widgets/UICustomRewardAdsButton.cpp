/*
 * Counts rewarded ads toward one unlock, keeping the count in the save under saveKey, so a restart
 * loses nothing. The button's onAdsRewarded signal leads to OnRewarded, which stores the new count
 * or, at the goal, raises onUnlocked.
 */
#include "app/shell/ads/widgets/UICustomRewardAdsButton.h"

#include "app/shell/player/UserSaveData.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UICustomRewardAdsButton);

void UICustomRewardAdsButton::UpdateProgressText() {
    if (!progressText) return;
    progressText->SetText(fmt::format("{}/{}", UserSaveData::Ins()->GetCustomRewardAdsProgress(saveKey), requiredAds));
}

// With requiredAds at 3 and 2 saved, this reward makes 3, so the count is cleared instead of
// stored. Clearing comes before onUnlocked, so listeners find the next round already begun.
void UICustomRewardAdsButton::OnRewarded() {
    UserSaveData& saved = *UserSaveData::Ins();
    const int watched = saved.GetCustomRewardAdsProgress(saveKey) + 1;
    if (watched < requiredAds) {
        saved.SetCustomRewardAdsProgress(saveKey, watched);
        return UpdateProgressText();
    }
    saved.ClearCustomRewardAdsProgress(saveKey);
    UpdateProgressText();
    onUnlocked();
}

void UICustomRewardAdsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("rewardAdsButton", rewardAdsButton);
    f.Optional("progressText", progressText);
    f.Required("saveKey", saveKey);
    f.Optional("requiredAds", requiredAds);
    f.Optional("onUnlocked", onUnlocked);
}

void UICustomRewardAdsButton::OnStart() {
    if (rewardAdsButton) rewardAdsButton->onAdsRewarded.Add(this, &UICustomRewardAdsButton::OnRewarded);
    UpdateProgressText();
}
