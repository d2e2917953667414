// A popup with room for an ad, which appears shortly after the popup has opened.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class UIAdsPopup : public zelto::BasePopup {
public:
    void CheckAds();

    void Describe(Fields& f) override;

protected:
    void OnStart() override { adsNode->SetActive(false); }
    void OnShow() override { CheckAds(); }
    void OnShowDone() override;
    void OnWillHide() override;

private:
    Ref<Node> adsNode;
    Ref<Node> containerRect;
    Vec2 noAdsSize{0};
    Vec2 adsSize{0};
    float delayTime = 0;
};
