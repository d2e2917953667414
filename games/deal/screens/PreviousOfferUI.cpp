/*
 * Puts the refused offers into the strip's slots in order and hides the slots left over.
 */
#include "games/deal/screens/PreviousOfferUI.h"

#include "app/shell/common/MoneyText.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(MoneyOfferUI);
REGISTER_CLASS(PreviousOfferUI);

void MoneyOfferUI::Show(int money) {
    textMoneyOffer->SetText(MoneyText(money));
    SetActive(true);
}

void MoneyOfferUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("textMoneyOffer", textMoneyOffer);
}

void PreviousOfferUI::Show(std::span<const int> offers) {
    SetActive(!offers.empty());
    // Inactive slots must be found too, or one hidden by a shorter list could not come back.
    // Offers beyond the last slot are not shown.
    const auto moneyOffersUI = GetNode().GetAllInChildren<MoneyOfferUI>(Search::IncludeInactive);
    for (size_t i = 0; i < moneyOffersUI.size(); ++i) {
        if (i < offers.size()) {
            moneyOffersUI[i]->Show(offers[i]);
        } else {
            moneyOffersUI[i]->Hide();
        }
    }
}
