/*
 * Starts the attribution SDK and stands between it and the rest of the game. Init subscribes to
 * the SDK's callbacks, starts it, announces the start and then deals with the link that may have
 * launched the app. Conversion data goes on to AttributionTracking, deep links come out through
 * onDeepLinkResolved or onDeepLinkEmpty, and other notices are just logged. Ad revenue takes a
 * separate path, opened by ForwardAdRevenue, from TrackingManager's events to the SDK.
 */
#include "framework/services/attribution/AppsFlyerTracking.h"

#include "engine/core/Log.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/attribution/AttributionTracking.h"
#include "framework/services/attribution/LinkQuery.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/CloudAnalytics.h"

namespace zelto::tracking {
namespace {

namespace Sdk = platform::AttributionSdk;

void LogSdkLine(std::string_view method, std::string_view text) {
    Log::Info("[AppsFlyer] {} {}", method, platform::MaskTokens(text));
}

void OnConversionDataSuccess(const Value& conversionData) {
    LogSdkLine("didReceiveConversionData", conversionData.ToJson());
    AttributionTracking::OnConversionData(conversionData);
}

void LogNotices() {
    const std::pair<Sdk::Notice*, const char*> notices[] = {
        {&Sdk::onConversionDataFail, "didReceiveConversionDataWithError"},
        {&Sdk::onAppOpenAttribution, "onAppOpenAttribution"},
        {&Sdk::onAppOpenAttributionFailure, "onAppOpenAttributionFailure"},
        {&Sdk::onInviteLinkGenerated, "onInviteLinkGenerated"},
        {&Sdk::onInviteLinkGeneratedFailure, "onInviteLinkGeneratedFailure"},
        {&Sdk::onOpenStoreLinkGenerated, "onOpenStoreLinkGenerated"},
    };
    for (const auto& [notice, method] : notices) {
        // Copies the pointer to the literal, which outlives this function; a reference into the
        // local array would dangle by the time a notice arrives.
        notice->Add(App, [name = method](const std::string& text) { LogSdkLine(name, text); });
    }
    // The purchase connector's results are plain lines, their purchase tokens masked as the SDK's lines are.
    const std::pair<Sdk::Notice*, const char*> purchaseResults[] = {
        {&Sdk::didReceivePurchaseRevenueValidationInfo, "didReceivePurchaseRevenueValidationInfo"},
        {&Sdk::didReceivePurchaseRevenueError, "didReceivePurchaseRevenueError"},
    };
    for (const auto& [notice, method] : purchaseResults) {
        notice->Add(App,
                    [name = method](const std::string& text) { Log::Info("{} {}", name, platform::MaskTokens(text)); });
    }
}

void OnDeepLink(const Sdk::DeepLink& link) {
    if (link.status != Sdk::LinkStatus::Found) {
        LogSdkLine("OnDeepLink", link.status == Sdk::LinkStatus::NotFound ? "Deep link not found" : "Deep link error");
        // Raised for an error as well as for a link not found, so listeners can't tell the two
        // apart.
        AppsFlyerTracking::onDeepLinkEmpty();
    } else if (link.isDeferred) {
        LogSdkLine("OnDeepLink", "This is a deferred deep link: " + Value(link.data).ToJson());
        // The false marks a deferred link, where ProcessDirectDeepLink passes true for a direct
        // one.
        AppsFlyerTracking::onDeepLinkResolved(link.data, false);
    } else {
        // It also arrives as the launch address, and is handled there.
        LogSdkLine("OnDeepLink", "This is a direct deep link: " + Value(link.data).ToJson());
    }
}

void ProcessDirectDeepLink(const std::string& link) {
    LogSdkLine("ProcessDirectDeepLink", link);
    AppsFlyerTracking::onDeepLinkResolved(LinkQuery::ParseQueryString(link), true);
}

void RegisterDirectDeepLink() {
    Sdk::onLinkActivated.Add(App, ProcessDirectDeepLink);
    // A link that launched the app came before the handler was added, so it is read from the
    // launch address, while later ones arrive through onLinkActivated.
    if (!Sdk::LaunchAddress().empty()) ProcessDirectDeepLink(Sdk::LaunchAddress());
}

// The instance id is required and the session id is optional. If the first can't be had, nothing
// is set; if just the second fails, the instance id is still sent alone.
Task<> AttachFirebaseAnalyticsIds() {
    Value::Map ids;
    try {
        ids["app_instance_id"] = co_await platform::CloudAnalytics::AppInstanceId();
    } catch (const std::exception& error) {
        Log::Warning("AppsFlyer additional data skipped: {}", error.what());
        co_return;
    }
    try {
        const int64_t session = co_await platform::CloudAnalytics::SessionId();
        ids["ga_session_id"] = std::to_string(session);
    } catch (const std::exception& error) {
        Log::Warning("AppsFlyer ga_session_id unavailable: {}", error.what());
    }
    Sdk::SetAdditionalData(ids);
}

// Returns what it logged, so that OnAdRevenueAdmob can pass the same record to its listeners.
Sdk::AdRevenue LogRevenue(const Impression& impression, const std::string& mediationNetwork) {
    const Sdk::AdRevenue revenue{impression.adsSource, mediationNetwork, impression.currency, impression.value};
    Sdk::LogAdRevenue(revenue, {{"placement", impression.adFormat}});
    return revenue;
}

void OnMediatedRevenue(const Impression& impression) {
    static const OrderedMap<std::string, std::string> mediations{
        {"AppLovin", "ApplovinMax"}, {"ironSource", "IronSource"}, {"TradPlus", "Tradplus"}};
    // The table holds the SDK's spellings, so "AppLovin" is logged as "ApplovinMax". Revenue from
    // a network that isn't listed is not logged.
    if (const std::string* mediation = mediations.Find(impression.adNetwork)) LogRevenue(impression, *mediation);
}

void OnAdRevenueAdmob(const Impression& impression) {
    AppsFlyerTracking::onTrackRevenue(LogRevenue(impression, "GoogleAdMob"), impression.adFormat);
}

} // namespace

void AppsFlyerTracking::Init() {
    const std::string& appToken = TrackingConfig::Ins().appFlyerConfig.androidKey;
    // Returns before any handler is added. As onStarted is never raised here,
    // AppFlyerTrackingVendor goes on queueing its events.
    if (appToken.empty()) return Log::Error("AppToken of AppsFlyer is empty!!");
    try {
        // The handlers are in place before Start, so that a callback arriving during the start
        // isn't missed.
        Sdk::onConversionData.Add(App, OnConversionDataSuccess);
        Sdk::onDeepLink.Add(App, OnDeepLink);
        LogNotices();
        // The last chance for listeners to act before the SDK starts.
        onPreStart();
        Sdk::Start({.developerKey = appToken,
                    .appId = GlobalConfig::Ins()->iosAppId,
                    .customerUserId = UserData::UserId(),
                    .collectTcfData = true,
                    .debug = Log::IsInfoEnabled(),
                    .logPurchaseRevenue = true});
        // Has to precede onStarted, whose handlers may send events at once, as FlushPendingEvents
        // does.
        isStarted = true;
        onStarted();
        RegisterDirectDeepLink();
        // Not awaited, so Init returns while the ids are still being fetched. Failures to fetch
        // them are handled inside the task, as the catch below wouldn't see those that come later.
        AttachFirebaseAnalyticsIds();
    } catch (const std::exception& error) {
        Log::Error("AppsFlyer Init failed: {}", error.what());
    }
}

// Init doesn't call this, so revenue reaches the SDK only after a caller has asked for it.
void AppsFlyerTracking::ForwardAdRevenue() {
    TrackingManager::onMediatedRevenue.Add(App, OnMediatedRevenue);
    TrackingManager::onAdmobRevenue.Add(App, OnAdRevenueAdmob);
}

} // namespace zelto::tracking
