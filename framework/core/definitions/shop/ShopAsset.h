// The catalogue of shops and their offers.
#pragma once

#include "framework/core/definitions/groups/BaseGroupAsset.h"
#include "framework/core/definitions/layers/Layered.h"
#include "framework/core/definitions/shop/ShopDetail.h"

namespace zelto {

struct ShopLayer;

class ShopAsset : public BaseGroupAsset<ShopAsset, ShopItemDetail, ShopDetail>, public Layered {
public:
    void Describe(Fields& f) override;
    // An offer's group is its shop: the groups of the base class are the ShopDetail records.
    int GetGroupId(const ShopItemDetail& item) const override { return item.shopId; }

    DataList Items() const { return Datas(); }
    std::vector<const ShopDetail*> Shops() const { return Groups(); }
    // The result points into shopDefinitions, so adding or removing definitions can leave it
    // dangling.
    const ShopDefinition* FindShopDefinition(int id) const { return FindById(shopDefinitions, id); }
    const ShopDefinition* FindShopDefinition(std::string_view name) const { return FindByName(shopDefinitions, name); }
    const ShopItemDetail* FindItem(int detailId) const { return Find(detailId); }
    const ShopDetail* FindShop(int shopDetailId) const { return FindGroup(shopDetailId); }
    // Matches the shop's definitionId, whereas the overload above takes the shop's own id.
    const ShopDetail* FindShop(const ShopDefinition& definition) const;
    const ShopLayer* GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const;

    void AddItem(ShopItemDetail item) { Add(std::move(item)); }
    void RemoveItem(const ShopItemDetail& item) { Remove(item); }
    void AddShop(ShopDetail shop) { AddGroup(std::move(shop)); }
    // Either removes the shop, its offers and its definition.
    void RemoveShop(const ShopDetail& shop);
    void RemoveShop(const ShopDefinition& definition);

    // Held apart from the shops, which refer to an entry by definitionId.
    std::vector<ShopDefinition> shopDefinitions;

private:
    // Takes the id by value, because the caller may have read it from the very entry that is
    // erased.
    void RemoveDefinition(int id);
};

} // namespace zelto
