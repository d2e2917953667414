/*
 * Turns the library's reports into the displayer's callbacks and keeps loading going. Start
 * subscribes and makes the first request; from then on a loaded ad resets the retry, and a failed
 * load schedules another Load through it.
 */
#include "framework/ads/tradplus/TradPlusDisplayer.h"

#include "engine/core/text/Strings.h"
#include "framework/ads/tradplus/TradPlusAds.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "platform/ads/TradPlusSdk.h"

namespace zelto::ads {
namespace {

// The keys differ from one ad source to the next.
platform::AdError ReadError(const Value& map) {
    platform::AdError error;
    for (const auto& [name, value] : map.Members()) {
        const std::string key = ToLower(name);
        // Any key that contains the word will do, so "errorCode" and "error_code" both give the
        // code. Of several matches the last one read wins, and a code that doesn't parse becomes
        // 0.
        if (Contains(key, "code")) {
            error.code = ParseInt(value.ToString()).value_or(0);
        } else if (Contains(key, "msg") || Contains(key, "message")) {
            error.message = value.ToString();
        }
    }
    return error;
}

} // namespace

void TradPlusDisplayer::Start(platform::TradPlusEvents& events) {
    // Must come before the Load below, which does nothing while this is false. The listeners are
    // added first so that they are in place for the first load's reports.
    started = true;
    Listen(events.onLoaded, [this](const Value&) { OnLoaded(); });
    Listen(events.onLoadFailed, [this](const Value& error) { OnLoadFailed(error); });
    Listen(events.onClicked, [this](const Value&) { onAdsClicked(); });
    Listen(events.onImpression, [this](const Value& adInfo) {
        OnImpression();
        TradPlusAds::TrackImpression(type, Placement(), adInfo);
    });
    Load();
}

void TradPlusDisplayer::Listen(Event<const std::string&, const Value&>& event,
                               std::function<void(const Value&)> handler) {
    // The unit is compared at once, but the handler is queued, so it holds its own capture of the
    // map.
    event.Add(this, [self = Owner(this), ownUnit = Placement(), handler](const std::string& adUnit, const Value& map) {
        if (adUnit == ownUnit) MainThreadDispatcher::Enqueue({self, [handler, map] { handler(map); }});
    });
}

void TradPlusDisplayer::Load() {
    if (started) RequestAd();
}

void TradPlusDisplayer::OnLoaded() {
    isAdReady = true;
    retry.Reset();
    onAdsLoaded(nullptr);
}

void TradPlusDisplayer::OnLoadFailed(const Value& map) {
    isAdReady = false;
    const platform::AdError error = ReadError(map);
    onAdsLoadFailed(error.code, error.message);
    retry.Schedule({this, &TradPlusDisplayer::Load});
}

} // namespace zelto::ads
