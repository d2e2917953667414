// One item of a shop: its picture, amount, name, price, sold-out mark and buy button.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/ui/rewards/PreviewSlot.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace zelto {

class ShopItem;
class UIPrice;

class UIShopItem : public BaseUIData<std::shared_ptr<ShopItem>> {
public:
    void SetData(const std::shared_ptr<zelto::ShopItem>& shown) override;
    virtual void UpdateUI();

    const std::shared_ptr<zelto::ShopItem>& ShopItem() const { return item; }
    bool UserCanPay() const;
    bool OutStock() const;

    void Describe(Fields& f) override;

    Event<UIShopItem&> onShopItemClicked;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();

    PreviewSlot preview;
    Ref<Label> nameText;
    Ref<Label> valueText;
    bool alwaysShowValue = true;
    Ref<UIPrice> price;
    Ref<Button> button;
    // The button can be tapped also when the player can't pay.
    bool selectable = false;
    Ref<Node> outStockNode;

    std::shared_ptr<zelto::ShopItem> item;
};

} // namespace zelto
