/*
 * Lets the base widget refresh itself, then writes the price labels again through the configurable
 * format.
 */
#include "games/screwpuzzle/ads/UIIAPPackageExt.h"

#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/store/packages/InStorePackage.h"
#include "framework/store/purchases/IAPManager.h"

namespace HZ {

REGISTER_CLASS(UIIAPPackageExt);

void UIIAPPackageExt::Describe(Fields& f) {
    UIIAPPackage::Describe(f);
    f.Optional("priceTextFormat", priceTextFormat);
}

void UIIAPPackageExt::UpdateUI() {
    // This has to come first: the texts set below must be the last ones written.
    UIIAPPackage::UpdateUI();
    const std::shared_ptr<zelto::InStorePackage>& package = InStorePackage();
    if (!package) return;
    const zelto::IAPManager& store = *zelto::IAPManager::Ins();
    const auto format = [this](const zelto::Product& product) {
        // With the default format, a price of "$4.99" gives "Press Start with $4.99".
        return Replace(priceTextFormat, "@", product.metadata.localizedPriceString);
    };
    // A product the store doesn't know leaves the label as the base update left it.
    if (priceText) {
        if (const zelto::Product* onSale = store.GetProduct(package->AvailableProductId()))
            priceText->SetText(format(*onSale));
    }
    // Outside a promotion the old price label isn't touched here.
    if (package->InPromotion() && oldPriceText) {
        if (const zelto::Product* origin = store.GetProduct(package->OriginProductId()))
            oldPriceText->SetText(format(*origin));
    }
}

} // namespace HZ
