// Reports what the ad holder does to analytics, on the main thread.
#pragma once

#include <functional>

#include "platform/ads/immersive/NativeAdHolder.h"

struct ImmersiveAdsTracking {
    static void Send(std::string eventName, std::string placement, const Value::Map& extras = {});

    // The ad row's variant; empty while it is undecided.
    static inline std::function<std::string()> arm;
};

class ImmersiveAdsEvent : public Component {
public:
    void Subscribe(platform::NativeAdHolder& source);
    void Unsubscribe(platform::NativeAdHolder& source);

private:
    void Report(const char* eventName, Value::Map extras = {});

    Ref<platform::NativeAdHolder> holder;
};
