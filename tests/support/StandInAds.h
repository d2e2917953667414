// Lets a test run with the ads facade over the local stand-in network, serving the listed formats.
#pragma once

#include "framework/ads/Ads.h"
#include "framework/ads/InstallAds.h"
#include "framework/core/definitions/config/ThirdPartyConfig.h"
#include "platform/device/Device.h"
#include "tests/support/Harness.h"

inline void StartStandInAds(std::initializer_list<std::string_view> formats) {
    std::string config = "networks: [{id: APPLOVIN, enabled: true}]\nandroid: {formats: [";
    for (const std::string_view format : formats) {
        config += "{type: " + std::string(format) +
                  ", displays: [{networkId: APPLOVIN, placement: " + std::string(format) + "}]},";
    }
    zelto::ThirdPartyConfig::Ins()->adsConfig.authored = Yaml(config + "]}");
    platform::Device::Current().memoryMb = 8192;
    zelto::ads::InstallAds();
    zelto::ads::Ads::Init();
    // Long enough for every format to load.
    RunSeconds(7);
}
