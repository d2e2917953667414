/*
 * Requests a load of the configured ad type on each click, through the call for that type. Showing
 * the ad is left to others.
 */
#include "framework/ads/widgets/UILoadAdButton.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/Ads.h"

namespace zelto::ads {

REGISTER_CLASS(UILoadAdButton);

void UILoadAdButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("type", type);
    f.Optional("button", button);
}

void UILoadAdButton::OnStart() {
    if (!button) button = Get<Button>();
    button->onClick.Add(this, &UILoadAdButton::OnButtonClicked);
    // A button without a label below it works all the same.
    if (const Ref<Label> label = button->GetNode().GetInChildren<Label>()) {
        label->SetText(fmt::format("Load {} Ad", EnumName(type)));
    }
}

void UILoadAdButton::OnButtonClicked() {
    if (type == AdsType::REWARDED) return Ads::LoadRewardAds();
    if (type == AdsType::INTERSTITIAL) return Ads::LoadInterstitial();
    // Other types are refused only here, at the click; their label is written as usual.
    Log::Error("UILoadAdButton only support Interstitial and Rewarded ads");
}

} // namespace zelto::ads
