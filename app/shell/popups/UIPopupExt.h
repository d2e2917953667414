// A popup with close buttons and room for a native ad, which gives way while another popup covers it.
#pragma once

#include <optional>
#include <vector>

#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class ScrollView;
} // namespace engine

// Every part is optional.
class UIPopupExt : public zelto::BasePopup {
public:
    bool AdsAvailable() const;
    virtual void OnCloseButtonTap() { Hide(); }
    virtual void ShowNativeAdsManual(bool show);
    void SetNativeAds(bool show);

    void Describe(Fields& f) override;

    Callback<> onWillHide;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnShow() override { SetScrolling(false); }
    void OnShowDone() override;
    void OnWillHide() override;

private:
    void SetScrolling(bool on) const;
    void SetTouchable(bool on) const;

    // The node of the ad's slot.
    Ref<Node> uiNativeAds;
    Ref<Node> nativeAdsContainerForLayout;
    float showNativeAdsDelay = 0;
    bool nativeAdsManual = false;
    int vipStatId = UserProperty::Vip.id;
    int vipStatCondition = 1;
    Ref<Node> popupContainer;
    Vec2 noAdsSize{0};
    Vec2 adsSize{0};
    std::vector<Ref<Button>> closeButtonList;
    std::vector<Ref<ScrollView>> scrollViewList;

    // How many popups were visible when this one had finished showing.
    std::optional<int> lastPopupCount;
    bool isAdsHiding = false;
    Tween adsChange;
};
