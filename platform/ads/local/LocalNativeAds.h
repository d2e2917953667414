// Stands in for the native-ad plug-in: one ad of each size, laid over the game where it is asked for.
#pragma once

#include <array>

#include "engine/core/Value.h"
#include "platform/ads/AdSource.h"

namespace platform {

class TestAdView;

// Each method takes the argument list of the plug-in's method of that name.
class LocalNativeAds : public Object {
public:
    void Init(const Value& arguments);
    void InitNativeAds(const Value& arguments);
    bool IsNativeAdsReady(const Value& arguments);
    void ShowNativeAds(const Value& arguments);
    void HideNativeAds(const Value& arguments);

private:
    struct Slot {
        const char* layout;
        std::string adUnit;
        bool isReady = false;
        Ref<TestAdView> view;
    };

    Slot& SlotOf(const Value& size) { return slots.at(static_cast<size_t>(size.AsInt())); }
    void Load(int size);
    void RunImpression(const Slot& slot, Ref<TestAdView> view);

    std::array<Slot, 2> slots{Slot{"platform/ads/native-small"}, Slot{"platform/ads/native-medium"}};
    float refreshSeconds = 0; // 0 for never
};

} // namespace platform
