// A shop that sells for the game's currencies, and one of its offers.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/core/definitions/records/BaseDetail.h"
#include "framework/core/definitions/shop/PriceConfig.h"

namespace zelto {

enum class ShopType { List, Slot };
enum class ShopItemKind { One, Many };
enum class ShopItemType { All, Currency, Item, Chest, Random };

struct ShopDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    ShopDefinition(ShopItemType type, std::string name) : BaseDefinition(std::move(name)), type(type) {}

    void Describe(Fields& f) override;

    ShopItemType type = ShopItemType::All;
    int itemDefinitionId = 0;
};

struct ShopRotateConfig {
    void Describe(Fields& f);

    bool enabled = false;
    int maxSlot = 6; // offers in one rotation of a List shop; below 1 is all
    int period = 1;  // minutes
};

struct ShopDetail : BaseDetail<ShopDefinition> {
    ShopDetail() = default;
    explicit ShopDetail(const ShopDefinition& definition) : BaseDetail(definition), displayName(definition.name) {}

    void Describe(Fields& f) override;
    const ShopDefinition* GetDefinition(int wantedId) const override;
    std::string ToString() const override;
    ShopItemType ItemType() const;

    std::string displayName;
    ShopRotateConfig refreshConfig;
    ShopType type = ShopType::List;
    Template<> prefab; // of a UIShopItem
    bool activeOnLoad = true;
    bool replacePrefab = false;
    bool layerEnabled = false;
    bool sync = false;
    bool removeItemOutStock = false;
};

struct ShopItemDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    int shopId = 0;
    Sprite icon;
    int filteredId = NoId;
    int contentId = NoId; // a currency, item, chest or random table, by `type`
    int contentValue = 1;
    int quantity = -1; // stock for one rotation; -1 is unlimited
    int slot = -1;
    Template<> prefab;                      // of a UIShopItem
    ShopItemKind kind = ShopItemKind::Many; // a rotation shows at most one offer of the kind One
    ShopItemType type = ShopItemType::All;
    PriceConfig price;
    std::string trackingId;
};

} // namespace zelto
