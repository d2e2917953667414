/*
 * Indexes the catalogue by id at creation, then answers queries from those maps and the save data.
 * BuyPiece is where state changes: it checks, takes the cash, records the piece, raises the event
 * and unlocks the item if that was its last piece. Whether an item or a group is complete is
 * worked out from the bought pieces on each call, so GetModifiers reflects a purchase at once. The
 * maps point into CollectionAsset, whose lists must stay in place while the manager lives.
 */
#include "app/features/collection/CollectionManager.h"

#include "app/features/collection/CollectionSaveData.h"
#include "app/features/collection/CollectionTracking.h"
#include "app/features/modifiers/GameplayModifierService.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/text/Strings.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"

namespace Feature::Collection {
namespace {

// Looks up without inserting, which operator[] would do; it isn't available on the const maps that
// the getters see either.
template <class Table>
Table::mapped_type OrNull(const Table& table, const typename Table::key_type& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

} // namespace

REGISTER_CLASS(CollectionManager);

const CollectionGroup* CollectionManager::GetGroup(int groupId) const {
    return OrNull(groups, groupId);
}

const CollectionItem* CollectionManager::GetItem(int groupId, int itemId) const {
    return OrNull(items, {groupId, itemId});
}

const CollectionPiece* CollectionManager::GetPiece(int groupId, int itemId, int pieceId) const {
    return OrNull(pieces, {groupId, itemId, pieceId});
}

bool CollectionManager::IsPieceBought(int groupId, int itemId, int pieceId) const {
    return CollectionSaveData::Ins()->IsPieceBought(groupId, itemId, pieceId);
}

// Walks the catalogue's pieces rather than the saved ones, so a saved piece that the catalogue no
// longer lists isn't counted.
int CollectionManager::GetBoughtPieceCount(int groupId, int itemId) const {
    const CollectionItem* item = GetItem(groupId, itemId);
    if (!item) return 0;
    const auto isBought = [&](const CollectionPiece& piece) { return IsPieceBought(groupId, itemId, piece.id); };
    return static_cast<int>(std::ranges::count_if(item->pieces, isBought));
}

// Goes by the pieces, not by the saved list of unlocked items: a piece added to the catalogue
// later locks the item again until it is bought. An item without pieces counts as unlocked, 0 of
// 0.
bool CollectionManager::IsItemUnlocked(int groupId, int itemId) const {
    const CollectionItem* item = GetItem(groupId, itemId);
    return item && GetBoughtPieceCount(groupId, itemId) == Count(item->pieces);
}

// An unknown group is never complete, but a known one without items is, since all_of holds for an
// empty list.
bool CollectionManager::IsGroupComplete(int groupId) const {
    const CollectionGroup* group = GetGroup(groupId);
    const auto isUnlocked = [&](const CollectionItem& item) { return IsItemUnlocked(groupId, item.id); };
    return group && std::ranges::all_of(group->items, isUnlocked);
}

std::vector<const CollectionItem*> CollectionManager::GetLastUnlockedItems(int amount) const {
    const std::vector<std::string> entries = CollectionSaveData::Ins()->UnlockedEntries();
    std::vector<const CollectionItem*> latest;
    // Entries are saved oldest first, hence the walk from the back. Those that don't parse or
    // aren't in the catalogue are skipped, and take up no place in the result.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::vector<std::string> ids = Split(*entry, '-');
        if (ids.size() != 2) continue;
        const std::optional<int> groupId = ParseInt(ids[0]);
        const std::optional<int> itemId = ParseInt(ids[1]);
        if (!groupId || !itemId) continue;
        if (const CollectionItem* item = GetItem(*groupId, *itemId)) latest.push_back(item);
    }
    // Cuts or pads: three items found give the newest two for an amount of 2, and three items and
    // two nulls for 5. A negative amount becomes 0, as the cast would make it huge.
    latest.resize(static_cast<size_t>(std::max(amount, 0)));
    return latest;
}

PurchaseResult CollectionManager::BuyPiece(int groupId, int itemId, int pieceId) {
    const CollectionPiece* piece = GetPiece(groupId, itemId, pieceId);
    if (!piece) return PurchaseResult::InvalidPiece;
    if (IsPieceBought(groupId, itemId, pieceId)) return PurchaseResult::AlreadyOwned;
    // A balance equal to the price is enough: 500 buys a piece for 500 and leaves 0.
    if (Cash::Value() < piece->value) return PurchaseResult::NotEnoughMoney;

    // The price, the piece and the item it completes are written as one: a kill keeps all or none.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), CollectionSaveData::Ins()});
    Cash::AddValue(-piece->value, "royal_collection", fmt::format("g{}_i{}_p{}", groupId, itemId, pieceId));
    CollectionSaveData::Ins()->AddPiece(groupId, itemId, pieceId);
    onPieceBought(groupId, itemId, pieceId);
    // Counts the saved pieces, so it must come after AddPiece: the last of three pieces takes the
    // count from 2 to 3, which then matches the item.
    if (IsItemUnlocked(groupId, itemId)) UnlockItem(groupId, *GetItem(groupId, itemId));
    return PurchaseResult::Success;
}

GameplayModifiers CollectionManager::GetModifiers() const {
    GameplayModifiers rewards;
    for (const CollectionGroup& group : CollectionAsset::Ins()->groups) {
        if (IsGroupComplete(group.id)) rewards.push_back(group.completeModifier);
    }
    return rewards;
}

const CollectionGroup* CollectionManager::GetActiveBoostGroup(const std::string& target) const {
    const Ref<GameplayModifierService> service = GameplayModifierService::Ins();
    if (target.empty() || !service) return nullptr;
    const GameplayModifiers active = service->GetActiveModifiers(target);
    for (const CollectionGroup& group : CollectionAsset::Ins()->groups) {
        // Modifiers are matched by pointer, so a different modifier with the same contents doesn't
        // count. Groups are tried in catalogue order.
        if (IsGroupComplete(group.id) && std::ranges::count(active, group.completeModifier) > 0) return &group;
    }
    return nullptr;
}

void CollectionManager::OnCreate() {
    // The maps must be filled before the service can ask for modifiers; with empty maps no group
    // would be complete.
    Init();
    GameplayModifierService::Ins()->RegisterProvider(this);
}

void CollectionManager::OnDestroy() {
    SingletonMono::OnDestroy();
    // Looked up again and skipped when null, whereas OnCreate counts on the service being there.
    if (const Ref<GameplayModifierService> service = GameplayModifierService::Ins()) service->UnregisterProvider(this);
}

// The loops bind references because the maps keep the addresses; a copy would leave them dangling.
// If an id occurs twice, the later entry wins.
void CollectionManager::Init() {
    for (const CollectionGroup& group : CollectionAsset::Ins()->groups) {
        groups[group.id] = &group;
        for (const CollectionItem& item : group.items) {
            items[{group.id, item.id}] = &item;
            for (const CollectionPiece& piece : item.pieces) pieces[{group.id, item.id, piece.id}] = &piece;
        }
    }
}

void CollectionManager::UnlockItem(int groupId, const CollectionItem& item) {
    CollectionSaveData& saved = *CollectionSaveData::Ins();
    const int finishedGames = UserProperty::MatchCount() - 1;
    // The 64-bit cost is clamped to the range of int, which is what the event takes.
    CollectionTracking::SendItemComplete(item.id, Count(item.pieces), Saturate<int>(item.TotalCost()), finishedGames,
                                         saved.GetDaysSinceFirstPieceInItemPurchase(groupId, item.id));
    saved.AddUnlockedItem(groupId, item.id);
    onItemUnlocked(groupId, item.id);

    const CollectionAsset& catalogue = *CollectionAsset::Ins();
    // The item has just been added to the saved list, so the last one is included: in a catalogue
    // of 12 the count goes from 11 to 12 here and the final event is sent.
    if (saved.GetUnlockedItemCount() != catalogue.ItemCount()) return;
    CollectionTracking::SendItemCompleteAll(saved.GetUnlockedItemCount(), Count(saved.BoughtPieces()),
                                            Saturate<int>(catalogue.TotalCost()),
                                            saved.GetDaysSinceFirstPiecePurchase());
}

} // namespace Feature::Collection
