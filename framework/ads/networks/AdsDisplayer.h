// One format of one network: it loads and shows ads, and tells the format's controller what becomes of them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/maths/Vectors.h"
#include "framework/ads/config/AdsPlatformConfig.h"

namespace zelto::ads {

class AdsNetwork;
struct AdsInfo;

class AdsDisplayer : public Object {
public:
    AdsDisplayer(AdsType type, AdsNetwork& network, DisplayConfig display);

    // Subscribes to the library and starts loading.
    virtual void Init() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // In screen pixels.
    virtual Vec2 Size() const { return {0, 0}; }
    virtual bool AdsAvailable() const { return isAdReady; }
    // What a thousand of the ready ad would pay, in US dollars; 0 when unknown.
    virtual double ReadyEcpm() const { return 0; }
    // Whether BeatsEcpm is worth asking.
    virtual bool ComparesPrice() const { return false; }
    virtual bool BeatsEcpm(double ecpm) const { return false; }
    // What analytics call the ad that would be shown.
    virtual std::string ShowTier() const { return NetworkName(); }

    AdsNetworkID NetworkID() const;
    std::string NetworkName() const;
    const std::string& Placement() const { return config.placement; }
    const std::string& Placement2nd() const { return config.placement2nd; }
    std::vector<std::string> Placements() const;
    std::vector<std::string> Placement2nds() const;

    const AdsType type;
    const DisplayConfig config;

    // Set by the controller.
    bool enabled = false; // on the one displayer of app-open or native ads that is used
    bool manualLoad = false;
    std::string adsPlacementName;

    Event<const AdsInfo*> onAdsLoaded;
    Event<int, const std::string&> onAdsLoadFailed;
    Event<> onAdsShow, onAdsShowFailed, onAdsClicked;
    // A rewarded ad raises one of these before it reports that it has closed.
    Event<> onAdsShowCompleted, onAdsCancel;
    Event<> onAdsHide;

protected:
    // Tells the controller, releases the game and answers the request.
    void ReportClose(bool completed);
    void ReportRewardedClose(bool earned);

    bool isAdReady = false;

private:
    AdsNetwork& network;
};

// For full-screen ads, which close themselves.
class AutoHideDisplayer : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    void Hide() override {}
};

// Stands for a format that its network lists but never serves.
class IdleDisplayer : public AutoHideDisplayer {
public:
    using AutoHideDisplayer::AutoHideDisplayer;

    void Init() override {}
    void Load() override {}
    void Show() override {}
};

} // namespace zelto::ads
