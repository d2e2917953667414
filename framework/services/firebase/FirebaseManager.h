// Brings the cloud services up once a run, and says whether they and their remote values are ready.
#pragma once

#include "engine/core/Event.h"

namespace platform {
enum class DependencyStatus;
}

namespace zelto {

class FirebaseManager {
public:
    // Returns at once. One of the two start-up events follows on a later frame.
    static void Init();
    static void OnInitialized(platform::DependencyStatus status);
    static bool Initialized() { return initialized; }

    // True is granted, as all are until this is called. They take effect at the next start-up.
    static void UpdateConsentStatus(bool analyticStorage, bool adStorage, bool adUserData, bool adPersonalization);

    // Whether the server's values are in force. While not, wait for onRemoteConfigFetchedCompleted.
    static bool IsRemoteConfigFetched() { return isRemoteConfigFetched; }
    // Whether there is nothing more to wait for: a fetch has ended, either way, or the start-up has failed.
    static bool IsRemoteConfigSettled() { return isRemoteConfigSettled; }
    static void NotifyRemoteConfigFetchedCompleted(bool fetched) {
        isRemoteConfigFetched = fetched;
        isRemoteConfigSettled = true;
        onRemoteConfigFetchedCompleted(fetched);
    }

    static inline Event<> onInitialized;
    static inline Event<> onInitializeFailed;
    // Once for each fetch run. False means that this run of the app has only its defaults.
    static inline Event<bool> onRemoteConfigFetchedCompleted;

private:
    static inline bool initialized = false;
    static inline bool isRemoteConfigFetched = false;
    static inline bool isRemoteConfigSettled = false;
};

} // namespace zelto
