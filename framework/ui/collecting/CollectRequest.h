// A gain that is waiting to fly into the HUD.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/TypedId.h"

inline namespace engine {
class Node;
} // namespace engine

namespace zelto {

class Currency;

// The members' names are CollectingManager's scopes.
enum class CollectType { Currency, Item, ChestKey, Stat };

struct CollectRequest {
    CollectRequest(CollectType type, int64_t amount, Sprite icon, Ref<Node> prefab = {});
    virtual ~CollectRequest() = default;

    CollectType type;
    int64_t amount;
    Sprite icon;
    // Flies in place of the icon.
    Ref<Node> prefab;
};

struct CollectCurrency : CollectRequest {
    CollectCurrency(const Currency& currency, int64_t amount);

    CurrencyId currencyId;
};

struct CollectItem : CollectRequest {
    CollectItem(ItemDefinitionId definitionId, int64_t amount, Sprite icon, Ref<Node> prefab = {});

    ItemDefinitionId definitionId;
};

struct CollectStat : CollectRequest {
    CollectStat(int statId, int64_t amount);

    int statId;
};

} // namespace zelto
