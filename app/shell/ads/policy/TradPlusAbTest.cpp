/*
 * Answers the start gate of the second ad network from a remote switch. Register must run before
 * the gate asks, as it installs Decide there.
 */
#include "app/shell/ads/policy/TradPlusAbTest.h"

#include "engine/core/Log.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

using zelto::FirebaseManager;
using zelto::ads::TradPlusStartGate;

void TradPlusAbTest::Register() {
    TradPlusStartGate::Decide = Decide;
}

void TradPlusAbTest::Decide(TradPlusStartGate::Answer start) {
    if (FirebaseManager::IsRemoteConfigFetched()) return start(IsOn());
    FirebaseManager::onRemoteConfigFetchedCompleted.Add(App, [start]() mutable {
        // Emptying the captured callback on first use means that a repeated event cannot answer
        // twice.
        if (const auto unanswered = std::exchange(start, nullptr)) unanswered(IsOn());
    });
}

bool TradPlusAbTest::IsOn() {
    constexpr const char* Key = "tradplus_enabled";
    // The default is false, so without a remote value the network stays off.
    const bool on = zelto::RemoteConfig::GetBool(Key, false);
    Log::Info("[TradPlus] {} for this user (Remote Config {} = {})", on ? "on" : "off", Key, on ? "True" : "False");
    return on;
}
