// Lifts a screen's foot above the banner while the banner is visible.
#pragma once

#include "framework/core/singletons/SingletonMono.h"

// A scene service: `Ins` finds the screen's own.
class ModSizeScreenForAds : public zelto::SingletonMono<ModSizeScreenForAds> {
public:
    void ChangeViewRect(bool show) { show ? AdsView() : NoAdsView(); }
    void AdsView();
    void NoAdsView();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    bool isHideAdsBegin = false;
    Ref<Node> viewRect;
    Ref<Node> adsRect;
    float bannerHeight = 0;
};
