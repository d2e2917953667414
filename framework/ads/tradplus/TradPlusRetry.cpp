/*
 * Spaces out load attempts, and ignores a new request while one is waiting.
 */
#include "framework/ads/tradplus/TradPlusRetry.h"

#include <array>

#include "framework/ads/Ads.h"

namespace zelto::ads {
namespace {

constexpr std::array<float, 4> Delays{10, 30, 60, 120};

} // namespace

void TradPlusRetry::Schedule(Callback<> load) {
    if (std::exchange(pending, true)) return;
    const auto retry = [this, load] {
        pending = false;
        load();
    };
    // Failures in a row wait 10, 30, 60, then 120 each time until Reset.
    Ads::CallDelay(Delays[std::min(failures++, Delays.size() - 1)], {this, retry});
}

} // namespace zelto::ads
