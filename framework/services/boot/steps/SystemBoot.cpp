/*
 * Starts tracking, settles the consent and then starts Firebase, whose initialized event starts
 * remote config, ads and push notifications. The consent answer and a time-out race each other,
 * and both end in OnUpdateConsentCompleted, where the first one wins. The step completes without
 * waiting for the Firebase event.
 */
#include "framework/services/boot/steps/SystemBoot.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/boot/BootHooks.h"
#include "framework/services/consent/ConsentInfoUpdator.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/notifications/PushNotification.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/cloud/Cloud.h"

namespace zelto {

REGISTER_CLASS(SystemBoot);

void SystemBoot::Describe(Fields& f) {
    BootStep::Describe(f);
    f.Optional("alreadyInitFirebase", alreadyInitFirebase);
    f.Optional("useCustomConsent", useCustomConsent);
}

void SystemBoot::OnStart() {
    FirebaseManager::onInitialized.Add(this, &SystemBoot::OnFirebaseInitialized);
}

void SystemBoot::OnStep() {
    // Without user authentication in the profile, the id is made here, before tracking starts.
    if (!GlobalConfig::Ins()->AuthenticateUser()) UserData::CreateOfflineUserIdIfNotExists();
    TrackingManager::Init();
    // Once the consent has been handled, a later boot passes through without asking or starting
    // the services again.
    if (CustomRequestConsentInfo() || consentHandled) return Complete();

    ConsentInfoUpdator::onUpdateCompleted.Add(this, &SystemBoot::OnUpdateConsentCompleted);
    // Started before the request, so that an answer that comes at once finds a time-out to stop.
    consentTimeout = StartRoutine(this, TimeOutConsent());
    // A failed request is left to the time-out, which still starts the services.
    RunGuarded(this, [] { ConsentInfoUpdator::Ins()->UpdateConsentInfo(); });
}

Routine SystemBoot::TimeOutConsent() {
    co_await Seconds(ConsentTimeoutSeconds);
    Log::Warning("[SystemBoot] consent update did not report back within {}s - continuing boot with the stored answer",
                 ConsentTimeoutSeconds);
    // Loaded first, because the call below starts the services.
    ConsentInfoUpdator::LoadStoredConsent();
    OnUpdateConsentCompleted();
}

void SystemBoot::OnUpdateConsentCompleted() {
    if (std::exchange(consentHandled, true)) return;
    consentTimeout.Stop();
    ConsentInfoUpdator::onUpdateCompleted.Remove(this);
    // Guarded, so that a failing start of Firebase still lets the step complete.
    RunGuarded(this, [this] { InitFirebase(); });
    Complete();
}

void SystemBoot::InitFirebase() {
    if (alreadyInitFirebase) {
        // With Firebase already initialized elsewhere, its success is reported directly, so the
        // same event still starts the services.
        FirebaseManager::OnInitialized(platform::DependencyStatus::Available);
    } else {
        FirebaseManager::Init();
    }
}

void SystemBoot::OnFirebaseInitialized() {
    // Removed first, so that a repeated event does not start the services twice.
    FirebaseManager::onInitialized.Remove(this);
    RemoteConfig::Init();
    BootHooks::initAds();
    PushNotification::Init();
}

} // namespace zelto
