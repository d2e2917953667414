// The inventory's side of the cloud mirror.
#include "engine/content/Fields.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/inventory/UserInventory.h"

namespace zelto {
namespace {

using namespace remotedata;

constexpr const char* ItemsField = "Items";
constexpr const char* ChestKeysField = "ChestKeys";

// Stats that only the cloud's entry has are kept.
void CopyTo(RemoteItem& remote, const Item& item, const OrderedMap<int, StatValue>& stats) {
    remote.id = item.Id();
    remote.detailId = item.DetailId();
    remote.amount = item.Amount();
    remote.locked = item.Locked();
    // Overwrites or adds the given stats without clearing the map first, which is what lets the
    // others survive.
    for (const auto& [statId, value] : stats) remote.stats[std::to_string(statId)] = value.AsInt();
}

RemoteChestKey ToRemote(const ChestKey& key) {
    return {key.ChestId(), key.Amount()};
}

} // namespace

void UserInventory::Mirror(const Item& item) const {
    if (!IsMirrored()) return;
    FirestoreUserData* document = RemoteData();
    RemoteItem unlisted;
    // Updates the entry in the local copy of the document, making it if absent, so stats known
    // only to the cloud go out again with the request. Without such a copy, a temporary entry
    // holds just the item's own values.
    RemoteItem& remote = document && document->items ? (*document->items)[std::to_string(item.Id())] : unlisted;
    CopyTo(remote, item, item.stats);
    FirestoreUserData::AddRequest(ItemsField, item.Id(), ToValue(remote));
}

void UserInventory::Mirror(const ChestKey& key) const {
    if (!IsMirrored()) return;
    FirestoreUserData* document = RemoteData();
    // The copy is updated along with the request, so the two agree on the key's amount.
    if (document && document->chestKeys) (*document->chestKeys)[std::to_string(key.ChestId())] = ToRemote(key);
    FirestoreUserData::AddRequest(ChestKeysField, key.ChestId(), ToValue(ToRemote(key)));
}

void UserInventory::OnRemoteDataCreated(FirestoreUserData& document) {
    auto& remoteItems = document.items.emplace();
    for (const auto& [id, item] : items) CopyTo(remoteItems[std::to_string(id)], *item, item->stats);
    auto& remoteKeys = document.chestKeys.emplace();
    for (const auto& [chestId, key] : chestKeys) remoteKeys[std::to_string(chestId)] = ToRemote(*key);

    FirestoreUserData::AddRequest(ItemsField, ToValue(remoteItems));
    FirestoreUserData::AddRequest(ChestKeysField, ToValue(remoteKeys));
}

void UserInventory::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without items is filled from this inventory, chest keys included, and nothing is
    // read from it.
    if (!document.items) return OnRemoteDataCreated(document);
    SyncItems(document);
    if (document.chestKeys) SyncChestKeys(document);
}

void UserInventory::SyncItems(const FirestoreUserData& document) {
    for (const auto& [key, remote] : *document.items) {
        const Ref<Item> item = Find(remote.id);
        // A held entry keeps its local values, as does an item that this inventory doesn't have:
        // none is created here.
        if (!item || FirestoreUserData::IsHeld(ItemsField, remote.id)) continue;
        item->amount = remote.amount;
        item->locked = remote.locked;
        for (const auto& [statKey, value] : remote.stats) {
            const std::optional<int> statId = ParseInt(statKey);
            // A stat that the item doesn't already hold is ignored, and so is a key that is no
            // number.
            if (statId && item->stats.Contains(*statId)) item->stats[*statId] = value;
        }
    }
}

void UserInventory::SyncChestKeys(const FirestoreUserData& document) {
    for (const auto& [key, remote] : *document.chestKeys) {
        if (FirestoreUserData::IsHeld(ChestKeysField, remote.chestId)) continue;
        // Tested before the call below, which inserts the missing key and would hide that it was
        // new.
        if (!chestKeys.Contains(remote.chestId)) dirty = true;
        // SetAmount raises no event, so a received amount isn't mirrored straight back through
        // OnChestKeyChanged. A negative amount becomes 0.
        FindOrCreateChestKey(remote.chestId)->SetAmount(remote.amount);
    }
}

} // namespace zelto
