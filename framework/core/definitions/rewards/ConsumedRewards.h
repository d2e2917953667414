// The record of what one grant gave: popups show it, and "x2" grants it again.
#pragma once

#include <memory>

#include "framework/core/definitions/rewards/Reward.h"

namespace zelto {
class Currency;
class Item;
struct ChestDetail;
} // namespace zelto

struct ConsumedReward {
    ConsumedReward(std::string name, int amount, Sprite icon = {}, Ref<Node> prefab = {});
    virtual ~ConsumedReward() = default;

    void AddAmount(int more);
    virtual std::string ToString() const { return name; }

    RewardType type = RewardType::None;
    Sprite icon;
    Ref<Node> prefab;
    int amount = 0;
    std::string name;
    bool isNew = false;
};

// Its change is `value`; `amount` stays 0.
struct StatConsumedReward : ConsumedReward {
    StatConsumedReward(int statId, int value, std::string name, Sprite icon);
    std::string ToString() const override;

    int statId;
    int value;
};

struct ItemConsumedReward : ConsumedReward {
    ItemConsumedReward(Ref<zelto::Item> item, int amount);
    std::string ToString() const override;

    Ref<zelto::Item> item;
};

struct CurrencyConsumedReward : ConsumedReward {
    CurrencyConsumedReward(Ref<zelto::Currency> currency, int fund);
    CurrencyConsumedReward(Sprite icon, Ref<zelto::Currency> currency, int fund);
    std::string ToString() const override;

    Ref<zelto::Currency> currency;
};

struct ChestKeyConsumedReward : ConsumedReward {
    ChestKeyConsumedReward(Sprite icon, const zelto::ChestDetail& chest, int amount);
    std::string ToString() const override;

    const zelto::ChestDetail* chest;
};

struct ConsumedRewards {
    using List = std::vector<std::shared_ptr<ConsumedReward>>;

    bool Contains(RewardType type) const;
    List FindAll(RewardType type) const;
    void Clear() { *this = {}; }
    // One line for each entry.
    std::string ToString() const;

    // Both travel into analytics.
    std::string source;
    std::string sourceContent;
    List list; // in the order of granting
};
