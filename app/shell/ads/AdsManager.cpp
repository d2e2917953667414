/*
 * Hides a row of ad slots and then shows the chosen one, and decides which placements may have an
 * immersive ad and which rounds bring an interstitial. A placement's number is its index in both
 * rows, so the scene's lists must keep the enum's order. A caller can take the showing pair from
 * GetShowing and later hand it to Restore. The round lists, the immersive rule and the
 * interstitial gap come from the remote config, each with a local fallback.
 */
#include "app/shell/ads/AdsManager.h"

#include "app/shell/common/RemoteConfigDefine.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/core/collections/ListExt.h"
#include "framework/services/net/InternetConnectionWatcher.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

using zelto::RemoteConfig;
using zelto::ads::Ads;

namespace {

// The remote key of one table's rounds and the list used as its fallback, with the rounds parted
// by single spaces.
struct RoundList {
    const char* key;
    const char* fallback;
};

// In the order of the deal game's tables.
constexpr RoundList InterstitialRounds[] = {
    {RemoteConfigDefine::InterAfterRoundFree16, "1 2 3 4"},
    {RemoteConfigDefine::InterAfterRoundAds16, "1 2 3 4"},
    {RemoteConfigDefine::InterAfterRoundIap16, "1 2 3 4"},
    {RemoteConfigDefine::InterAfterRoundFree24, "1 2 3 4 5 6 7"},
    {RemoteConfigDefine::InterAfterRoundAds24, "1 2 3 4 5 6 7"},
    {RemoteConfigDefine::InterAfterRoundIap24, "1 2 3 4 5 6 7"},
};

// The range check comes before the array is indexed. With the list "1 2 3 4", mode 0 accepts round
// 4 and refuses round 5.
bool IsInterstitialRound(int mode, int gameRound) {
    if (mode < 0 || mode >= Count(InterstitialRounds) || gameRound < 0) return false;
    const auto [key, fallback] = InterstitialRounds[mode];
    return ListExt::Contains(Split(RemoteConfig::GetString(key, fallback), ' '),
                             [&](const std::string& piece) { return ParseInt(piece) == gameRound; });
}

// Unassigned slots are skipped. If the third slot is the first active one, the index 2 becomes
// FollowCase.
AdsManager::Placement FirstShown(const std::vector<Ref<Node>>& row) {
    const auto isShown = [](const Ref<Node>& slot) { return slot && slot->IsActiveSelf(); };
    return static_cast<AdsManager::Placement>(ListExt::IndexOf(row, isShown));
}

} // namespace

REGISTER_CLASS(AdsManager);

Ref<AdsManager> AdsManager::Ins() {
    static Ref<AdsManager> instance;
    if (!instance) instance = World::Find<AdsManager>();
    return instance;
}

AdsManager::Showing AdsManager::GetShowing() const {
    return {FirstShown(nativeAds), FirstShown(immersiveAds)};
}

void AdsManager::Restore(Showing showing) {
    ShowNative(showing.native);
    ShowImmersive(showing.immersive);
}

// The always-off list wins over the remote rule. Rule 0 then allows the placement and 2 refuses
// it; another value, such as the fallback 1, refuses just the placements on the reducing list.
bool AdsManager::GetStatusShowImmersiveAds(Placement placement) const {
    if (ListExt::Contains(lstImmersiveAdsAlwaysTurnOff, placement)) return false;
    constexpr int ShowAll = 0;
    constexpr int ShowNone = 2;
    const int rule = RemoteConfig::GetInt("reduce_immersive_ads", 1);
    return rule == ShowAll || (rule != ShowNone && !CheckReduceImmersiveAds(placement));
}

bool AdsManager::CheckReduceImmersiveAds(Placement placement) const {
    return ListExt::Contains(lstReducingImmersiveAds, placement);
}

void AdsManager::CheckShowSpecificInterstitial(int mode, int gameRound, Callback<bool> onShowDone) {
    if (!IsInterstitialRound(mode, gameRound)) return onShowDone(false);
    Log::Info("[AdsManager] ShowSpecificInterstitial, round: {}", gameRound);
    Ads::ShowInterstitial(std::move(onShowDone));
}

void AdsManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("nativeAds", nativeAds);
    f.Optional("immersiveAds", immersiveAds);
    f.Optional("lstReducingImmersiveAds", lstReducingImmersiveAds);
    f.Optional("lstImmersiveAdsAlwaysTurnOff", lstImmersiveAdsAlwaysTurnOff);
    // Required, as the connection handlers use it without a check.
    f.Required("immersiveAdsGroup", immersiveAdsGroup);
}

// The connection switches the group and not the single slots, whose own flags are what GetShowing
// reads.
void AdsManager::OnCreate() {
    zelto::InternetConnectionWatcher::onNoConnection.Add(this, [this] { immersiveAdsGroup->SetActive(false); });
    zelto::InternetConnectionWatcher::onHaveConnection.Add(this, [this] { immersiveAdsGroup->SetActive(true); });
}

void AdsManager::OnStart() {
    StartRoutine(this, SetInterstitialGap());
}

Routine AdsManager::SetInterstitialGap() {
    co_await Until(Ads::Initialized);
    Ads::interstitialConfig.showTimeGap = RemoteConfig::GetInt(RemoteConfigDefine::InterstitialAdsShowGap, 45);
}

// The chosen slot is hidden with the rest, so showing it again turns it off for the length of the
// delay. The delayed step holds the node itself and needs neither the row nor the index later.
void AdsManager::ShowOnly(const Row& row, Placement slot, float delay) {
    for (const Ref<Node>& each : row) {
        if (each) each->SetActive(false);
    }
    if (const Ref<Node> shown = SlotOf(row, slot)) Tween::Delay(this, delay, [shown] { shown->SetActive(true); });
}

Ref<Node> AdsManager::SlotOf(const Row& row, Placement slot) {
    // None is -1, which turns into the largest size_t and fails the range check just as a slot
    // past the row's end does.
    const auto index = static_cast<size_t>(slot);
    return index < row.size() ? row[index] : nullptr;
}
