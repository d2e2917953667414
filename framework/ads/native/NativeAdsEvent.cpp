/*
 * Splits a failure message on the calling thread and raises the event later on the main one. The
 * pieces are copied into the queued call, so the caller's text needn't outlive this method.
 */
#include "framework/ads/native/NativeAdsEvent.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/core/timing/MainThreadDispatcher.h"

namespace zelto::ads {

void NativeAdsEvent::PostLoadFailure(const std::string& message) {
    const std::vector<std::string> pieces = Split(message, '_');
    if (pieces.size() < 2) return Log::Error("Malformed native ad failure: {}", message);
    MainThreadDispatcher::Enqueue({App, [pieces] { onAdLoadedFailed(pieces[0], pieces[1]); }});
}

} // namespace zelto::ads
