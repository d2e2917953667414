#include "app/features/slotmachine/UISlotMachineEntryPopup.h"

#include "app/features/slotmachine/UISlotMachinePopup.h"
#include "app/shell/DealHooks.h"
#include "app/shell/player/PaidGames.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "framework/store/purchases/ShippedProducts.h"

namespace Feature::SlotMachine {

REGISTER_CLASS(UISlotMachineEntryPopup);

Ref<UISlotMachineEntryPopup> UISlotMachineEntryPopup::Show() {
    return BasePopup::Show<UISlotMachineEntryPopup>("SlotMachineEntryPopup", zelto::PopupShowMethod::NO_QUEUE);
}

void UISlotMachineEntryPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnNormalClick", &UISlotMachineEntryPopup::OnNormalClick);
    f.Action("OnAdsClick", &UISlotMachineEntryPopup::OnAdsClick);
}

// The popup is kept, so a purchase that completes while it is hidden still gets its spin.
void UISlotMachineEntryPopup::OnCreate() {
    BasePopup::OnCreate();
    DealHooks::subscribeToBroker("PurchaseTopUpCompleted", {this, &UISlotMachineEntryPopup::OnIAPClick});
}

// A top-up bought and not spun, as an order approved after its attempt, or in an earlier run, leaves it, is spun now.
void UISlotMachineEntryPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (PaidGames::Spend(zelto::ShippedProducts::TopUp.productId)) OnIAPClick();
}

void UISlotMachineEntryPopup::OnNormalClick() {
    DealHooks::endTopUp(1, false);
    Hide();
}

void UISlotMachineEntryPopup::Reveal(std::span<const int> values) {
    const int value = values[Random::Rules().Index(values.size())];
    UISlotMachinePopup::Show(value, {App, [value] { DealHooks::endTopUp(value, true); }});
    Hide();
}

} // namespace Feature::SlotMachine
