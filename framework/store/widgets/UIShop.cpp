/*
 * Fills a list with one shop's items and carries out the sale when one is tapped. Notifications
 * from UserShop lead to UpdateShopItems, which rebuilds the list and hooks each widget's click. A
 * tap reaches OnShopItemClicked, which either sells or reports a mere selection. Sell takes the
 * price and lowers the quantity, then the Apply method for the item's type delivers the goods and
 * raises its own event. Balance and stock have to be checked before Sell, which tests neither.
 */
#include "framework/store/widgets/UIShop.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/store/shop/UserShop.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace zelto {
namespace {

constexpr const char* Source = "shop";

bool SellsInventoryItem(const ShopItem& item) {
    return item.Detail()->type == ShopItemType::Item || item.Detail()->type == ShopItemType::Random;
}

// Asked before the payment is taken.
bool CanDeliver(const ShopItem& item) {
    // Inventory goods must also resolve to an item record; for the other types having content is
    // enough.
    if (item.HasContent() && (!SellsInventoryItem(item) || UserInventory::FindOrCreate(item.ContentId()))) return true;
    Log::Error("Shop item {} names no defined content", UIShop::TrackingName(item));
    return false;
}

} // namespace

REGISTER_CLASS(UIShop);

UIShop::UIShop() {
    container.templateOf = [this](const std::shared_ptr<ShopItem>& item) {
        // A subclass's prefab wins; an empty one falls back to the prefab in the item's
        // definition.
        const Template<> custom = GetCustomPrefab(*item);
        return custom ? custom : item->Detail()->prefab;
    };
}

void UIShop::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("shopId", shopId);
    f.Optional("refreshTime", refreshTime);
}

std::string UIShop::TrackingName(const ShopItem& item) {
    // An unnamed item with DetailId 12 is tracked as "12".
    return item.Detail()->name.empty() ? std::to_string(item.DetailId()) : item.Detail()->name;
}

void UIShop::OnStart() {
    if (shopId != NoId) UserShop::Ins()->Subscribe(this, {shopId.ToString()});
}

void UIShop::OnDestroy() {
    container.DestroyOriginals();
}

void UIShop::OnNotify(IObservable&, const Scopes&) {
    UpdateShopItems();
}

void UIShop::UpdateShopItems() {
    // A shop that rotates isn't there before the first login, which then notifies.
    const std::shared_ptr<Shop> shop = UserShop::Ins()->Find(shopId);
    if (!shop) return;
    container.replacePrefab = shop->Detail()->replacePrefab;
    container.SetList(this, SortShopItems(shop->ShopItems()), [this](UIShopItem& widget) {
        // Widgets can outlive a rebuild; with a second handler one tap would sell twice.
        widget.onShopItemClicked.Remove(this);
        widget.onShopItemClicked.Add(this, &UIShop::OnShopItemClicked);
    });
    if (refreshTime && shop->RefreshEnabled()) refreshTime->StartWithDuration(static_cast<float>(shop->LastSeconds()));
}

void UIShop::OnShopItemClicked(UIShopItem& widget) {
    // Held here, since the sale may hand the widget another item.
    const std::shared_ptr<ShopItem> item = widget.ShopItem();
    // CanDeliver stands last since it may create an inventory item or log an error, neither of
    // which is wanted for a tap that can't buy anyway.
    if (widget.UserCanPay() && !widget.OutStock() && CanDeliver(*item)) {
        Sell(*item);
        // Comes after the onBuy event raised within Sell, and after the shop was saved.
        onBuyShopItem(widget);
    } else {
        onShopItemSelected(widget);
        OnSelectItem(widget);
    }
}

void UIShop::Sell(ShopItem& item) {
    // The price, the goods and the sale reach the disk in one write.
    const LocalData::Together together({UserShop::Ins()});
    const PriceConfig& price = item.Price();
    // A free item skips the wallet, so no zero payment is booked.
    if (price.value > 0) {
        UserCurrency::Get(price.currencyId)
            ->AddValue(-static_cast<double>(price.value), true, Source, TrackingName(item));
    }
    item.AddQuantity(-1);
    if (item.Detail()->type == ShopItemType::Currency) ApplyBuyCurrency(item);
    if (item.Detail()->type == ShopItemType::Chest) ApplyBuyChest(item);
    if (SellsInventoryItem(item)) ApplyBuyItem(item);
    UserShop::Ins()->Save();
}

void UIShop::ApplyBuyItem(ShopItem& item) {
    const Ref<Item> owned = UserInventory::FindOrCreate(item.ContentId());
    if (!owned) return;
    owned->AddAmount(item.ContentValue());
    UserInventory::Ins()->Save();
    onBuyItem(item, *owned);
}

void UIShop::ApplyBuyCurrency(ShopItem& item) {
    Currency& currency = *UserCurrency::Get(item.ContentId());
    currency.AddValue(item.ContentValue(), true, Source, TrackingName(item));
    onBuyCurrency(item, currency);
}

void UIShop::ApplyBuyChest(ShopItem& item) {
    const ChestDetail& chest = *ChestAsset::Ins()->Find(item.ContentId());
    RewardConsumer::OpenChest(chest, item.ContentValue());
    onBuyChest(item, chest);
}

} // namespace zelto
