/*
 * Records each call to the cloud's analytics in the analytics file and answers the two queries
 * locally. The queries are coroutines that wait a frame before they answer. SetConsent and
 * SessionId share one flag, so the latest consent decides whether a session id is given out.
 */
#include "platform/analytics/CloudAnalytics.h"

#include "engine/core/time/Calendar.h"
#include "platform/analytics/AnalyticsFile.h"

namespace platform {
namespace {

constexpr std::string_view Service = "cloud";

bool mayStore = true;

} // namespace

void CloudAnalytics::SetConsent(const Consent& consent) {
    mayStore = consent.analyticsStorage;
    RecordAnalytics(Service, "set_consent",
                    {{"analytics_storage", consent.analyticsStorage},
                     {"ad_storage", consent.adStorage},
                     {"ad_user_data", consent.adUserData},
                     {"ad_personalization", consent.adPersonalization}});
}

void CloudAnalytics::EnableCollection() {
    RecordAnalytics(Service, "enable_collection", {});
}

void CloudAnalytics::SetSessionTimeout(int minutes) {
    RecordAnalytics(Service, "set_session_timeout", {{"minutes", minutes}});
}

void CloudAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    RecordAnalytics(Service, "set_user_property", {{name, value}});
}

void CloudAnalytics::SetUserId(const std::string& id) {
    RecordAnalytics(Service, "set_user_id", {{"id", id}});
}

void CloudAnalytics::LogEvent(const std::string& name, const Value::Map& parameters) {
    RecordAnalytics(Service, name, parameters);
}

Task<std::string> CloudAnalytics::AppInstanceId() {
    co_await NextFrame();
    co_return "local-app-instance";
}

Task<int64_t> CloudAnalytics::SessionId() {
    co_await NextFrame();
    // Checked after the wait, so a refusal that arrives during that frame still counts. The
    // exception reaches whoever awaits the task.
    if (!mayStore) throw std::runtime_error("analytics storage is denied");
    // Fixed by the first call that gets past the consent check, then the same until the process
    // ends, even if consent is withdrawn and granted again.
    static const int64_t session = Calendar::UtcNow().UnixSeconds();
    co_return session;
}

} // namespace platform
