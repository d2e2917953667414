/*
 * Turns a reward, or a detail that the caller already has, into one of the static request events.
 * ShowReward looks the subject up by content id in the catalogue for the reward's kind, while the
 * other methods skip the lookup and pass on what they are given. Handlers get the subject by
 * reference, so null is stopped before an event is raised.
 */
#include "framework/core/requests/Tooltip.h"

#include "engine/core/Log.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/definitions/rewards/RewardObject.h"

namespace zelto {
namespace {

template <class Subject>
const Subject& Require(const Subject* subject, std::string_view what) {
    if (!subject) throw std::invalid_argument(fmt::format("ShowChestTooltip null {}", what));
    return *subject;
}

} // namespace

void Tooltip::ShowReward(const NodeRef& target, const RewardObject& reward) {
    // The id below is read from the origin reward, so without one there is nothing to look up.
    if (!reward.OriginReward()) return;
    const int id = reward.OriginReward()->contentId;
    // Generic, since each kind pairs its own event type with its own subject type. A null subject
    // is logged and raises no event.
    const auto request = [&](const auto& event, const auto* subject, const char* kind, const char* record) {
        if (subject) return event(target, *subject);
        Log::Info("Try Request show {} tooltip but can not find {} id {}", kind, record, id);
    };

    if (reward.Currency()) {
        request(requestCurrencyTooltip, GameDefinitionAsset::Ins()->FindCurrency(id), "currency", "currency");
    } else if (reward.Item() && reward.Item()->type == ItemRewardType::Random) {
        // Tested before the plain item, whose condition a random item would also meet.
        request(requestRandomItemTooltip, ItemAsset::Ins()->FindRandomDetail(id), "random item", "random detail");
    } else if (reward.Item()) {
        request(requestItemTooltip, ItemAsset::Ins()->Find(id), "item", "item detail");
    } else if (reward.Chest()) {
        request(requestChestTooltip, ChestAsset::Ins()->Find(id), "chest", "chest detail");
    }
}

void Tooltip::ShowChestTooltip(const NodeRef& target, const ChestDetail* chestDetail) {
    requestChestTooltip(target, Require(chestDetail, "chest detail"));
}

void Tooltip::ShowItemTooltip(const NodeRef& target, const ItemDetail* itemDetail) {
    requestItemTooltip(target, Require(itemDetail, "item detail"));
}

void Tooltip::ShowRandomItemTooltip(const NodeRef& target, const RandomDetail* randomDetail) {
    requestRandomItemTooltip(target, Require(randomDetail, "random Detail"));
}

} // namespace zelto
