#include "app/features/collection/CollectionTracking.h"

#include "app/features/collection/CollectionAsset.h"
#include "app/features/collection/CollectionSaveData.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/Log.h"
#include "framework/services/analytics/TrackingManager.h"

namespace Feature::Collection::CollectionTracking {
namespace {

void Send(const std::string& name, Value::Map parameters) {
    std::string line = "[Tracking] " + name;
    for (const auto& [key, value] : parameters) line += fmt::format(" | {}: {}", key, value.ToString());
    Log::Info("{}", line);
    zelto::TrackingManager::SendEvent(name, std::move(parameters));
}

int OwnedPieceCount(int groupId, int itemId, std::optional<int> exceptPieceId = {}) {
    return static_cast<int>(std::ranges::count_if(CollectionSaveData::Ins()->BoughtPieces(), [&](const PieceKey& key) {
        return key.groupId == groupId && key.itemId == itemId && key.pieceId != exceptPieceId;
    }));
}

} // namespace

void SendCollectionOpen(const std::string& source) {
    const CollectionSaveData& saved = *CollectionSaveData::Ins();
    Send("royal_collections_menu_open", {{"collection_total", CollectionAsset::Ins()->ItemCount()},
                                         {"completed_item_count", saved.GetUnlockedItemCount()},
                                         {"owned_piece_count_total", Count(saved.BoughtPieces())},
                                         {"soft_currency_balance", Cash::Value()},
                                         {"source", source}});
}

void SendViewItem(int groupId, int itemId) {
    Send("royal_item_view", {{"item_id", std::to_string(itemId)},
                             {"item_unlock", CollectionSaveData::Ins()->IsItemUnlocked(groupId, itemId)},
                             {"owned_piece_count", OwnedPieceCount(groupId, itemId)},
                             {"soft_currency_balance", Cash::Value()}});
}

void SendPiecePurchaseResult(int groupId, int itemId, int pieceId, const std::string& result,
                             const std::string& failReason, int piecePrice, int softCurrencyBalanceBefore) {
    Send("royal_item_piece_purchase_result",
         {{"item_id", std::to_string(itemId)},
          {"piece_id", std::to_string(pieceId)},
          {"result", result},
          {"fail_reason", failReason},
          {"piece_price", piecePrice},
          {"soft_currency_balance_before", softCurrencyBalanceBefore},
          {"completed_piece_count_in_item_before", OwnedPieceCount(groupId, itemId, pieceId)}});
}

void SendNoMoneyPopupShow(int itemId, int pieceId, int piecePrice, int softCurrencyBalance) {
    Send("no_money_popup_show", {{"item_id", std::to_string(itemId)},
                                 {"piece_id", std::to_string(pieceId)},
                                 {"piece_price", piecePrice},
                                 {"soft_currency_balance", softCurrencyBalance}});
}

void SendNoMoneyPopupChoice(const std::string& choice, int itemId, int pieceId, int piecePrice,
                            int softCurrencyBalance) {
    Send("no_money_popup_choice", {{"choice", choice},
                                   {"item_id", std::to_string(itemId)},
                                   {"piece_id", std::to_string(pieceId)},
                                   {"piece_price", piecePrice},
                                   {"soft_currency_balance", softCurrencyBalance}});
}

void SendItemComplete(int itemId, int pieceCountRequired, int totalCost, int userTotalMatch,
                      int daysSinceFirstPieceInItemPurchase) {
    Send("royal_item_complete", {{"item_id", std::to_string(itemId)},
                                 {"piece_count_required", pieceCountRequired},
                                 {"total_cost", totalCost},
                                 {"user_total_match", userTotalMatch},
                                 {"days_since_first_piece_in_item_purchase", daysSinceFirstPieceInItemPurchase}});
}

void SendItemCompleteAll(int completedItemCount, int totalPieceCount, int totalCost, int daysSinceFirstPiecePurchase) {
    Send("royal_item_complete_all", {{"completed_item_count", completedItemCount},
                                     {"total_piece_count", totalPieceCount},
                                     {"total_cost", totalCost},
                                     {"days_since_first_piece_purchase", daysSinceFirstPiecePurchase}});
}

} // namespace Feature::Collection::CollectionTracking
