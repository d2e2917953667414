/*
 * Wires testing buttons to the tutorials and to the player's currencies: one ends the running
 * tutorial, one resets the tutorial picked in a dropdown, one adds an amount to a named currency.
 * The action, battle and stat buttons only describe their data. Each OnCreate here calls the base
 * first, which hides the button, and then adds its click handler.
 */
#include "framework/ui/tutorial/CheatButtons.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Dropdown.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/ui/tutorial/TutorialManager.h"
#include "framework/ui/tutorial/UserTutorial.h"

namespace zelto {

REGISTER_CLASS(CheatButton);
REGISTER_CLASS(CheatSkipButton);
REGISTER_CLASS(CheatTutorial);
REGISTER_CLASS(CheatCurrencyBtn);
REGISTER_CLASS(CheatActionButton);
REGISTER_CLASS(CheatBattleButton);
REGISTER_CLASS(CheatUserStatButton);

void CheatSkipButton::OnStart() {
    Get<Button>()->onClick.Add(this, [] { TutorialManager::Ins()->EndTutorial(); });
}

void CheatTutorial::Describe(Fields& f) {
    CheatButton::Describe(f);
    f.Required("replayButton", replayButton);
    f.Required("dropdown", dropdown);
}

void CheatTutorial::OnCreate() {
    CheatButton::OnCreate();
    replayButton->onClick.Add(this, &CheatTutorial::Replay);
}

void CheatTutorial::OnEnable() {
    // Filled in the order of the asset's list, because Replay uses the dropdown's value as an
    // index into that list.
    dropdown->SetOptions(ListExt::Map(TutorialAsset::Ins()->tutorials, &TutorialDetail::name));
}

void CheatTutorial::Replay() {
    const std::vector<TutorialDetail>& tutorials = TutorialAsset::Ins()->tutorials;
    // A negative value becomes a huge size_t and fails the range test, as does any index into an
    // empty list.
    const auto index = static_cast<size_t>(dropdown->Value());
    if (index < tutorials.size()) UserTutorial::Ins()->ResetTutorial(tutorials[index].id);
}

void CheatCurrencyBtn::Describe(Fields& f) {
    CheatButton::Describe(f);
    f.Optional("currencyName", currencyName);
    f.Optional("value", value);
}

void CheatCurrencyBtn::OnCreate() {
    CheatButton::OnCreate();
    Get<Button>()->onClick.Add(this, &CheatCurrencyBtn::AddCurrency);
}

void CheatCurrencyBtn::AddCurrency() {
    // A name with no currency does nothing.
    if (const Ref<Currency> currency = UserCurrency::Get(currencyName)) currency->AddValue(value, true);
}

void CheatActionButton::Describe(Fields& f) {
    CheatButton::Describe(f);
    f.Optional("actionId", actionId);
    f.Optional("time", time);
}

void CheatBattleButton::Describe(Fields& f) {
    CheatButton::Describe(f);
    f.Optional("value", value);
}

void CheatUserStatButton::Describe(Fields& f) {
    CheatButton::Describe(f);
    f.Optional("id", id);
    f.Optional("value", value);
}

} // namespace zelto
