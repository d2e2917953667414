// One analytics event, and the base of the adapters that take it to a destination.
#pragma once

#include <optional>
#include <string>

#include "engine/content/Record.h"
#include "engine/core/Value.h"

namespace zelto::tracking {

// In the order of the ads floor's AdsType.
enum class AdFormat : uint8_t { BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN };
enum class AdsAction { None, Loaded, LoadFailed, Show, RewardReceived, Click, Canceled, NoFill };

struct TrackingAdsEvent {
    AdFormat adsType;
    AdsAction action;
    std::string adsNetwork;
    std::string placement;
};

struct TrackingEvent {
    // "<name> (key,value)|(key,value)|"
    std::string ToString() const;

    std::string name;
    // Never holds a null once it has been sent.
    Value::Map contents;
    std::optional<int> value;
    // Present on the events of an ad.
    std::optional<TrackingAdsEvent> ads;
};

// A parameter as the vendors that take only text get it: a flag is "True" or "False".
std::string ParameterText(const Value& parameter);

// Registered classes of this namespace are what the configuration can name.
class TrackingVendor : public Record {
public:
    virtual void Init() {}
    virtual void OnEvent(const TrackingEvent& trackingEvent) {}
    virtual void OnAppQuit() {}
    virtual void OnUserLogin(const std::string& authId) {}
    virtual void OnSetUserProperty(const std::string& key, const std::string& value) {}

    int id = 0;
};

} // namespace zelto::tracking
