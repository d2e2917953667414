/*
 * Shows one booster with the amount on offer and adds that amount to the stock when the reward is
 * granted. Show fills in the type and amount, which the grant reads later, so the set-up has to
 * come before the button's action. The bar learns of the new stock through the event that Add
 * raises.
 */
#include "games/colourchain/boosters/BoosterShopPopup.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/colourchain/boosters/BoosterConfig.h"

namespace ZMR {

REGISTER_CLASS(BoosterShopPopup);

Ref<BoosterShopPopup> BoosterShopPopup::Show(BoostType boosterType, int boosterExtraAmount) {
    const Ref<BoosterShopPopup> popup = BasePopup::Show<BoosterShopPopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->SetupPopupData(boosterType, boosterExtraAmount);
    return popup;
}

void BoosterShopPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Required("boosterNameText", boosterNameText);
    f.Required("boosterAmountText", boosterAmountText);
    f.Required("boosterIconImage", boosterIconImage);
    f.Action("OnWatchAdsBtnClick", &BoosterShopPopup::OnWatchAdsBtnClick);
}

void BoosterShopPopup::SetupPopupData(BoostType type, int amount) {
    boosterType = type;
    boosterAmount = amount;
    const BoosterConfig* config = BoosterConfig::Ins();
    const BoosterData* data = config ? config->FindBoosterByType(type) : nullptr;
    // Without a record the name is blank and the picture stays as it was, but the type and amount
    // are already stored, so the grant still works.
    boosterNameText->SetText(data ? data->BoosterName : "");
    boosterAmountText->SetText(fmt::format("x{0}", amount));
    if (data) boosterIconImage->SetSprite(data->BoosterSprite);
}

void BoosterShopPopup::OnWatchAdsBtnClick() {
    // The exchange sets the flag and tests its old value in one step, so a second call on the same
    // popup adds nothing.
    if (std::exchange(granted, true)) return;
    Hide();
    BoosterSaveData::Ins()->Add(boosterType, boosterAmount);
}

} // namespace ZMR
