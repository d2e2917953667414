// One item on offer in a shop: how many are left and, for a random offer, which item it turned out to be.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/definitions/shop/ShopDetail.h"

namespace zelto {

struct ItemDetail;

class ShopItem : public Record {
public:
    ShopItem() = default;
    explicit ShopItem(const ShopItemDetail& definition);

    int DetailId() const { return detailId; }
    const ShopItemDetail* Detail() const { return detail; }
    void SetDetail(const ShopItemDetail* definition) { detail = definition; }

    int ContentId() const { return contentId == NoId ? detail->contentId : contentId; }
    int ContentValue() const { return detail->contentValue; }
    // False when the catalogues lack what it sells, or a random offer drew nothing.
    bool HasContent() const;
    const PriceConfig& Price() const { return detail->price; }
    Sprite Icon() const;
    // The node that shows an inventory item, for widgets to copy.
    Ref<Node> ItemPrefab() const;

    int Quantity() const { return quantity; }
    // Does nothing to an unlimited item.
    void AddQuantity(int amount);

    void Describe(Fields& f) override;

    Event<ShopItem&> onUpdated;

private:
    friend class UserShop;

    static constexpr int Unlimited = -1;

    // Rolls a random offer; NoId for any other.
    static int GetContentId(const ShopItemDetail& definition);
    const ItemDetail* InventoryItem() const;

    int detailId = 0;
    int quantity = Unlimited;
    int contentId = NoId;
    const ShopItemDetail* detail = nullptr;
};

} // namespace zelto
