#include "framework/services/firebase/FirebaseManager.h"

#include <mutex>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "framework/services/TrackingHooks.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/Messaging.h"

namespace zelto {
namespace {

using namespace platform;

constexpr const char* Store = "gplay";

CloudAnalyticsSetup::Consent consent;

void SetAnalyticsDefaults() {
    const char* allowsPersonalisedAds = consent.adPersonalization ? "True" : "False";
    TrackingHooks::setUpCloudAnalytics(
        {consent, {{"allow_personalized_ads", allowsPersonalisedAds}, {"store", Store}}});
}

Task<> CheckDependencies() {
    const DependencyStatus status = co_await Cloud::CheckAndFixDependencies();
    MainThreadDispatcher::Enqueue({App, [status] { FirebaseManager::OnInitialized(status); }});
}

void OnTokenReceived(const std::string& token) {
    Log::Info("A messaging registration token was received");
    TrackingHooks::updateServerUninstallToken(token);
}

void InitializeMessaging() {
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
        return onInitializeFailed();
    }
    SetAnalyticsDefaults();
    onInitialized();
    InitializeMessaging();
    if (Log::IsInfoEnabled()) LogInstallationToken().IgnoreFailure();
}

void FirebaseManager::UpdateConsentStatus(bool analyticStorage, bool adStorage, bool adUserData,
                                          bool adPersonalization) {
    consent = {analyticStorage, adStorage, adUserData, adPersonalization};
}

} // namespace zelto
