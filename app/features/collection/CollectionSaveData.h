// The pieces that the player has bought, and the order in which items were unlocked. It only grows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "framework/core/playerdata/BaseUserData.h"

namespace Feature::Collection {

struct PieceKey {
    void Describe(Fields& f);
    bool operator==(const PieceKey&) const = default;

    int groupId = 0;
    int itemId = 0;
    int pieceId = 0;
};

struct ItemFirstPiecePurchaseDate {
    void Describe(Fields& f);

    int groupId = 0;
    int itemId = 0;
    DateTime purchaseDate;
};

class CollectionSaveData : public zelto::BaseUserData {
public:
    static Ref<CollectionSaveData> Ins();

    const std::vector<PieceKey>& BoughtPieces() const { return boughtPieces; }
    bool IsPieceBought(int groupId, int itemId, int pieceId) const;
    // Saves at once.
    void AddPiece(int groupId, int itemId, int pieceId);
    int GetDaysSinceFirstPieceInItemPurchase(int groupId, int itemId) const;
    // Negative when the clock has been set back.
    int GetDaysSinceFirstPiecePurchase() const;

    // Each is "GROUP-ITEM"; the oldest comes first.
    std::vector<std::string> UnlockedEntries() const;
    bool IsItemUnlocked(int groupId, int itemId) const;
    // Saves at once.
    void AddUnlockedItem(int groupId, int itemId);
    int GetUnlockedItemCount() const;

    void Describe(Fields& f) override;

private:
    const ItemFirstPiecePurchaseDate* FindFirstPurchase(int groupId, int itemId) const;
    void AddFirstPiecePurchaseDate(int groupId, int itemId, DateTime purchaseDate);

    std::vector<PieceKey> boughtPieces;
    std::vector<ItemFirstPiecePurchaseDate> firstPiecePurchaseDates;
    std::string unlockedItems;
    DateTime firstBuyDate;
};

} // namespace Feature::Collection
