// The base of every colour chain popup: buttons that close it, a native ad slot that shows a moment after the popup
// has come in (for a player who is not VIP, when an ad was ready as the popup was made) and goes as soon as it starts
// to hide, a body sized for the slot or without it, and no touches once the hide begins. `onWillHide` runs as the
// hide begins.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Tween.h"
#include "framework/ads/config/AdsType.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
} // namespace engine

namespace ZMR {

class BasePopupExt : public zelto::BasePopup {
public:
    void Describe(Fields& f) override;

    // Hides the popup; the close buttons call it.
    virtual void OnCloseButtonTap() { Hide(); }
    // A player who is not VIP.
    static bool AdsAvailable();
    bool CanShowAd() const { return canShowAd; }
    bool IsAdsShowing() const { return isAdsShowing; }

    std::function<void()> onWillHide = [] {};

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;

private:
    void SetTouchable(bool on);

    std::vector<Ref<Button>> listCloseButton;
    Ref<Node> adsNode;
    float delayWhenShowAds = 0;
    zelto::ads::NativeAdsType nativeType = zelto::ads::NativeAdsType::SMALL;
    Ref<Node> containerRectt;
    Vec2 noAdsSize{0};
    Vec2 adsSize{0};
    bool isAdsShowing = false;
    Tween showAdsTween;
    bool canShowAd = false;
};

} // namespace ZMR
