/*
 * After the base widget's own refresh, drives a second countdown from the currency, active while
 * that grows over time and is below its maximum.
 */
#include "framework/ui/widgets/UICurrencyExt.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/ui/widgets/UICountDownTimeV2.h"

namespace zelto {

REGISTER_CLASS(UICurrencyExt);

void UICurrencyExt::Describe(Fields& f) {
    UICurrency::Describe(f);
    f.Optional("growCountdown2", growCountdown2);
}

void UICurrencyExt::UpdateUI() {
    UICurrency::UpdateUI();
    const Ref<Currency> currency = GetCurrency();
    if (!currency || !growCountdown2) return;
    growCountdown2->SetActive(currency->GrowOverTime() && currency->Value() < currency->GrowMaxValue());
    // Called for a hidden countdown too; with zero or less, StartWithDuration leaves the old count
    // as it was.
    growCountdown2->StartWithDuration(static_cast<float>(currency->LastSeconds()));
}

} // namespace zelto
