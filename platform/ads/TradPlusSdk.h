// The second mediation library, which reports in loose maps. The local ad network stands behind it.
#pragma once

#include "engine/core/Value.h"
#include "platform/ads/BannerAds.h"
#include "platform/ads/FullScreenAds.h"

namespace platform {

// Each event has the ad unit, then a map about the ad or, for a failure, about the error.
struct TradPlusEvents : Object {
    using MapEvent = Event<const std::string&, const Value&>;

    explicit TradPlusEvents(AdSource& source);

    MapEvent onLoaded, onLoadFailed, onImpression, onShowFailed, onClicked, onReward, onClosed;
};

template <class Source>
class TradPlusFormat : public TradPlusEvents {
public:
    explicit TradPlusFormat(Source& source) : TradPlusEvents(source), source(source) {}

    void Load(const std::string& adUnit, Value::Map extra) {
        lastExtra = std::move(extra);
        source.Load(adUnit);
    }

    Source& source;
    Value lastExtra;
};

// The banner is shown the first time with ShowBannerAd and brought back afterwards with DisplayBanner.
class TradPlusBannerFormat : public TradPlusFormat<BannerAds> {
public:
    using TradPlusFormat::TradPlusFormat;

    void ShowBannerAd(const std::string& adUnit, const std::string& sceneId) { source.Show(); }
    void DisplayBanner(const std::string& adUnit) { source.Show(); }
};

class TradPlusSdk : public Object {
    BannerAds localBanner;
    FullScreenAds localInterstitial{FullScreenAds::Format::Interstitial};
    FullScreenAds localRewardVideo{FullScreenAds::Format::Rewarded};

public:
    static constexpr float BannerHeight = 50; // in density-independent points

    static TradPlusSdk& Ins();

    // Answers with onInitFinish: false when the setting "ads.failStart" is on.
    void InitSDK(std::string appId);
    // Whether the unit's ad pays more than that eCPM. Answers "true" or "false" during the call, unless it is silent.
    void IsTPWString(double price, const std::string& adUnit);

    Event<bool> onInitFinish;
    Event<const std::string&> onIsTPWStringResult;

    TradPlusBannerFormat banner{localBanner};
    TradPlusFormat<FullScreenAds> interstitial{localInterstitial};
    TradPlusFormat<FullScreenAds> rewardVideo{localRewardVideo};

    std::optional<std::string> startedAppId;
    bool gdprDataCollection = false;
    bool ccpaDoNotSell = false;
    bool coppaIsAgeRestrictedUser = false;
};

} // namespace platform
