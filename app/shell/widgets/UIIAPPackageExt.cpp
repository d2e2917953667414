/*
 * Rewrites the price in a set colour once the base has updated; without a label, package or
 * product, the base's result stands. `colorPriceTextHex` goes without a leading #, which the
 * format adds.
 */
#include "app/shell/widgets/UIIAPPackageExt.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/store/packages/InStorePackage.h"
#include "framework/store/purchases/IAPManager.h"

REGISTER_CLASS(UIIAPPackageExt);

void UIIAPPackageExt::Describe(Fields& f) {
    UIIAPPackage::Describe(f);
    f.Required("colorPriceTextHex", colorPriceTextHex);
}

void UIIAPPackageExt::UpdateUI() {
    UIIAPPackage::UpdateUI();
    if (!priceText || !InStorePackage()) return;
    if (const auto* product = zelto::IAPManager::Ins()->GetProduct(InStorePackage()->AvailableProductId())) {
        priceText->SetText(
            fmt::format("<color=#{}>{}</color>", colorPriceTextHex, product->metadata.localizedPriceString));
    }
}
