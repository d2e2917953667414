/*
 * Switches one button between selling and playing. While PaidTables::IsOwed holds for its mode,
 * both the look and the click bypass the store; otherwise both fall through to UIIAPButton.
 */
#include "games/deal/offers/PaidTableButton.h"

#include "engine/content/Terms.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/deal/offers/PaidTables.h"
#include "games/deal/screens/MainView.h"

REGISTER_CLASS(PaidTableButton);

void PaidTableButton::Describe(Fields& f) {
    UIIAPButton::Describe(f);
    f.Optional("mode", mode);
}

void PaidTableButton::OnEnable() {
    UIIAPButton::OnEnable();
    UpdateUI();
}

void PaidTableButton::UpdateUI() {
    if (!PaidTables::IsOwed(mode)) return UIIAPButton::UpdateUI();
    // An owed table needs nothing from the store, so the button is enabled whatever state the base
    // left it in.
    if (const Ref<Button> button = Get<Button>()) button->SetInteractable(true);
    if (priceText) priceText->SetText(Terms::Get("TXT_MENU_PLAY_PAID"));
}

void PaidTableButton::OnPurchaseClicked() {
    if (!PaidTables::IsOwed(mode)) return UIIAPButton::OnPurchaseClicked();
    if (const Ref<MainView> menu = MainView::Ins()) menu->PlayMode(mode);
}
