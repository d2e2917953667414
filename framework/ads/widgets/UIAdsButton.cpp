/*
 * Turns a click into a call of the subclass's ShowAd. The click leaves the button disabled, and it
 * is usable again once the subclass reports an available ad through ShowAvailability.
 */
#include "framework/ads/widgets/UIAdsButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

namespace zelto::ads {

void UIAdsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("readyNode", readyNode);
    f.Optional("notAvailableNode", notAvailableNode);
    f.Optional("adsPlacementName", adsPlacementName);
    f.Optional("showAdsCompleted", showAdsCompleted);
}

void UIAdsButton::OnCreate() {
    // Found here so that OnStart can subscribe to it.
    if (!button) button = Get<Button>();
}

void UIAdsButton::OnStart() {
    button->onClick.Add(this, &UIAdsButton::OnButtonClicked);
}

void UIAdsButton::ShowAvailability(bool available) {
    if (readyNode) readyNode->SetActive(available);
    if (notAvailableNode) notAvailableNode->SetActive(!available);
    if (button) button->SetInteractable(available);
}

void UIAdsButton::OnButtonClicked() {
    // Comes before ShowAd, which may enable the button again.
    button->SetInteractable(false);
    ShowAd();
}

} // namespace zelto::ads
