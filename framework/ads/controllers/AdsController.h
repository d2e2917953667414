// Runs one ad format: holds the displayers that the networks made for it, and decides which of them shows.
#pragma once

#include "framework/ads/networks/AdsDisplayer.h"

namespace zelto::ads {

struct BaseAdsSetting;

class AdsController : public Object {
public:
    // A format may have no settings.
    AdsController(AdsType type, const BaseAdsSetting* adsSetting) : type(type), adsSetting(adsSetting) {}

    // Start-up, in this order. Every format's controller exists before the first Init.
    virtual void Init() {}
    virtual void AddDisplayer(AdsDisplayer& displayer);
    virtual void OnAllSet() {}

    virtual void LoadAds() {}
    virtual void ShowAds() {}
    virtual void HideAds() {}
    // The request has been answered, whether or not an ad was shown.
    virtual void OnRequestAnswered() {}

    // In screen pixels.
    virtual Vec2 DisplaySize() const { return {0, 0}; }
    bool AdsAvailable() const { return AvailableDisplayer() != nullptr; }
    bool IsShowing() const { return isShowing; }
    AdsDisplayer* FindAdDisplayer(AdsNetworkID networkID) const;

    const AdsType type;
    bool displayable = true;
    bool enabled = true; // the level gate
    std::string adsPlacementName;

    Event<AdsDisplayer&> onAdsShow, onAdsHide;

protected:
    virtual void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo);
    virtual void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {}
    virtual void OnAdsShow(AdsDisplayer& displayer);
    virtual void OnAdsShowFailed(AdsDisplayer& displayer) {}
    virtual void OnAdsShowComplete(AdsDisplayer& displayer) {}
    virtual void OnAdsClicked(AdsDisplayer& displayer) {}
    virtual void OnAdsCancel(AdsDisplayer& displayer) {}
    virtual void OnAdsHide(AdsDisplayer& displayer) {}

    // The most preferred one that has an ad.
    AdsDisplayer* AvailableDisplayer() const;
    // For a format that uses a single displayer: the first of the greatest order.
    AdsDisplayer* EnableSoleDisplayer();

    std::vector<AdsDisplayer*> displayers; // by ascending order; their networks own them
    bool isShowing = false;

private:
    const BaseAdsSetting* adsSetting;
};

} // namespace zelto::ads
