/*
 * Takes the waiting request of the widget's currency and ties the widget's number to the flight.
 * The number goes back to the value before the gain, rises with the share that has landed, and
 * ends on the balance. While the handler is enabled, a flag on the widget says so.
 */
#include "framework/ui/collecting/CollectCurrencyHandler.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/widgets/UICurrency.h"

namespace zelto {

REGISTER_CLASS(CollectCurrencyHandler);

void CollectCurrencyHandler::Describe(Fields& f) {
    CollectHandler::Describe(f);
    f.Optional("uiCurrency", uiCurrency);
}

void CollectCurrencyHandler::OnEnable() {
    CollectHandler::OnEnable();
    if (uiCurrency) uiCurrency->collectHandlerListening = true;
}

void CollectCurrencyHandler::OnDisable() {
    CollectHandler::OnDisable();
    if (uiCurrency) uiCurrency->collectHandlerListening = false;
}

// After a spend, the value before the last change is more than the player has.
bool CollectCurrencyHandler::LastChangeWasGain() const {
    const Ref<Currency> currency = uiCurrency->GetCurrency();
    return currency && currency->Modifier() > 0 && currency->LastValue() < currency->Value();
}

void CollectCurrencyHandler::PlayAnim() {
    if (!uiCurrency) return;
    // Taking the request out of the store keeps a later notification from playing the same gain
    // again.
    const auto request = CollectingManager::Ins()->FindCurrency(uiCurrency->currencyId, true);
    if (!request) return;
    // No unit would fly, so none would land to update the counter.
    if (request->amount < 1) return uiCurrency->ShowBalance();

    // Comes before the launch, so that the count starts from the old value.
    if (LastChangeWasGain()) uiCurrency->ShowLastValue();
    DoPlay(*request);
}

void CollectCurrencyHandler::OnAnimDone(int, float percent) {
    PlayCollectSfx();
    // If a spend came in during the flight, the number is left alone here, and the last landing
    // shows the balance.
    if (LastChangeWasGain()) uiCurrency->ShowLastValueWithPercent(percent);
    if (const Ref<Currency> currency = uiCurrency->GetCurrency()) currency->newValueChanged = false;
    UserCurrency::Ins()->dirty = true;
    if (percent < 1) return;
    uiCurrency->ShowBalance();
    HandleCollectingEnd();
}

} // namespace zelto
