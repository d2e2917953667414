/*
 * Loads and saves the rewarded-ad counts as one part of the player's remotable data.
 */
#include "framework/progression/adoffers/UserRewards.h"

namespace zelto {

void UserRewards::Describe(Fields& f) {
    f.Optional("rewardedAd", rewardedAd);
}

void UserRewards::OnLoad() {
    RemotableUserData::OnLoad();
    rewardedAd.OnLoad();
}

void UserRewards::UpdateWatchAdCount(int detailId, int watchAdCount) {
    // An unknown id changes no count, though the save still runs.
    if (const auto offer = rewardedAd.Find(detailId)) offer->UpdateWatchAdCount(watchAdCount);
    Save();
}

} // namespace zelto
