// A weighted table that random item rewards are drawn from.
#pragma once

#include "framework/core/definitions/items/ItemFilter.h"
#include "framework/core/definitions/properties/Distinct.h"

namespace zelto {

enum class RandomContentType { Item, SubRandom };

struct RandomContentDetail {
    void Describe(Fields& f);
    const ItemDetail* Item() const;

    int itemDefinitionId = NoId;
    int contentId = NoId; // an item, or another table
    RandomContentType type = RandomContentType::Item;
    std::vector<DistinctStat> stats;
    int weight = 100;
    float probability = 0;
};

struct RandomDetail : BaseData {
    RandomDetail() = default;
    explicit RandomDetail(const std::string& name) : BaseData(name), displayName(name) {}

    void Describe(Fields& f) override;
    // An item's entry, through any depth of tables. Only items that the player has unlocked take part; null when the
    // draw finds none.
    const RandomContentDetail* DoRandom() const;

    std::string displayName;
    Sprite icon;
    std::vector<RandomContentDetail> randoms;
    ItemFilter itemFilter;
};

} // namespace zelto
