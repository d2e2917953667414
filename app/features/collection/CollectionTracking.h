// The collection's analytics events. Each is logged as it is sent.
#pragma once

#include <string>

namespace Feature::Collection {

// The names of the collection's events and their parameters.
namespace CollectionTrackingDefine {
// Send passes these strings on as they are, to the log and to analytics. Changing one changes the
// name that the data arrives under, while the constant itself can be renamed freely.
inline constexpr const char* kOpenCollection = "royal_collections_menu_open";
inline constexpr const char* kViewItem = "royal_item_view";
inline constexpr const char* kPiecePurchase = "royal_item_piece_purchase_result";
inline constexpr const char* kItemComplete = "royal_item_complete";
inline constexpr const char* kItemCompleteAll = "royal_item_complete_all";
inline constexpr const char* kNoMoneyPopupShow = "no_money_popup_show";
inline constexpr const char* kNoMoneyPopupChoice = "no_money_popup_choice";
// From here on the names are of parameters. Several events share some of them, so a change to one
// string can reach more than one event.
inline constexpr const char* kCollectionTotal = "collection_total";
inline constexpr const char* kCompletedItemCount = "completed_item_count";
inline constexpr const char* kSoftCurrencyBalance = "soft_currency_balance";
inline constexpr const char* kSource = "source";
inline constexpr const char* kItemId = "item_id";
inline constexpr const char* kPieceId = "piece_id";
inline constexpr const char* kItemUnlock = "item_unlock";
// For one item, whereas the total below it covers every piece bought in the collection.
inline constexpr const char* kOwnedPieceCount = "owned_piece_count";
inline constexpr const char* kOwnedPieceCountTotal = "owned_piece_count_total";
inline constexpr const char* kResult = "result";
inline constexpr const char* kFailReason = "fail_reason";
inline constexpr const char* kPiecePrice = "piece_price";
inline constexpr const char* kSoftCurrencyBalanceBefore = "soft_currency_balance_before";
// Never includes the piece that the event is about, even if it has been saved by then.
inline constexpr const char* kCompletedPieceCountInItemBefore = "completed_piece_count_in_item_before";
inline constexpr const char* kPieceCountRequired = "piece_count_required";
// CollectionManager fills this with the number of pieces bought, not with the number in the
// catalogue.
inline constexpr const char* kTotalPieceCount = "total_piece_count";
// The price of one item in kItemComplete, but of the whole catalogue in kItemCompleteAll.
inline constexpr const char* kTotalCost = "total_cost";
inline constexpr const char* kUserTotalMatch = "user_total_match";
inline constexpr const char* kDaysSinceFirstPieceInItemPurchase = "days_since_first_piece_in_item_purchase";
inline constexpr const char* kDaysSinceFirstPiecePurchase = "days_since_first_piece_purchase";
inline constexpr const char* kChoice = "choice";
} // namespace CollectionTrackingDefine

namespace CollectionTracking {

void SendCollectionOpen(const std::string& source);
void SendViewItem(int groupId, int itemId);
// Take the balance before BuyPiece, which lowers it on success: with 500 in cash and a price of
// 200, pass 500 and not 300.
void SendPiecePurchaseResult(int groupId, int itemId, int pieceId, const std::string& result,
                             const std::string& failReason, int piecePrice, int softCurrencyBalanceBefore);
void SendNoMoneyPopupShow(int itemId, int pieceId, int piecePrice, int softCurrencyBalance);
void SendNoMoneyPopupChoice(const std::string& choice, int itemId, int pieceId, int piecePrice,
                            int softCurrencyBalance);
void SendItemComplete(int itemId, int pieceCountRequired, int totalCost, int userTotalMatch,
                      int daysSinceFirstPieceInItemPurchase);
// The days can be negative here if the clock was set back; the count for a single item stops at
// zero.
void SendItemCompleteAll(int completedItemCount, int totalPieceCount, int totalCost, int daysSinceFirstPiecePurchase);

} // namespace CollectionTracking
} // namespace Feature::Collection
