/*
 * Puts a second interface over local ad sources: TradPlusEvents listens to a source and passes its
 * reports on with the details turned into a map. Requests and paid revenue are not passed on.
 */
#include "platform/ads/TradPlusSdk.h"

#include "platform/ads/local/AdScript.h"
#include "platform/storage/Settings.h"

namespace platform {
namespace {

Value AsMap(const AdInfo& ad) {
    // The price goes out as text and for a thousand impressions: a revenue of 0.002 becomes 2.
    return Value::Map{{"adSourceName", ad.networkName}, {"ecpm", Value(ad.revenue * ImpressionsPerEcpm).ToString()}};
}

Value AsMap(const AdError& error) {
    return Value::Map{{"errorCode", error.code}, {"errorMsg", error.message}};
}

} // namespace

TradPlusEvents::TradPlusEvents(AdSource& source) {
    const auto relay = [this]<class Detail>(Event<const std::string&, const Detail&>& from, const MapEvent& to) {
        from.Add(this, [&to](const std::string& adUnit, const Detail& detail) { to(adUnit, AsMap(detail)); });
    };
    relay(source.onLoaded, onLoaded);
    relay(source.onLoadFailed, onLoadFailed);
    relay(source.onDisplayed, onImpression);
    relay(source.onDisplayFailed, onShowFailed);
    relay(source.onClicked, onClicked);
    relay(source.onReceivedReward, onReward);
    relay(source.onHidden, onClosed);
}

TradPlusSdk& TradPlusSdk::Ins() {
    static TradPlusSdk sdk;
    return sdk;
}

void TradPlusSdk::InitSDK(std::string appId) {
    startedAppId = std::move(appId);
    localBanner.fixedHeight = BannerHeight;
    // The setting is read when the answer falls due, not when InitSDK is called.
    AnswerLater(this, 0, [this] { onInitFinish(!Settings::Bool("ads.failStart")); });
}

void TradPlusSdk::IsTPWString(double price, const std::string& adUnit) {
    const AdScript script = AdScript::For(adUnit);
    // A revenue of 0.002 makes 2, which beats a price of 1.5 but not one of 2.5.
    if (!script.silent) onIsTPWStringResult(script.revenue * ImpressionsPerEcpm > price ? "true" : "false");
}

} // namespace platform
