/*
 * Binds the members of the records inside the cloud document to the names they are stored under.
 * Larger records hold smaller ones in maps: a quest group its quests, a shop its items, a store
 * its packages. Item stats have a codec of their own, which reads them through the tolerant map
 * converter, so one bad stat doesn't cost the player the whole document.
 */
#include "framework/core/playerdata/cloud/RemoteRecords.h"

#include "engine/content/Fields.h"
#include "framework/core/playerdata/cloud/MapConverters.h"

using zelto::remotedata::RemoteItemStats;

void engine::Codec<RemoteItemStats>::Read(RemoteItemStats& field, const Value& value, Reader&) {
    // The braces wrap the converted map in the derived type. Stats of attack "12" and speed "x"
    // give attack 12 and a warning about speed.
    field = {zelto::remotedata::StringIntMapConverter::FromFirestore(value)};
}

Value engine::Codec<RemoteItemStats>::Write(const RemoteItemStats& field) {
    // Naming the base type picks the codec of the plain map instead of this one.
    return ToValue<OrderedMap<std::string, int>>(field);
}

namespace zelto::remotedata {

void RemoteItem::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("DetailId", detailId);
    // Amount has 64 bits here but is an int in a chest key, so a value moved from one to the other
    // may need narrowing.
    f.Optional("Amount", amount);
    f.Optional("Locked", locked);
    f.Optional("Stats", stats);
}

void RemoteChestKey::Describe(Fields& f) {
    f.Optional("ChestId", chestId);
    f.Optional("Amount", amount);
}

void RemoteProgressGroup::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("PremiumUnlocked", premiumUnlocked);
    // Each of the four lists may be absent, which differs from empty, so test it before reading
    // it.
    f.Optional("CanClaims", canClaims);
    f.Optional("Claimeds", claimeds);
    f.Optional("PremiumCanClaims", premiumCanClaims);
    f.Optional("PremiumClaimeds", premiumClaimeds);
}

void RemoteQuest::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("Claimed", claimed);
    f.Optional("Progress", progress);
}

void RemoteQuestGroup::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("Completed", completed);
    f.Optional("Point", point);
    f.Optional("LayerId", layerId);
    f.Optional("NextRefreshTime", nextRefreshTime);
    f.Optional("PointClaimeds", pointClaimeds);
    // A group made in memory starts with this list empty, while PointClaimeds and Quests start
    // absent.
    f.Optional("RemovedQuests", removedQuests);
    f.Optional("Quests", quests);
    f.Optional("Removed", removed);
}

void RemoteShopItem::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("Quantity", quantity);
    f.Optional("ContentId", contentId);
}

void RemoteShop::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("NextRefreshTime", nextRefreshTime);
    f.Optional("ShopItems", shopItems);
    // LayerId starts at -1 in a shop and in a store, but at 0 in a quest group and in the online
    // reward.
    f.Optional("LayerId", layerId);
}

void RemoteInStorePackage::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("Active", active);
    f.Optional("Quantity", quantity);
    f.Optional("PurchaseCount", purchaseCount);
    f.Optional("PromotionEndTime", promotionEndTime);
}

void RemoteStore::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("LayerId", layerId);
    f.Optional("NextRefreshTime", nextRefreshTime);
    f.Optional("Packages", packages);
}

void RewardOnlineRewardData::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("RewardId", rewardId);
    f.Optional("Claimed", claimed);
}

void RemoteOnlineReward::Describe(Fields& f) {
    f.Optional("LayerId", layerId);
    // Its default is Calendar's today turned into UTC, worked out anew for each record made, not a
    // fixed value.
    f.Optional("NextRefreshTime", nextRefreshTime);
    f.Optional("Datas", datas);
    f.Optional("DurationTime", durationTime);
}

void RemoteArena::Describe(Fields& f) {
    f.Optional("Season", season);
    // Starts at -1, unlike Season, Level and Exp, which start at 0.
    f.Optional("LeagueClaim", leagueClaim);
    f.Optional("Premium", premium);
    f.Optional("Level", level);
    f.Optional("Exp", exp);
    f.Optional("NextRefreshTime", nextRefreshTime);
    f.Optional("Claims", claims);
    f.Optional("PremiumClaims", premiumClaims);
}

} // namespace zelto::remotedata
