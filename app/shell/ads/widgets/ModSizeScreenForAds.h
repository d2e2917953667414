// Lifts a screen's foot above the banner while the banner is visible.
#pragma once

#include "engine/scene/Component.h"

class ModSizeScreenForAds : public Component {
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
