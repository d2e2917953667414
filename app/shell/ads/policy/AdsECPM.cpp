/*
 * Keeps a running count and revenue of loaded ads for each format, and derives from them a price
 * per thousand and a price band. While enabled, a tracker listens to its format's loaded event,
 * and OnAdStateChanged filters each report and updates the stats. The subclasses differ only in
 * the Rules they return, so the shared methods read everything through GetRules.
 */
#include "app/shell/ads/policy/AdsECPM.h"

#include <algorithm>
#include <array>

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"
#include "framework/ads/networks/AdsValue.h"

using zelto::ads::Ads;

// What sets one format apart from another. `onLoaded` is a reference, so trackers subscribe to the
// event itself, and `formats` must be in lower case, as reports are lowered before the comparison.
struct AdsECPM::Rules {
    Ads::AdsLoadedEvent& onLoaded;
    std::vector<std::string> formats;
    UserStat<int> count;
    UserStat<float> revenue;
    // Must ascend, because the band is found by binary search.
    std::array<float, 4> bandLimits{60, 100, 140, 180};
    // So many of the first ads are counted without their revenue.
    int impressionThreshold = 0;
};

REGISTER_CLASS(BannerAdsECPM);
REGISTER_CLASS(InterstitialAdsECPM);
REGISTER_CLASS(RewardAdsECPM);
REGISTER_CLASS(AdsECPMManager);

// Built on the first call and then shared by all instances. Banners have their own, much lower
// bands, and their first four ads bring no revenue.
const AdsECPM::Rules& BannerAdsECPM::GetRules() const {
    static const Rules rules{.onLoaded = Ads::onBannerAdLoaded,
                             .formats = {"banner"},
                             .count = UserProperty::BannerImpressionCount,
                             .revenue = UserProperty::BannerImpresstionRev,
                             .bandLimits = {1.5f, 2.5f, 3.5f, 4.5f},
                             .impressionThreshold = 4};
    return rules;
}

// Keeps the default bands and a threshold of 0, so revenue counts from the first ad.
const AdsECPM::Rules& InterstitialAdsECPM::GetRules() const {
    static const Rules rules{.onLoaded = Ads::onInterAdLoaded,
                             .formats = {"interstitial"},
                             .count = UserProperty::InterstitialImpressionCount,
                             .revenue = UserProperty::InterstitialImpressionRev};
    return rules;
}

const AdsECPM::Rules& RewardAdsECPM::GetRules() const {
    static const Rules rules{.onLoaded = Ads::onRewardedAdLoaded,
                             .formats = {"reward", "rewarded_video"},
                             .count = UserProperty::RewardImpressionCount,
                             .revenue = UserProperty::RewardImpressionRev};
    return rules;
}

// A banner count of 14 leaves 10 that count, so a revenue of 0.02 gives a price of 2. Until an ad
// counts, the result is 0, which also avoids dividing by zero.
float AdsECPM::CalculateECPMValue() const {
    return GetImpressionCount() > 0 ? GetTotalRevenue() * 1000 / GetImpressionCount() : 0;
}

int AdsECPM::DeterminateECPMGroup() const {
    const auto& limits = GetRules().bandLimits;
    // Finds the first limit above the price, so a price equal to a limit belongs to the higher
    // band. For banners, 2 gives band 1, 2.5 gives band 2, and 4.5 or more gives band 4.
    return static_cast<int>(std::ranges::upper_bound(limits, CalculateECPMValue()) - limits.begin());
}

float AdsECPM::GetTotalRevenue() const {
    return GetRules().revenue();
}

// Negative while the count is below the threshold: one stored banner gives -3.
float AdsECPM::GetImpressionCount() const {
    return static_cast<float>(GetRules().count() - GetRules().impressionThreshold);
}

void AdsECPM::AddValueImpressionCount(int count) const {
    GetRules().count.Set(GetRules().count() + count);
}

void AdsECPM::AddValueImpressionRevenue(float revenue) const {
    GetRules().revenue.Set(GetRules().revenue() + revenue);
}

// An ad without a revenue value still counts, with revenue 0. A report without info is dropped.
void AdsECPM::OnEnable() {
    GetRules().onLoaded.Add(this, [this](const std::string&, const zelto::ads::AdsInfo* info) {
        if (info) OnAdStateChanged(info->adFormat, static_cast<float>(info->revenue.value_or(0)), "AdsLoaded");
    });
}

void AdsECPM::OnDisable() {
    GetRules().onLoaded.Remove(this);
}

void AdsECPM::OnAdStateChanged(const std::string& format, float revenue, std::string_view context) {
    const Rules& rules = GetRules();
    if (std::ranges::count(rules.formats, ToLower(format)) == 0) return;
    Log::Info("[AdsECPM] -------------------------------------------------------");
    Log::Info("[AdsECPM] <color=green> Context: {} AdFormat: {}, Revenue: {} </color>", context, format, revenue);

    // The count goes up before the comparison, so it includes this ad: the fourth banner gives 4,
    // which is not above 4, and its revenue is left out. The fifth is the first to add revenue, in
    // step with GetImpressionCount.
    AddValueImpressionCount(1);
    if (rules.count() > rules.impressionThreshold) return AddValueImpressionRevenue(revenue);
    Log::Info("[AdsECPM] Breaking code with not invaliding condition");
}

// Lists banner, reward, interstitial in that order, but a missing tracker is skipped and moves the
// later ones up, so an index does not identify a format.
void AdsECPMManager::OnCreate() {
    const Ref<AdsECPM> own[] = {Get<BannerAdsECPM>(), Get<RewardAdsECPM>(), Get<InterstitialAdsECPM>()};
    for (const Ref<AdsECPM>& tracker : own) {
        if (tracker) trackers.push_back(tracker);
    }
}
