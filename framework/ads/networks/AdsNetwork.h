// The adapter of one ad library: it starts the library and makes a displayer for each format that it serves.
#pragma once

#include <memory>

#include "engine/core/async/Task.h"
#include "framework/ads/config/AdsNetworkConfig.h"
#include "framework/ads/networks/AdsDisplayer.h"

namespace zelto::ads {

struct AdRevenue;

class AdsNetwork : public Object {
public:
    explicit AdsNetwork(AdsNetworkConfig config) : config(std::move(config)) {}

    // Returns at once; InitializeTask has the outcome.
    virtual void Init() = 0;
    // The name in logs and reports.
    virtual std::string ToString() const { return ClassName(typeid(*this)); }

    AdsNetworkID Id() const { return config.id; }
    bool Initialized() const { return initialized; }
    Task<bool> InitializeTask() const { return started.GetTask(); }
    // The network starts its displayers itself, once its library has started.
    bool PendingDisplayerInit() const { return pendingDisplayerInit; }

    // A format keeps its first displayer. Throws for a format that the network doesn't serve.
    AdsDisplayer& RegisterDisplayer(AdsType type, const DisplayConfig& displayConfig);

protected:
    virtual std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) = 0;
    // Throws `reason` followed by the format's name.
    [[noreturn]] static void RefuseFormat(std::string_view reason, AdsType type);
    // Throws that this build lacks the switch that the format needs.
    [[noreturn]] static void RefuseUndefined(std::string_view buildSwitch, AdsType type);
    // Tells analytics, then the facade's listeners.
    static void ReportImpression(const std::string& platformName, const AdRevenue& revenue);

    void InitDisplayers() { InitDisplayersStaggered({}); }
    // The delays are in seconds, and double on a weak device. A format without one starts at once.
    void InitDisplayersStaggered(const OrderedMap<AdsType, float>& delays);
    void FinishInit(bool success);

    const AdsNetworkConfig config;
    bool pendingDisplayerInit = false;

private:
    bool initialized = false;
    CompletionSource<bool> started;
    OrderedMap<AdsType, std::unique_ptr<AdsDisplayer>> displayers;
};

} // namespace zelto::ads
