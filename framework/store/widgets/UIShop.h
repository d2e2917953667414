// Lists one shop's items in UIShopItems below this node, shows the time to its rotation, and sells what is tapped.
#pragma once

#include "framework/core/observers/IObserver.h"
#include "framework/store/shop/Shop.h"
#include "framework/store/shop/ShopId.h"
#include "framework/store/widgets/TemplatedList.h"
#include "framework/store/widgets/UIShopItem.h"

namespace zelto {

struct ChestDetail;
class Currency;
class Item;
class UICountDownTime;

class UIShop : public Component, public IObserver {
public:
    UIShop();

    // What reports call the item.
    static std::string TrackingName(const ShopItem& item);

    const std::vector<Ref<UIShopItem>>& UIShopItems() const { return container.UIList(); }
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;

    // A tap that sold nothing.
    Event<UIShopItem&> onShopItemSelected;
    Event<UIShopItem&> onBuyShopItem;
    Event<ShopItem&, Item&> onBuyItem;
    Event<ShopItem&, Currency&> onBuyCurrency;
    Event<ShopItem&, const ChestDetail&> onBuyChest;

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual Shop::Items SortShopItems(Shop::Items items) { return items; }
    virtual void UpdateShopItems();
    virtual Template<> GetCustomPrefab(const ShopItem& item) { return {}; }
    virtual void OnSelectItem(UIShopItem& widget) {}
    virtual void OnShopItemClicked(UIShopItem& widget);
    virtual void ApplyBuyItem(ShopItem& item);
    virtual void ApplyBuyCurrency(ShopItem& item);
    virtual void ApplyBuyChest(ShopItem& item);

    ShopId shopId = NoId;

private:
    void Sell(ShopItem& item);

    Ref<UICountDownTime> refreshTime;
    TemplatedList<std::shared_ptr<ShopItem>, UIShopItem> container;
};

} // namespace zelto
