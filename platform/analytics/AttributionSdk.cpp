/*
 * Plays the attribution service on this machine: what would be sent goes to the analytics file,
 * and what would be received comes from the settings. Start records the launch and posts Answer to
 * the main thread, which raises the conversion data first and the deep link second. Two
 * preferences keep the install's id and the fact that it has been launched.
 */
#include "platform/analytics/AttributionSdk.h"

#include "engine/core/async/MainThread.h"
#include "engine/core/time/Calendar.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace platform::AttributionSdk {
namespace {

constexpr std::string_view Service = "attribution";
constexpr const char* IdKey = "standIns.attribution.id";
constexpr const char* LaunchedKey = "standIns.attribution.launched";

void Answer(bool isFirstLaunch) {
    Value::Map conversion = Settings::Section("standIns.attribution.conversion");
    // A status from the settings is kept, but is_first_launch is overwritten whatever they say.
    conversion.TryAdd("af_status", "Organic");
    conversion["is_first_launch"] = isFirstLaunch;
    onConversionData(conversion);

    const Value::Map deferred = isFirstLaunch ? Settings::Section("standIns.attribution.deferredLink") : Value::Map{};
    // The link that started the app goes before a deferred one, so a first launch with both
    // reports only the former. On later launches the deferred data is empty, which gives NotFound
    // when there is no launch link either.
    if (!LaunchAddress().empty()) {
        onDeepLink({LinkStatus::Found, false, {{"link", LaunchAddress()}}});
    } else {
        onDeepLink({deferred.empty() ? LinkStatus::NotFound : LinkStatus::Found, !deferred.empty(), deferred});
    }
}

} // namespace

void Start(const Setup& setup) {
    RecordAnalytics(Service, "start", {{"customer_user_id", setup.customerUserId}, {"debug", setup.debug}});
    // Has to be read before the key is set. The result travels with the posted call, because by
    // then the key exists and would always mean a later launch.
    const bool isFirstLaunch = !Preferences::HasKey(LaunchedKey);
    Preferences::SetInt(LaunchedKey, 1);
    MainThread::Post({App, [isFirstLaunch] { Answer(isFirstLaunch); }});
}

std::string Id() {
    // The id is made from the clock on the first request and read from the preferences ever after,
    // so it stays the same between runs.
    if (!Preferences::HasKey(IdKey)) {
        Preferences::SetString(IdKey, std::to_string(Calendar::UtcNow().UnixMilliseconds()) + "-local");
    }
    return Preferences::GetString(IdKey);
}

void SendEvent(const std::string& name, const Value::Map& values) {
    RecordAnalytics(Service, name, values);
}

void LogAdRevenue(const AdRevenue& revenue, const Value::Map& extras) {
    RecordAnalytics(Service, "ad_revenue",
                    {{"monetization_network", revenue.monetizationNetwork},
                     {"mediation_network", revenue.mediationNetwork},
                     {"currency", revenue.currency},
                     {"revenue", revenue.revenue},
                     {"extras", extras}});
}

void SetAdditionalData(const Value::Map& data) {
    RecordAnalytics(Service, "set_additional_data", data);
}

// Only the fact that a token was set is recorded, not the token.
void UpdateServerUninstallToken(const std::string&) {
    RecordAnalytics(Service, "set_uninstall_token");
}

std::string LaunchAddress() {
    return Settings::Text("link");
}

} // namespace platform::AttributionSdk
