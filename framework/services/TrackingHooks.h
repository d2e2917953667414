// What the start-up and the cloud services tell analytics, which fills these in.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace zelto {

// How the cloud's own analytics service is to be set up, in this order.
struct CloudAnalyticsSetup {
    // True is granted.
    struct Consent {
        bool analyticsStorage = true;
        bool adStorage = true;
        bool adUserData = true;
        bool adPersonalization = true;
    };

    Consent consent;
    OrderedMap<std::string, std::string> userProperties;
    bool collectionEnabled = true;
    int sessionTimeoutMinutes = 30;
};

struct TrackingHooks {
    static inline Callback<> init;
    // The step's place, from 1.
    static inline Callback<int> onBootStep;
    static inline Callback<> onBootCompleted;
    // The category and the name.
    static inline Callback<const std::string&, const std::string&> onButtonClick;
    static inline Callback<const std::string&, const Value&> setDefaultEventParameter;
    // The name and the parameters.
    static inline Callback<const std::string&, const Value::Map&> sendEvent;

    // Just before FirebaseManager::onInitialized.
    static inline Callback<const CloudAnalyticsSetup&> setUpCloudAnalytics;
    // The messaging token, with which attribution measures uninstalls.
    static inline Callback<const std::string&> updateServerUninstallToken;
};

} // namespace zelto
