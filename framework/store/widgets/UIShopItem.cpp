/*
 * Shows one shop item and redraws when the wallet or the shop reports a change. SetData and
 * OnEnable subscribe UpdateUI to two keys, the currency name of the item's price and its DetailId;
 * OnDisable drops both. A tap is only passed on through onShopItemClicked, so selling is left to
 * the listener.
 */
#include "framework/store/widgets/UIShopItem.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/texts/NumberExt.h"
#include "framework/store/shop/UserShop.h"
#include "framework/store/widgets/OptionalParts.h"
#include "framework/store/widgets/UIPrice.h"

namespace zelto {

using namespace OptionalParts;

namespace {

constexpr int AmountDigits = 6;

} // namespace

REGISTER_CLASS(UIShopItem);

void UIShopItem::Describe(Fields& f) {
    Component::Describe(f);
    preview.Describe(f);
    f.Optional("nameText", nameText);
    f.Optional("valueText", valueText);
    f.Optional("alwaysShowValue", alwaysShowValue);
    f.Required("price", price);
    f.Required("button", button);
    f.Optional("selectable", selectable);
    f.Optional("outStockNode", outStockNode);
}

bool UIShopItem::UserCanPay() const {
    return price->UserCanPay();
}

bool UIShopItem::OutStock() const {
    return item->Quantity() == 0;
}

void UIShopItem::OnStart() {
    button->onClick.Add(this, [this] { onShopItemClicked(*this); });
}

void UIShopItem::OnEnable() {
    Subscribe();
}

void UIShopItem::OnDisable() {
    Unsubscribe();
}

void UIShopItem::SetData(const std::shared_ptr<zelto::ShopItem>& shown) {
    if (shown == item) return;
    // UpdateUI builds a preview only while uiPrefab is null, so clearing it is what brings the new
    // item's picture.
    if (const Ref<Node> old = std::exchange(preview.uiPrefab, nullptr)) old->Destroy();
    // Still needs the old item, whose currency name and DetailId are the keys to release.
    Unsubscribe();
    item = shown;
    Subscribe();
}

void UIShopItem::Subscribe() {
    if (!item) return;
    UserCurrency::Ins()->Subscribe(item->Price().CurrencyName(), this, &UIShopItem::UpdateUI, false);
    UserShop::Ins()->Subscribe(std::to_string(item->DetailId()), this, &UIShopItem::UpdateUI);
}

void UIShopItem::Unsubscribe() {
    if (!item) return;
    if (const Ref<UserCurrency> wallet = UserCurrency::Ins()) wallet->Unsubscribe(item->Price().CurrencyName(), this);
    if (const Ref<UserShop> shops = UserShop::Ins()) shops->Unsubscribe(std::to_string(item->DetailId()), this);
}

void UIShopItem::UpdateUI() {
    if (!preview.uiPrefab) preview.Show(item->Icon(), item->ItemPrefab());
    // An amount of 1 is hidden when alwaysShowValue is off.
    Show(valueText, alwaysShowValue || item->ContentValue() > 1);
    SetText(valueText, NumberExt::ToShortString(item->ContentValue(), AmountDigits));
    SetTerm(nameText, item->Detail()->name);
    price->SetPrice(item->Price());
    Show(outStockNode, OutStock());
    // Reads the price set above, so SetPrice must come first. At price 100 and a balance of 80 the
    // button works only with selectable on; at quantity 0 it is off either way.
    button->SetInteractable((selectable || UserCanPay()) && !OutStock());
}

} // namespace zelto
