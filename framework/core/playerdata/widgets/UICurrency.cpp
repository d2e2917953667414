/*
 * Keeps an icon, an amount and a refill countdown in step with one currency while the widget is
 * enabled. OnEnable draws the current state and subscribes; each notification then redraws it,
 * unless a collect animation is to show the gain. That animation drives the amount through
 * ShowLastValue and ShowLastValueWithPercent, and both end in ShowAmount like the normal path.
 */
#include "framework/core/playerdata/widgets/UICurrency.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/hooks/UIHooks.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/texts/NumberExt.h"

namespace zelto {

REGISTER_CLASS(UICurrency);

void UICurrency::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("currencyId", currencyId);
    f.Optional("icon", icon);
    f.Optional("valueText", valueText);
    f.Optional("digit", digit);
    f.Optional("growCountdown", growCountdown);
}

void UICurrency::Validate(Problems&) {
    const CurrencyDefinition* definition = GameDefinitionAsset::Ins()->FindCurrency(currencyId);
    if (!definition) return;
    GetNode().SetName("UICurrency - " + definition->name);
    if (icon) icon->SetSprite(definition->icon);
}

Ref<Currency> UICurrency::GetCurrency() const {
    return UserCurrency::Get(currencyId);
}

void UICurrency::OnEnable() {
    const Ref<Currency> currency = GetCurrency();
    if (!currency) return;
    UpdateUI();
    currency->Subscribe(this, true);
}

void UICurrency::OnDisable() {
    if (const Ref<Currency> currency = GetCurrency()) currency->Unsubscribe(this);
}

void UICurrency::OnNotify(IObservable&, const Scopes&) {
    const Ref<Currency> currency = GetCurrency();
    // Only gains are left to the animation: with a Modifier of 0 or less, the new amount is shown
    // at once.
    const bool isAnimated = collectHandlerListening && currency && currency->Modifier() > 0 && UIHooks::allowCollect();
    if (!isAnimated) UpdateUI();
}

void UICurrency::UpdateUI() {
    const Ref<Currency> currency = GetCurrency();
    if (!currency) return;
    if (icon) icon->SetSprite(currency->Icon());
    ShowAmount(currency->Value());
    // The interface is viewed as a component because SetActive belongs to the component.
    if (const Ref<Component> countdown = growCountdown.As<Component>()) {
        // The countdown shows only while the currency grows and is below its maximum, so it
        // disappears at the cap.
        countdown->SetActive(currency->GrowOverTime() && currency->Value() < currency->GrowMaxValue());
        growCountdown->StartWithDuration(static_cast<float>(currency->LastSeconds()));
    }
}

void UICurrency::ShowLastValue() {
    if (const Ref<Currency> currency = GetCurrency()) ShowAmount(currency->LastValue());
}

void UICurrency::ShowLastValueWithPercent(float percent) {
    const Ref<Currency> currency = GetCurrency();
    // From 100 with a change of 50, a share of 0.5 shows 125. From 10 with a change of -30 it
    // would be -5, so 0 is shown.
    if (currency) ShowAmount(std::max(0.0, currency->LastValue() + currency->Modifier() * percent));
}

void UICurrency::ShowAmount(double amount) {
    if (valueText) valueText->SetText(NumberExt::ToShortString(amount, digit, 0));
}

} // namespace zelto
