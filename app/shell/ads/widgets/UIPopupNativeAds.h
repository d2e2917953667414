// A popup that shows a native ad and an immersive square, except while another popup covers it.
#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"

class UIPopupNativeAds : public zelto::BasePopup {
public:
    void SetAds(bool show);

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnUpdate() override;

private:
    void SetAdNodes(bool active);

    Ref<Node> uiNativeAds;
    Ref<Node> uiImmersiveAds;
    float showNativeAdsDelay = 0;
    float minAdsDelay = 0.3f;

    // How many popups were visible when this one had opened.
    std::optional<int> lastPopupCount;
    bool isAdsHiding = false;
    Tween showAdsTween;
};
