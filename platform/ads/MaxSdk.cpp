/*
 * Holds the one MaxSdk, made on the first call to Ins, and reports its start through an event.
 */
#include "platform/ads/MaxSdk.h"

#include "engine/core/Log.h"
#include "platform/ads/local/AdScript.h"

namespace platform {

MaxSdk& MaxSdk::Ins() {
    static MaxSdk sdk;
    return sdk;
}

// The answer is deferred, so a listener added just after this call still hears it.
void MaxSdk::InitializeSdk() {
    AnswerLater(this, 0, [this] { onSdkInitialized(); });
}

void MaxSdk::ShowMediationDebugger() const {
    Log::Info("Local ad network: consent {}, do not sell {}, muted {}", hasUserConsent, doNotSell, muted);
    for (const auto& [key, value] : extraParameters) Log::Info("Local ad network: {} = {}", key, value);
}

} // namespace platform
