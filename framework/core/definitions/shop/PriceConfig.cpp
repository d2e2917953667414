/*
 * Names a price's currency through the game catalogue, and scales its value.
 */
#include "framework/core/definitions/shop/PriceConfig.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"

namespace zelto {

void PriceConfig::Describe(Fields& f) {
    f.Optional("currencyId", currencyId);
    f.Optional("value", value);
}

const CurrencyDefinition* PriceConfig::Currency() const {
    return GameDefinitionAsset::Ins()->FindCurrency(currencyId);
}

std::string PriceConfig::CurrencyName() const {
    const CurrencyDefinition* currency = Currency();
    // An unknown currency gives an empty name, so ToString() shows a price of 10 as " - 10".
    return currency ? currency->name : "";
}

std::string PriceConfig::ToString() const {
    return fmt::format("{} - {}", CurrencyName(), value);
}

PriceConfig PriceConfig::operator*(float factor) const {
    // The currency is kept. 15 times 0.5 is 7.5 and becomes 8, while 25 times 0.5 is 12.5 and
    // becomes 12.
    return {currencyId, RoundToInt<int64_t>(static_cast<float>(value) * factor)};
}

} // namespace zelto
