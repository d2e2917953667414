// Starts the main library's native-ad plug-in, and takes its messages, from any thread, to the main one.
#pragma once

#include "framework/ads/config/AdsSettings.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto::ads {

class NativeAppLovin : public SingletonMono<NativeAppLovin> {
public:
    void Initialize(const NativeAdsConfig& nativeConfig);

    void Describe(Fields& f) override;

private:
    void OnStart() override;

    void OnNativeAdLoaded(const std::string& key);
    void OnNativeLoadedAdFailed(const std::string& content);
    // "UNIT|NETWORK|DOLLARS"
    void OnNativeAdPaid(const std::string& content);
};

} // namespace zelto::ads
