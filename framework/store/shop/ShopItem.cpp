/*
 * Makes an offer from its definition and finds what it sells in the catalogue that fits its type.
 * A random offer is drawn once, at construction, and the result is saved, so it stays the same
 * after a load. Most methods read the definition, which a loaded item has only after SetDetail.
 */
#include "framework/store/shop/ShopItem.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/rewards/ChestAsset.h"

namespace zelto {

ShopItem::ShopItem(const ShopItemDetail& definition)
    : detailId(definition.id),
      quantity(definition.quantity),
      contentId(GetContentId(definition)),
      detail(&definition) {}

void ShopItem::Describe(Fields& f) {
    f.Optional("detailId", detailId);
    f.Optional("quantity", quantity);
    f.Optional("contentId", contentId);
}

int ShopItem::GetContentId(const ShopItemDetail& definition) {
    if (definition.type != ShopItemType::Random) return NoId;
    const RandomDetail* table = ItemAsset::Ins()->FindRandomDetail(definition.contentId);
    const RandomContentDetail* drawn = table ? table->DoRandom() : nullptr;
    // A missing table and a draw without a result both end as NoId, which HasContent later reports
    // as no content.
    return drawn ? drawn->contentId : NoId;
}

const ItemDetail* ShopItem::InventoryItem() const {
    if (detail->type == ShopItemType::Item) return ItemAsset::Ins()->Find(ContentId());
    // Uses the drawn id itself. ContentId() would fall back to the definition's id, which for a
    // random offer names the table and not an item.
    return detail->type == ShopItemType::Random ? ItemAsset::Ins()->Find(contentId) : nullptr;
}

bool ShopItem::HasContent() const {
    switch (detail->type) {
        case ShopItemType::Currency:
            return GameDefinitionAsset::Ins()->FindCurrency(ContentId()) != nullptr;
        case ShopItemType::Chest:
            return ChestAsset::Ins()->Find(ContentId()) != nullptr;
        case ShopItemType::Item:
        case ShopItemType::Random:
            return InventoryItem() != nullptr;
        case ShopItemType::All:
            break;
    }
    return true;
}

Sprite ShopItem::Icon() const {
    // An authored icon wins. The content check also guards the lookups below, which use their
    // results without a null test.
    if (detail->icon || !HasContent()) return detail->icon;
    if (detail->type == ShopItemType::Currency) return GameDefinitionAsset::Ins()->FindCurrency(ContentId())->bigIcon;
    if (detail->type == ShopItemType::Chest) return ChestAsset::Ins()->Find(ContentId())->icon;
    return InventoryItem() ? InventoryItem()->icon : Sprite();
}

Ref<Node> ShopItem::ItemPrefab() const {
    return InventoryItem() ? InventoryItem()->UIPrefab() : nullptr;
}

void ShopItem::AddQuantity(int amount) {
    // Without this, adding 3 to an unlimited item would turn -1 into a stock of 2.
    if (quantity == Unlimited) return;
    // Stops at zero: 2 left and an amount of -5 give 0, not -3.
    quantity = std::max(0, quantity + amount);
    onUpdated(*this);
}

} // namespace zelto
