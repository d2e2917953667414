// Sells the collection's pieces, and provides the rewards of the groups that are complete.
#pragma once

#include <map>
#include <tuple>

#include "app/features/collection/CollectionAsset.h"
#include "engine/core/Event.h"
#include "framework/core/singletons/SingletonMono.h"

namespace Feature::Collection {

enum class PurchaseResult { Success, NotEnoughMoney, AlreadyOwned, InvalidPiece };

class CollectionManager : public zelto::SingletonMono<CollectionManager>, public IGameplayModifierProvider {
public:
    // Null for ids that aren't in the catalogue.
    const CollectionGroup* GetGroup(int groupId) const;
    const CollectionItem* GetItem(int groupId, int itemId) const;
    const CollectionPiece* GetPiece(int groupId, int itemId, int pieceId) const;

    bool IsPieceBought(int groupId, int itemId, int pieceId) const;
    int GetBoughtPieceCount(int groupId, int itemId) const;
    bool IsItemUnlocked(int groupId, int itemId) const;
    bool IsGroupComplete(int groupId) const;
    // The newest first, padded with nulls to `amount`.
    std::vector<const CollectionItem*> GetLastUnlockedItems(int amount) const;

    PurchaseResult BuyPiece(int groupId, int itemId, int pieceId);

    GameplayModifiers GetModifiers() const override;
    // The first complete group whose reward raises that target now, or null.
    const CollectionGroup* GetActiveBoostGroup(const std::string& target) const;

    // With the ids of the group, the item and the piece. The purchase has been saved by then.
    Event<int, int, int> onPieceBought;
    Event<int, int> onItemUnlocked;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Init();
    void UnlockItem(int groupId, const CollectionItem& item);

    std::map<int, const CollectionGroup*> groups;
    std::map<std::tuple<int, int>, const CollectionItem*> items;
    std::map<std::tuple<int, int, int>, const CollectionPiece*> pieces;
};

} // namespace Feature::Collection
