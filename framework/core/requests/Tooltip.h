// Asks whichever tooltip view is listening to explain a reward, pointing at a node.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

class RewardObject;
struct StatDetail;

namespace zelto {

struct ChestDetail;
struct CurrencyDefinition;
struct ItemDetail;
struct RandomDetail;

class Tooltip {
public:
    // A reward that the catalogues don't know is logged, and a stat has no tooltip.
    static void ShowReward(const NodeRef& target, const RewardObject& reward);

    // These throw for null.
    static void ShowChestTooltip(const NodeRef& target, const ChestDetail* chestDetail);
    static void ShowItemTooltip(const NodeRef& target, const ItemDetail* itemDetail);
    static void ShowRandomItemTooltip(const NodeRef& target, const RandomDetail* randomDetail);

    // An event without handlers means that no view for it is present.
    static inline Event<const NodeRef&, const ChestDetail&> requestChestTooltip;
    static inline Event<const NodeRef&, const ItemDetail&> requestItemTooltip;
    static inline Event<const NodeRef&, const RandomDetail&> requestRandomItemTooltip;
    static inline Event<const NodeRef&, const CurrencyDefinition&> requestCurrencyTooltip;
    static inline Event<const NodeRef&, const StatDetail&> requestStatTooltip;
};

} // namespace zelto
