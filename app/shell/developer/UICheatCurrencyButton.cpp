/*
 * Takes an amount from the text field or the preset, applies it to a currency and plays the menu's
 * gain animation if one is given. At start the button gets its caption and, where the config
 * allows cheats, a click listener that runs SetValue.
 */
#include "app/shell/developer/UICheatCurrencyButton.h"

#include "app/shell/counters/UIMainMenuCurrencyAnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/currencies/Currency.h"

REGISTER_CLASS(UICheatCurrencyButton);

bool UICheatCurrencyButton::SetValue() {
    const std::string typed = inputField ? inputField->Text() : "";
    // Spaces are dropped before parsing, so "1 000 000" is read as 1000000. Text that doesn't
    // parse leaves both cheatValue and the balance as they were.
    const std::optional<int> amount = typed.empty() ? value : ParseInt(Replace(typed, " ", ""));
    if (!amount) {
        Log::Warning("'{}' is no whole number", typed);
        return false;
    }
    cheatValue = *amount;
    // cheatValue is already set by now, and the result is true even without a currency: it tells
    // whether there was a number, not whether a balance changed.
    if (!zelto::UserCurrency::Get(currencyId)) return true;
    Apply(currencyId, cheatValue);
    if (mmCurrencyAnimCtl) mmCurrencyAnimCtl->Play(cheatValue);
    return true;
}

void UICheatCurrencyButton::Apply(int id, int amount) const {
    // An id of 0 or below isn't looked up at all.
    const Ref<zelto::Currency> currency = id > 0 ? zelto::UserCurrency::Get(id) : Ref<zelto::Currency>{};
    if (!currency) return;
    // With a balance of 100 and an amount of 30, overriding gives 30 and adding gives 130.
    isOverride ? currency->SetValue(amount) : currency->AddValue(amount, true);
}

void UICheatCurrencyButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("currencyId", currencyId);
    f.Optional("value", value);
    f.Optional("isOverride", isOverride);
    f.Optional("inputField", inputField);
    f.Optional("nameText", nameText);
    f.Optional("button", button);
    f.Optional("mmCurrencyAnimCtl", mmCurrencyAnimCtl);
}

void UICheatCurrencyButton::OnStart() {
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId);
    if (nameText && currency) nameText->SetText(fmt::format("{} - {}", isOverride ? "Set" : "Add", currency->Name()));
    if (!button) return;
    // Where cheats are off, the button is disabled and gets no listener.
    const bool allowed = zelto::GlobalConfig::Ins()->CheatEnabled();
    button->SetInteractable(allowed);
    if (allowed) button->onClick.Add(this, [this] { SetValue(); });
}
