/*
 * Copies the player's shops to and from the Firestore document. Local changes arrive through
 * UserShop's events, update the document's copy in memory where there is one, and are queued as
 * requests. When the document arrives, its records overwrite local times, layers and stock, except
 * for entries that are held. A document without shops is filled from the local ones.
 */
#include "engine/content/Fields.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/definitions/shop/ShopAsset.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/shop/ShopRotation.h"
#include "framework/store/shop/UserShop.h"

namespace zelto {

using remotedata::FirestoreUserData;
using remotedata::RemoteShop;
using remotedata::RemoteShopItem;

namespace {

constexpr const char* ShopsField = "Shops";

std::string ItemsField(int shopId) {
    // The path of a nested field: shop 12 gives "Shops.12.ShopItems".
    return fmt::format("Shops.{}.ShopItems", shopId);
}

} // namespace

RemoteShopItem UserShop::RemoteRecordOf(const ShopItem& item) {
    // Stores the raw drawn id, not ContentId(), so an item that drew nothing keeps NoId in the
    // cloud as well.
    return {item.DetailId(), item.quantity, item.contentId};
}

RemoteShop UserShop::RemoteRecordOf(const Shop& shop) {
    // Stored in UTC, so that devices in different time zones agree; SyncShop turns it back into
    // local time.
    RemoteShop record{shop.Id(), Calendar::ToUtc(shop.refreshTime.LocalTime()), {}, shop.layerId};
    // Present even when the shop is empty, which SyncShop tells apart from a record without items.
    auto& items = record.shopItems.emplace();
    for (const auto& [id, item] : shop.shopItems) items[std::to_string(id)] = RemoteRecordOf(*item);
    return record;
}

RemoteShop* UserShop::FindRemoteShop(int shopId) const {
    FirestoreUserData* document = RemoteData();
    return document && document->shops ? document->shops->Find(std::to_string(shopId)) : nullptr;
}

void UserShop::OnRemoteDataCreated(FirestoreUserData& document) {
    auto& records = document.shops.emplace();
    for (const auto& [id, shop] : shops) {
        if (!shop->Detail()->sync) continue;
        records[std::to_string(id)] = RemoteRecordOf(*shop);
        if (!GlobalConfig::Ins()->SyncDate()) continue;
        CloudHooks::pushDeadline(UserData::UserId(), id, {PeriodType::Second, RotationSeconds(*shop->Detail())});
    }
    // One request carries all the records, so it waits until the loop has gathered them.
    FirestoreUserData::AddRequest(ShopsField, ToValue(records));
}

void UserShop::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.shops) return OnRemoteDataCreated(document);
    for (const auto& [key, record] : *document.shops) {
        // A key that isn't a number becomes NoId, and a record without a definition is skipped.
        const ShopDetail* definition = ShopAsset::Ins()->FindShop(ParseInt(key).value_or(NoId));
        if (definition && !FirestoreUserData::IsHeld(ShopsField, definition->id)) SyncShop(*definition, record);
    }
}

void UserShop::SyncShop(const ShopDetail& definition, const RemoteShop& record) {
    // Must be read before GetOrCreate, after which the shop exists in any case.
    const bool isNew = !shops.Contains(definition.id);
    Shop& shop = GetOrCreate(definition);
    shop.refreshTime.SetLocalTime(Calendar::ToLocal(record.nextRefreshTime));
    // Has to precede CurrentDefinitions, which picks the offers by this layer.
    shop.layerId = record.layerId;
    if (!record.shopItems) return;

    const Shop::Definitions offers = shop.CurrentDefinitions();
    for (const auto& [key, stored] : *record.shopItems) {
        const auto offer = std::ranges::find(offers, stored.id, &ShopItemDetail::id);
        // Only a shop that was missing here gains items from the record. In an existing one, a
        // recorded item that the shop lacks is skipped.
        if (isNew && offer != offers.end()) shop.Add(std::make_shared<ShopItem>(**offer));
        const std::shared_ptr<ShopItem> item = shop.FindShopItem(stored.id);
        if (!item || FirestoreUserData::IsHeld(ItemsField(shop.Id()), stored.id)) continue;
        // Written directly and not through AddQuantity, whose event would send the value straight
        // back to the cloud. The stored draw also replaces the one that a new random item made for
        // itself.
        item->quantity = stored.quantity;
        item->contentId = stored.contentId;
    }
}

void UserShop::CorrectSyncShops() {
    if (!RemoteData()) return;
    for (const auto& [id, shop] : shops) {
        if (shop->Detail()->sync && !FindRemoteShop(id)) CreateRemoteShop(*shop);
    }
}

void UserShop::CreateRemoteShop(Shop& shop) {
    if (!IsMirrored()) return;
    RemoteShop record = RemoteRecordOf(shop);
    FirestoreUserData::AddRequest(ShopsField, shop.Id(), ToValue(record));
    FirestoreUserData* document = RemoteData();
    // The request above is built first, because the record is moved away here.
    if (document && document->shops) (*document->shops)[std::to_string(shop.Id())] = std::move(record);
}

void UserShop::UpdateRemoteShopItem(Shop& shop, ShopItem& item) {
    if (!IsMirrored()) return;
    RemoteShopItem record = RemoteRecordOf(item);
    RemoteShop* remote = FindRemoteShop(shop.Id());
    RemoteShopItem* stored = remote && remote->shopItems ? remote->shopItems->Find(std::to_string(record.id)) : nullptr;
    if (stored) *stored = record;
    // Until the document has arrived, the definition says whether it will hold the shop.
    const bool isInDocument = RemoteData() ? stored != nullptr : shop.Detail()->sync;
    // Once the document is here, an item that its copy lacks is not sent.
    if (isInDocument) FirestoreUserData::AddRequest(ItemsField(shop.Id()), record.id, ToValue(record));
}

void UserShop::RemoveRemoteShopItem(Shop& shop, ShopItem& item) {
    // With no document to edit, the whole shop is sent. Shop::Remove has already taken the item
    // out, so the record lacks it.
    if (!RemoteData() && shop.Detail()->sync) return CreateRemoteShop(shop);
    RemoteShop* remote = FindRemoteShop(shop.Id());
    if (!remote || !remote->shopItems || !remote->shopItems->Remove(std::to_string(item.DetailId()))) return;
    FirestoreUserData::AddRequest(ShopsField, shop.Id(), ToValue(*remote));
}

} // namespace zelto
