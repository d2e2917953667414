// One full-screen format of an ad library. The local network serves it, with ads that are screens of our own.
#pragma once

#include <map>
#include <set>

#include "platform/ads/AdSource.h"

namespace platform {

class FullScreenAds : public AdSource {
public:
    enum class Format { Interstitial, Rewarded, AppOpen };

    explicit FullScreenAds(Format format) : format(format) {}

    void Load(const std::string& adUnit);
    bool IsReady(const std::string& adUnit) const { return ready.contains(adUnit); }
    // Spends the loaded ad. Without one, or over another ad, the display fails.
    void Show(const std::string& adUnit);

    // By ad unit, then by key.
    std::map<std::string, std::map<std::string, std::string>> extraParameters;

private:
    void Display(const AdInfo& ad);

    Format format;
    std::map<std::string, AdInfo> ready;
    std::set<std::string> loading;
};

} // namespace platform
