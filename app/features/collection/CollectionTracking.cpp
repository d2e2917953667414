/*
 * Builds the parameters of each collection event and passes them through Send, which logs the
 * event and hands it to the tracking manager. Some values are read from the save data, the
 * catalogue and the cash balance at the moment of the call; the rest come from the caller. Item
 * and piece ids go out as strings, while counts and prices stay numbers. No function here changes
 * the save data.
 */
#include "app/features/collection/CollectionTracking.h"

#include "app/features/collection/CollectionAsset.h"
#include "app/features/collection/CollectionSaveData.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/Log.h"
#include "framework/services/analytics/TrackingManager.h"

namespace Feature::Collection::CollectionTracking {
namespace {

using namespace CollectionTrackingDefine;

// The log line is finished first, because the parameters are moved away in the last call.
void Send(const std::string& name, Value::Map parameters) {
    std::string line = "[Tracking] " + name;
    for (const auto& [key, value] : parameters) line += fmt::format(" | {}: {}", key, value.ToString());
    Log::Info("{}", line);
    zelto::TrackingManager::SendEvent(name, std::move(parameters));
}

// With no exception given, every owned piece of the item counts: an int compared with an empty
// optional is always unequal.
int OwnedPieceCount(int groupId, int itemId, std::optional<int> exceptPieceId = {}) {
    return static_cast<int>(std::ranges::count_if(CollectionSaveData::Ins()->BoughtPieces(), [&](const PieceKey& key) {
        return key.groupId == groupId && key.itemId == itemId && key.pieceId != exceptPieceId;
    }));
}

} // namespace

void SendCollectionOpen(const std::string& source) {
    const CollectionSaveData& saved = *CollectionSaveData::Ins();
    // These are the state as the menu opens, so call this before anything in it can be bought.
    Send(kOpenCollection, {{kCollectionTotal, CollectionAsset::Ins()->ItemCount()},
                           {kCompletedItemCount, saved.GetUnlockedItemCount()},
                           {kOwnedPieceCountTotal, Count(saved.BoughtPieces())},
                           {kSoftCurrencyBalance, Cash::Value()},
                           {kSource, source}});
}

void SendViewItem(int groupId, int itemId) {
    // The group id helps to find the item in the save data but isn't sent. The unlock flag comes
    // from the saved list of unlocked items, not from a count of pieces.
    Send(kViewItem, {{kItemId, std::to_string(itemId)},
                     {kItemUnlock, CollectionSaveData::Ins()->IsItemUnlocked(groupId, itemId)},
                     {kOwnedPieceCount, OwnedPieceCount(groupId, itemId)},
                     {kSoftCurrencyBalance, Cash::Value()}});
}

void SendPiecePurchaseResult(int groupId, int itemId, int pieceId, const std::string& result,
                             const std::string& failReason, int piecePrice, int softCurrencyBalanceBefore) {
    Send(kPiecePurchase, {{kItemId, std::to_string(itemId)},
                          {kPieceId, std::to_string(pieceId)},
                          {kResult, result},
                          {kFailReason, failReason},
                          {kPiecePrice, piecePrice},
                          {kSoftCurrencyBalanceBefore, softCurrencyBalanceBefore},
                          {kCompletedPieceCountInItemBefore, OwnedPieceCount(groupId, itemId, pieceId)}});
}

// The balance is the caller's, not read here, so price and balance can be those that the popup was
// shown for.
void SendNoMoneyPopupShow(int itemId, int pieceId, int piecePrice, int softCurrencyBalance) {
    Send(kNoMoneyPopupShow, {{kItemId, std::to_string(itemId)},
                             {kPieceId, std::to_string(pieceId)},
                             {kPiecePrice, piecePrice},
                             {kSoftCurrencyBalance, softCurrencyBalance}});
}

void SendNoMoneyPopupChoice(const std::string& choice, int itemId, int pieceId, int piecePrice,
                            int softCurrencyBalance) {
    Send(kNoMoneyPopupChoice, {{kChoice, choice},
                               {kItemId, std::to_string(itemId)},
                               {kPieceId, std::to_string(pieceId)},
                               {kPiecePrice, piecePrice},
                               {kSoftCurrencyBalance, softCurrencyBalance}});
}

void SendItemComplete(int itemId, int pieceCountRequired, int totalCost, int userTotalMatch,
                      int daysSinceFirstPieceInItemPurchase) {
    // Everything but the id is worked out by the caller; CollectionManager sends this before it
    // adds the item to the unlocked list.
    Send(kItemComplete, {{kItemId, std::to_string(itemId)},
                         {kPieceCountRequired, pieceCountRequired},
                         {kTotalCost, totalCost},
                         {kUserTotalMatch, userTotalMatch},
                         {kDaysSinceFirstPieceInItemPurchase, daysSinceFirstPieceInItemPurchase}});
}

void SendItemCompleteAll(int completedItemCount, int totalPieceCount, int totalCost, int daysSinceFirstPiecePurchase) {
    // The caller has to take the item count after the last item was saved, or it would be one
    // short.
    Send(kItemCompleteAll, {{kCompletedItemCount, completedItemCount},
                            {kTotalPieceCount, totalPieceCount},
                            {kTotalCost, totalCost},
                            {kDaysSinceFirstPiecePurchase, daysSinceFirstPiecePurchase}});
}

} // namespace Feature::Collection::CollectionTracking
