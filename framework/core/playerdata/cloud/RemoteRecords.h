// The plain records inside the player's cloud document. Each is filled by the player data that it mirrors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Record.h"
#include "engine/content/ScalarCodecs.h"
#include "engine/core/time/Calendar.h"

namespace zelto::remotedata {

// Keys are ids in decimal, and times are UTC. A map or list that the stored document lacks is absent, not empty.
template <class T>
using RemoteMap = std::optional<OrderedMap<std::string, T>>;
using RemoteIds = std::optional<std::vector<int>>;

// Reading skips an entry that is no whole number, where any other map would make the document unreadable.
struct RemoteItemStats : OrderedMap<std::string, int> {};

struct RemoteItem {
    int id = 0;
    int detailId = 0;
    int64_t amount = 0;
    bool locked = false;
    RemoteItemStats stats;

    void Describe(Fields& f);
};

struct RemoteChestKey {
    int chestId = 0;
    int amount = 0;

    void Describe(Fields& f);
};

struct RemoteProgressGroup {
    int id = 0;
    bool premiumUnlocked = false;
    RemoteIds canClaims;
    RemoteIds claimeds;
    RemoteIds premiumCanClaims;
    RemoteIds premiumClaimeds;

    void Describe(Fields& f);
};

struct RemoteQuest {
    int id = 0;
    bool claimed = false;
    int64_t progress = 0;

    void Describe(Fields& f);
};

struct RemoteQuestGroup {
    int id = 0;
    bool completed = false;
    int point = 0;
    int layerId = 0;
    DateTime nextRefreshTime;
    RemoteIds pointClaimeds;
    RemoteIds removedQuests = std::vector<int>{};
    RemoteMap<RemoteQuest> quests;
    bool removed = false;

    void Describe(Fields& f);
};

struct RemoteShopItem {
    int id = 0;
    int quantity = 0;
    int contentId = 0;

    void Describe(Fields& f);
};

struct RemoteShop {
    int id = 0;
    DateTime nextRefreshTime;
    RemoteMap<RemoteShopItem> shopItems;
    int layerId = -1;

    void Describe(Fields& f);
};

struct RemoteInStorePackage {
    int id = 0;
    bool active = false;
    int quantity = 0;
    int purchaseCount = 0;
    DateTime promotionEndTime;

    void Describe(Fields& f);
};

struct RemoteStore {
    int id = 0;
    int layerId = -1;
    DateTime nextRefreshTime;
    RemoteMap<RemoteInStorePackage> packages;

    void Describe(Fields& f);
};

struct RewardOnlineRewardData {
    int id = 0;
    int rewardId = 0;
    bool claimed = false;

    void Describe(Fields& f);
};

struct RemoteOnlineReward {
    int layerId = 0;
    DateTime nextRefreshTime = Calendar::ToUtc(Calendar::Today());
    RemoteMap<RewardOnlineRewardData> datas;
    int durationTime = 0;

    void Describe(Fields& f);
};

struct RemoteArena {
    int season = 0;
    int leagueClaim = -1;
    bool premium = false;
    int level = 0;
    int exp = 0;
    DateTime nextRefreshTime;
    RemoteIds claims;
    RemoteIds premiumClaims;

    void Describe(Fields& f);
};

} // namespace zelto::remotedata

inline namespace engine {
DECLARE_CODEC(zelto::remotedata::RemoteItemStats);
}
