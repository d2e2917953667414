/*
 * Records purchases and unlocks, with the dates that the analytics need. AddPiece stores a piece
 * and, where it is the first, the date for its item and for the whole collection. Unlocked items
 * are kept as one string in order of unlocking, which is split again on each query. Both adding
 * methods ignore what is already there, so repeating a call changes no date and saves nothing.
 */
#include "app/features/collection/CollectionSaveData.h"

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/playerdata/LocalData.h"

namespace Feature::Collection {
namespace {

constexpr char EntrySeparator = '|';
constexpr double SecondsPerDay = 86'400;

std::string EntryOf(int groupId, int itemId) {
    return fmt::format("{}-{}", groupId, itemId);
}

// The cast drops the fraction towards zero: 36 hours are 1 day, 12 hours ahead of now are 0, and
// 36 hours ahead are -1.
int WholeDaysSince(DateTime time) {
    return static_cast<int>(Calendar::Now().SecondsSince(time) / SecondsPerDay);
}

} // namespace

void PieceKey::Describe(Fields& f) {
    f.Optional("groupId", groupId);
    f.Optional("itemId", itemId);
    f.Optional("pieceId", pieceId);
}

void ItemFirstPiecePurchaseDate::Describe(Fields& f) {
    f.Optional("groupId", groupId);
    f.Optional("itemId", itemId);
    f.Optional("purchaseDate", purchaseDate);
}

Ref<CollectionSaveData> CollectionSaveData::Ins() {
    return zelto::LocalData::Get<CollectionSaveData>();
}

bool CollectionSaveData::IsPieceBought(int groupId, int itemId, int pieceId) const {
    return std::ranges::count(boughtPieces, PieceKey{groupId, itemId, pieceId}) > 0;
}

void CollectionSaveData::AddPiece(int groupId, int itemId, int pieceId) {
    if (IsPieceBought(groupId, itemId, pieceId)) return;
    const DateTime now = Calendar::Now();
    // Has to be tested before the piece is added, as the list is never empty afterwards.
    if (boughtPieces.empty()) firstBuyDate = now;
    AddFirstPiecePurchaseDate(groupId, itemId, now);
    boughtPieces.push_back({groupId, itemId, pieceId});
    Save();
}

int CollectionSaveData::GetDaysSinceFirstPieceInItemPurchase(int groupId, int itemId) const {
    const ItemFirstPiecePurchaseDate* first = FindFirstPurchase(groupId, itemId);
    // Zero stands both for an item with no purchase and for a purchase less than a day old; a date
    // in the future is also raised to zero.
    return first ? std::max(0, WholeDaysSince(first->purchaseDate)) : 0;
}

int CollectionSaveData::GetDaysSinceFirstPiecePurchase() const {
    return WholeDaysSince(firstBuyDate);
}

std::vector<std::string> CollectionSaveData::UnlockedEntries() const {
    // Keeps the count at zero for a new save, without relying on how Split treats an empty string.
    if (unlockedItems.empty()) return {};
    return Split(unlockedItems, EntrySeparator);
}

bool CollectionSaveData::IsItemUnlocked(int groupId, int itemId) const {
    // Compares whole entries, so that "1-1" isn't found in "1-12".
    return std::ranges::count(UnlockedEntries(), EntryOf(groupId, itemId)) > 0;
}

void CollectionSaveData::AddUnlockedItem(int groupId, int itemId) {
    if (IsItemUnlocked(groupId, itemId)) return;
    // The separator goes between entries only: "1-2" and then "1-3" give "1-2|1-3".
    if (!unlockedItems.empty()) unlockedItems += EntrySeparator;
    unlockedItems += EntryOf(groupId, itemId);
    Save();
}

int CollectionSaveData::GetUnlockedItemCount() const {
    return Count(UnlockedEntries());
}

void CollectionSaveData::Describe(Fields& f) {
    f.Optional("boughtPieces", boughtPieces);
    f.Optional("firstPiecePurchaseDates", firstPiecePurchaseDates);
    f.Optional("unlockedItems", unlockedItems);
    f.Optional("firstBuyDate", firstBuyDate);
}

const ItemFirstPiecePurchaseDate* CollectionSaveData::FindFirstPurchase(int groupId, int itemId) const {
    for (const ItemFirstPiecePurchaseDate& entry : firstPiecePurchaseDates) {
        if (entry.groupId == groupId && entry.itemId == itemId) return &entry;
    }
    return nullptr;
}

void CollectionSaveData::AddFirstPiecePurchaseDate(int groupId, int itemId, DateTime purchaseDate) {
    // Later pieces of the same item leave its date alone, so it stays that of the first.
    if (!FindFirstPurchase(groupId, itemId)) firstPiecePurchaseDates.push_back({groupId, itemId, purchaseDate});
}

} // namespace Feature::Collection
