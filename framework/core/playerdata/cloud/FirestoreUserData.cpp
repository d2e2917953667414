/*
 * Gives the cloud document its stored field names, its contents for a new player and a short text
 * form. The names in Describe are also the paths under which player data queues its changes, so a
 * name changed here must change there too.
 */
#include "framework/core/playerdata/cloud/FirestoreUserData.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"

namespace zelto::remotedata {
namespace {

template <class T>
std::string MapText(const RemoteMap<T>& map) {
    std::string text;
    // An absent map and an empty one both give an empty text; a key 1 with the value 2.5 gives
    // [1,2.5].
    if (!map) return text;
    for (const auto& [key, value] : *map) text += fmt::format("[{},{}]", key, value);
    return text;
}

} // namespace

FirestoreUserData FirestoreUserData::Blank() {
    FirestoreUserData document;
    // Emplace makes these present but empty; the other maps, the link, the online reward and the
    // arena stay absent.
    document.tutorialPlayeds.emplace();
    document.currencies.emplace();
    document.stats.emplace();
    document.attributes.emplace();
    document.inviteRewardIds.emplace();
    return document;
}

std::string FirestoreUserData::ToString() const {
    return fmt::format("{}|{}|{}|{}|{}|{}", profileId, loginDay, totalPurchase, MapText(currencies), MapText(stats),
                       MapText(attributes));
}

void FirestoreUserData::Describe(Fields& f) {
    f.Optional("ProfileId", profileId);
    f.Optional("LoginDay", loginDay);
    f.Optional("TutorialPlayeds", tutorialPlayeds);
    f.Optional("Currencies", currencies);
    f.Optional("Stats", stats);
    f.Optional("Attributes", attributes);
    f.Optional("Progresses", progresses);
    f.Optional("QuestGroups", questGroups);
    f.Optional("Stores", stores);
    f.Optional("Shops", shops);
    f.Optional("Items", items);
    f.Optional("ChestKeys", chestKeys);
    f.Optional("OnlineReward", onlineReward);
    f.Optional("Arena", arena);
    f.Optional("TotalPurchase", totalPurchase);
    f.Optional("InviteLink", inviteLink);
    f.Optional("InviteCount", inviteCount);
    f.Optional("InviteRewardIds", inviteRewardIds);
}

} // namespace zelto::remotedata
