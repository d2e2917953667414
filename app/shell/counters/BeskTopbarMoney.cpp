/*
 * Lets the base class refresh the counter first, then writes the shortened balance over its text,
 * so the short form is what stays.
 */
#include "app/shell/counters/BeskTopbarMoney.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/texts/NumberExt.h"

REGISTER_CLASS(BeskTopbarMoney);

void BeskTopbarMoney::UpdateUI() {
    UICurrency::UpdateUI();
    const Ref<zelto::Currency> currency = GetCurrency();
    if (currency && valueText) valueText->SetText("$ " + NumberExt::ToShortString(currency->Value(), digit, 0));
}
