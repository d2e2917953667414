// The collection's analytics events. Each is logged as it is sent.
#pragma once

#include <string>

namespace Feature::Collection::CollectionTracking {

void SendCollectionOpen(const std::string& source);
void SendViewItem(int groupId, int itemId);
void SendPiecePurchaseResult(int groupId, int itemId, int pieceId, const std::string& result,
                             const std::string& failReason, int piecePrice, int softCurrencyBalanceBefore);
void SendNoMoneyPopupShow(int itemId, int pieceId, int piecePrice, int softCurrencyBalance);
void SendNoMoneyPopupChoice(const std::string& choice, int itemId, int pieceId, int piecePrice,
                            int softCurrencyBalance);
void SendItemComplete(int itemId, int pieceCountRequired, int totalCost, int userTotalMatch,
                      int daysSinceFirstPieceInItemPurchase);
void SendItemCompleteAll(int completedItemCount, int totalPieceCount, int totalCost, int daysSinceFirstPiecePurchase);

} // namespace Feature::Collection::CollectionTracking
