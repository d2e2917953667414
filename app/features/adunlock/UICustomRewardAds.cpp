/*
 * Counts rewarded ads down to an unlock, then starts the count again. Each enabling starts a
 * routine that waits for the remote config, names the ad after the config key and listens to the
 * button; disabling stops the routine. The number left lives in the save data, and the remote
 * count stands in until the first ad is saved.
 */
#include "app/features/adunlock/UICustomRewardAds.h"

#include "app/features/adunlock/CustomRewardAdsSaveData.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace {

constexpr int DefaultAdsCount = 3;

} // namespace

REGISTER_CLASS(UICustomRewardAds);

void UICustomRewardAds::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("adsButton", adsButton);
    f.Required("remoteConfigKey", remoteConfigKey);
    f.Optional("currentCountText", currentCountText);
    f.Optional("allAdsRewarded", allAdsRewarded);
    f.Optional("onUnlocked", onUnlocked);
}

void UICustomRewardAds::CheckInit() {
    startUp = StartRoutine(this, StartUp());
}

Routine UICustomRewardAds::StartUp() {
    co_await Until(zelto::FirebaseManager::IsRemoteConfigFetched);
    adsButton->action = adsButton->adsPlacementName = remoteConfigKey;
    // A remote count of zero or less switches the whole unlock off, before the button gets its
    // listener.
    if (GetRemoteAdsCount() < 1) {
        SetActive(false);
        co_return;
    }
    UpdateCurrentCountText();
    // Enabling again runs this routine again, so the old listener goes first; otherwise one ad
    // would count twice.
    adsButton->onAdsRewarded.Remove(this);
    adsButton->onAdsRewarded.Add(this, &UICustomRewardAds::OnAdsRewarded);
}

void UICustomRewardAds::OnAdsRewarded() {
    // What the unlock starts saves with the count begun afresh, so that a kill neither loses it nor gives it twice.
    const zelto::LocalData::Together together({CustomRewardAdsSaveData::Ins()});
    int remaining = AdsLeft() - 1;
    // With a remote count of 3, the ads leave 2, then 1, then 0; the third raises both signals and
    // 3 is saved for the next round.
    if (remaining <= 0) {
        allAdsRewarded();
        onUnlocked();
        remaining = GetRemoteAdsCount();
    }
    CustomRewardAdsSaveData::Ins()->SetCount(remoteConfigKey, remaining);
    // The label reads the saved count, so this has to follow SetCount.
    UpdateCurrentCountText();
}

int UICustomRewardAds::GetRemoteAdsCount() const {
    return zelto::RemoteConfig::GetInt(remoteConfigKey, DefaultAdsCount);
}

int UICustomRewardAds::AdsLeft() const {
    return CustomRewardAdsSaveData::Ins()->GetCount(remoteConfigKey, GetRemoteAdsCount());
}

void UICustomRewardAds::UpdateCurrentCountText() {
    if (currentCountText) currentCountText->SetText(std::to_string(AdsLeft()));
}
