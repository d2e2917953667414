/*
 * Holds a copy of one price and draws it through UpdateUI, which the setters call. The currency
 * comes from currencyId, which SetPrice overwrites with that of the new price, while SetPriceValue
 * keeps it and changes just the amount.
 */
#include "framework/store/widgets/UIPrice.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/texts/NumberExt.h"
#include "framework/store/widgets/OptionalParts.h"

namespace zelto {

REGISTER_CLASS(UIPrice);

void UIPrice::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("currencyId", currencyId);
    f.Optional("icon", icon);
    f.Required("priceText", priceText);
    f.Optional("color", color);
    f.Optional("cantPayColor", cantPayColor);
    f.Optional("digit", digit);
    f.Optional("precision", precision);
}

Ref<Currency> UIPrice::Currency() const {
    return UserCurrency::Get(currencyId);
}

bool UIPrice::UserCanPay() const {
    // An exact match is enough: a price of 300 can be paid from 300, while 299 gives cantPayColor.
    return price && Currency() && Currency()->Value() >= static_cast<double>(price->value);
}

void UIPrice::SetPrice(const zelto::PriceConfig& newPrice) {
    price = newPrice;
    currencyId = newPrice.currencyId;
    UpdateUI();
}

void UIPrice::SetPriceValue(int64_t value) {
    SetPrice({currencyId, value});
}

void UIPrice::UpdateUI() {
    if (!price || !Currency()) return;
    priceText->SetColor(UserCanPay() ? color : cantPayColor);
    // Zero shows the free term here and makes ShowIcon hide the currency icon.
    if (price->value == 0) {
        priceText->SetTerm("TXT_FREE");
    } else {
        priceText->SetText(NumberExt::ToShortString(price->value, digit, precision));
    }
    ShowIcon();
}

void UIPrice::ShowIcon() {
    OptionalParts::SetSprite(icon, Currency()->Icon());
    OptionalParts::Show(icon, price->value != 0);
}

} // namespace zelto
