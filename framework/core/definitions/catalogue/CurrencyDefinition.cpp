/*
 * Describes currencies, amounts and exchange rates field by field, and links an amount to its
 * currency through the shared catalogue.
 */
#include "framework/core/definitions/catalogue/CurrencyDefinition.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"

namespace zelto {

void CurrencyDefinition::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("type", type);
    f.Optional("numericType", numericType);
    f.Optional("icon", icon);
    f.Optional("bigIcon", bigIcon);
    f.Optional("initialValue", initialValue);
    f.Optional("maxValue", maxValue);
    f.Optional("description", description);
    f.Optional("growOverTime", growOverTime);
    f.Optional("growValue", growValue);
    f.Optional("growMaxValue", growMaxValue);
    f.Optional("growPeriod", growPeriod);
    f.Optional("sync", sync);
}

void CurrencyDetail::Describe(Fields& f) {
    BaseDetail::Describe(f);
    f.Optional("value", value);
}

const CurrencyDefinition* CurrencyDetail::GetDefinition(int wantedId) const {
    // Searches the catalogue on each call. The pointer leads into the catalogue's own list, so
    // don't keep it across a change to that list.
    return GameDefinitionAsset::Ins()->FindCurrency(wantedId);
}

// The two values form a ratio for one direction only, since GetExchangeValue matches source and
// destination in order. The way back needs an entry of its own.
void CurrencyExchange::Describe(Fields& f) {
    f.Optional("srcCurrency", srcCurrency);
    f.Optional("destCurrency", destCurrency);
    f.Optional("srcValue", srcValue);
    f.Optional("destValue", destValue);
}

} // namespace zelto
