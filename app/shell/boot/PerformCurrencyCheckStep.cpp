/*
 * Offers the currency check as a bindable action, apart from the step's own completion.
 */
#include "app/shell/boot/PerformCurrencyCheckStep.h"

#include "app/shell/DealHooks.h"
#include "app/shell/common/GameUIManager.h"
#include "engine/scene/SceneFields.h"
#include "framework/store/purchases/IAPManager.h"

REGISTER_CLASS(PerformCurrencyCheckStep);

void PerformCurrencyCheckStep::Describe(Fields& f) {
    BootStep::Describe(f);
    f.Action("PerformCurrencyCheck", &PerformCurrencyCheckStep::PerformCurrencyCheck);
}

// Without a purchasable product, isRUBCurrency keeps its earlier value, which starts as true. The
// broker is told either way, so buttons refresh regardless.
void PerformCurrencyCheckStep::PerformCurrencyCheck() {
    const platform::Product* noAds = zelto::IAPManager::Ins()->GetProduct("com.zeltos.tarnowvale.no_ads");
    if (noAds && noAds->availableToPurchase) GameUIManager::isRUBCurrency = noAds->metadata.isoCurrencyCode == "RUB";
    DealHooks::notifyBroker("DoUpdateIAPButtonAction");
}
