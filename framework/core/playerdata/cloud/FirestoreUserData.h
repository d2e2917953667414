// The player's cloud document, as it is held in memory.
#pragma once

#include "framework/core/playerdata/cloud/BaseFirestoreData.h"
#include "framework/core/playerdata/cloud/RemoteRecords.h"

namespace zelto::remotedata {

// Starts with every map and list absent, ready for a stored document to be read over it.
class FirestoreUserData : public BaseFirestoreData {
public:
    // What is stored for a new player.
    static FirestoreUserData Blank();

    std::string ToString() const;
    void Describe(Fields& f) override;

    std::string profileId;
    int loginDay = 0;
    RemoteIds tutorialPlayeds;
    RemoteMap<double> currencies;
    RemoteMap<double> stats;
    RemoteMap<std::string> attributes;
    RemoteMap<RemoteProgressGroup> progresses;
    RemoteMap<RemoteQuestGroup> questGroups;
    RemoteMap<RemoteStore> stores;
    RemoteMap<RemoteShop> shops;
    RemoteMap<RemoteItem> items;
    RemoteMap<RemoteChestKey> chestKeys;
    std::optional<RemoteOnlineReward> onlineReward;
    std::optional<RemoteArena> arena;
    int totalPurchase = 0;
    std::optional<std::string> inviteLink;
    int inviteCount = 0;
    RemoteIds inviteRewardIds;
};

} // namespace zelto::remotedata
