/*
 * Shows a store package on a button and starts its purchase on a click. The package comes from an
 * authored id or from SetData, and the prices from IAPManager, in either order. UpdateUI therefore
 * runs when the manager is ready and again whenever a package is set after that.
 */
#include "framework/store/widgets/UIIAPButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/IAPManager.h"
#include "framework/store/widgets/OptionalParts.h"

namespace zelto {

using namespace OptionalParts;

REGISTER_CLASS(UIIAPButton);

void UIIAPButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("packageId", packageId);
    f.Optional("titleText", titleText);
    f.Optional("descriptionText", descriptionText);
    f.Optional("priceText", priceText);
    f.Optional("promotionPriceText", promotionPriceText);
    f.Optional("onPerformPurchase", onPerformPurchase);
}

void UIIAPButton::OnEnable() {
    if (IAPManager::Ins()->Initialized()) return UpdateUI();
    // The component may be enabled several times before the manager is ready; removing first keeps
    // a single subscription.
    IAPManager::Ins()->onInitialized.Remove(this, &UIIAPButton::UpdateUI);
    IAPManager::Ins()->onInitialized.Add(this, &UIIAPButton::UpdateUI);
}

void UIIAPButton::OnStart() {
    if (const Ref<Button> button = Get<Button>()) button->onClick.Add(this, &UIIAPButton::OnPurchaseClicked);
    // If the id finds nothing, a package that SetData has already set is kept.
    if (const auto fixed = UserStore::Ins()->Find(packageId)) SetData(fixed);
}

void UIIAPButton::SetData(const std::shared_ptr<zelto::InStorePackage>& shown) {
    package = shown;
    if (IAPManager::Ins()->Initialized()) UpdateUI();
}

std::string UIIAPButton::ProductId() const {
    return package ? package->AvailableProductId() : "";
}

void UIIAPButton::UpdateUI() {
    const IAPManager& manager = *IAPManager::Ins();
    const Product* regular = package ? manager.GetProduct(package->OriginProductId()) : nullptr;
    if (const Ref<Button> button = Get<Button>()) button->SetInteractable(regular != nullptr);
    // Without a product there is no price to show, so the button is disabled and the texts stay as
    // they were.
    if (!regular) return;

    const IAPPackage& detail = *package->Detail();
    // A promotion whose product the manager lacks is shown as the regular offer.
    const Product* promoted = package->InPromotion() ? manager.GetProduct(detail.promotionProductId) : nullptr;
    SetTerm(titleText, promoted ? detail.promotionTitle : detail.name);
    SetTerm(descriptionText, promoted ? detail.promotionDescription : detail.description);
    SetText(priceText, (promoted ? promoted : regular)->metadata.localizedPriceString);
    Show(promotionPriceText, promoted != nullptr);
    // Holds the regular price for comparison: with 9.99 reduced to 4.99, the main label reads 4.99
    // and this one 9.99.
    SetText(promotionPriceText, regular->metadata.localizedPriceString);
}

void UIIAPButton::OnPurchaseClicked() {
    IAPManager::Ins()->DoPurchase(package);
    onPerformPurchase(*this);
}

} // namespace zelto
