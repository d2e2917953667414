// What the second library's formats share: its reports on the main thread, for one ad unit only, and load retries.
#pragma once

#include "engine/core/Value.h"
#include "framework/ads/networks/AdsDisplayer.h"
#include "framework/ads/tradplus/TradPlusRetry.h"

namespace platform {
struct TradPlusEvents;
}

namespace zelto::ads {

class TradPlusDisplayer : public AutoHideDisplayer {
public:
    using AutoHideDisplayer::AutoHideDisplayer;

    // Does nothing before Init.
    void Load() final;

protected:
    // Subscribes to what every format reports, and starts loading.
    void Start(platform::TradPlusEvents& events);
    // The handler gets the report's map.
    void Listen(Event<const std::string&, const Value&>& event, std::function<void(const Value&)> handler);

    virtual void RequestAd() = 0;
    virtual void OnImpression() {}

    bool started = false;

private:
    void OnLoaded();
    void OnLoadFailed(const Value& error);

    TradPlusRetry retry;
};

} // namespace zelto::ads
