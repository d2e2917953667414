// The four kinds of reward. Where a look-up finds nothing, the icon or name is empty.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/properties/Distinct.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/Cloneable.h"
#include "framework/core/maths/Range.h"

inline namespace engine {
class Node;
}

enum class RewardType { None, Currency, Item, Chest, Stat };
enum class ApplyType { Override, Addition };
enum class ItemRewardType { Specific, Random };

struct BaseReward : zelto::Cloneable {
    void Describe(Fields& f);
    // A short money text, or a range such as "1~5".
    std::string AmountString() const;

    int contentId = zelto::NoId; // the currency, item, random table, chest or stat
    Sprite icon;                 // wins over the icon of what is given
    zelto::Range amount{1, 1};
    bool useRange = false;
};

struct CurrencyReward : BaseReward {
    Sprite Icon() const;
    std::string DisplayName() const;
};

struct ItemReward : BaseReward {
    void Describe(Fields& f);
    Sprite Icon() const;
    Ref<Node> Prefab() const;
    std::string DisplayName() const;
    // Draws whether the reward is given this time.
    bool RandomAbilityAdd() const;

    ItemRewardType type = ItemRewardType::Specific;
    int definitionId = zelto::NoId;
    std::vector<zelto::DistinctStat> stats;
    float probability = 1;
};

struct ChestReward : BaseReward {
    void Describe(Fields& f);
    Sprite Icon() const;
    std::string DisplayName() const;

    bool useKey = false; // gives keys instead of opening the chest
};

struct StatReward : BaseReward {
    void Describe(Fields& f);
    Sprite Icon() const;
    std::string DisplayName() const { return displayName; }

    std::string displayName;
    int value = 0;
    ApplyType applyType = ApplyType::Override;
};
