/*
 * Announces the platform's start and answers share requests with an error.
 */
#include "framework/store/missions/TikTok.h"

#include <utility>

#include "framework/ads/inactive/TikTokAds.h"

void TikTok::Initialize() {
    initialized = true;
    zelto::ads::TikTokAds::platformStarted.Complete();
    onInitialized();
}

namespace zelto {

void TikTokDirectMessage::Share(Text, Text, Text, const Callback<Text>& onFinished) {
    onFinished(isSharing ? "request_in_progress" : "api_not_supported:shareAppMessage");
}

void TikTokDirectMessage::OnShareFinished(Text error) {
    // The flag and the callback are cleared before the call, so a repeated reply is ignored.
    if (std::exchange(isSharing, false)) std::exchange(finished, {})(error);
}

} // namespace zelto
