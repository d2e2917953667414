// The cloud's analytics service. Its stand-in writes to the analytics file.
#pragma once

#include <string>

#include "engine/core/Value.h"
#include "engine/core/async/Task.h"

namespace platform::CloudAnalytics {

// True is granted.
struct Consent {
    bool analyticsStorage = true;
    bool adStorage = true;
    bool adUserData = true;
    bool adPersonalization = true;
};

void SetConsent(const Consent& consent);
void EnableCollection();
void SetSessionTimeout(int minutes);
void SetUserProperty(const std::string& name, const std::string& value);
void SetUserId(const std::string& id);
void LogEvent(const std::string& name, const Value::Map& parameters);

Task<std::string> AppInstanceId();
// Fails when the player has refused analytics storage.
Task<int64_t> SessionId();

} // namespace platform::CloudAnalytics
