/*
 * Checks the cloud's dependencies, then sets up analytics, announces readiness and starts
 * messaging, in that order. The check runs as a task, and its result comes back through
 * MainThreadDispatcher to OnInitialized, which raises one of the two start-up events. The consent
 * flags wait in a file-wide variable until a successful start-up hands them to analytics.
 */
#include "framework/services/firebase/FirebaseManager.h"

#include <mutex>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "platform/analytics/AttributionSdk.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/Messaging.h"

namespace zelto {
namespace {

using namespace platform;

constexpr const char* Store = "gplay";
constexpr int SessionTimeoutMinutes = 30;

CloudAnalytics::Consent consent;

void SetAnalyticsDefaults() {
    // Consent goes in before collection is switched on, so that nothing is collected ahead of the
    // player's choice.
    CloudAnalytics::SetConsent(consent);
    CloudAnalytics::SetUserProperty("allow_personalized_ads", consent.adPersonalization ? "True" : "False");
    CloudAnalytics::EnableCollection();
    CloudAnalytics::SetUserProperty("store", Store);
    CloudAnalytics::SetSessionTimeout(SessionTimeoutMinutes);
}

Task<> CheckDependencies() {
    const DependencyStatus status = co_await Cloud::CheckAndFixDependencies();
    MainThreadDispatcher::Enqueue({App, [status] { FirebaseManager::OnInitialized(status); }});
}

void OnTokenReceived(const std::string& token) {
    // The token itself is kept out of the log.
    Log::Info("A messaging registration token was received");
    AttributionSdk::UpdateServerUninstallToken(token);
}

void InitializeMessaging() {
    // Listened to once: a second start-up would hand each token to attribution twice.
    static std::once_flag listening;
    std::call_once(listening, [] { Messaging::onTokenReceived.Add(App, OnTokenReceived); });
    Messaging::Subscribe("generic");
    Messaging::RequestPermission();
}

Task<> LogInstallationToken() {
    co_await Cloud::GetInstallationToken();
    Log::Info("The installation token is available");
}

} // namespace

void FirebaseManager::Init() {
    CheckDependencies();
}

void FirebaseManager::OnInitialized(DependencyStatus status) {
    initialized = status == DependencyStatus::Available;
    if (!initialized) {
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
        // No fetch will follow a failed start-up. Set before the event, so that a listener who
        // asks already sees that there is nothing to wait for.
        isRemoteConfigSettled = true;
        return onInitializeFailed();
    }
    // Comes before the event, so what listeners send to analytics already falls under these
    // settings.
    SetAnalyticsDefaults();
    onInitialized();
    InitializeMessaging();
    // The token is requested for the log line alone, so a failure has no effect on the start-up.
    if (Log::IsInfoEnabled()) LogInstallationToken().IgnoreFailure();
}

void FirebaseManager::UpdateConsentStatus(bool analyticStorage, bool adStorage, bool adUserData,
                                          bool adPersonalization) {
    consent = {analyticStorage, adStorage, adUserData, adPersonalization};
}

} // namespace zelto
