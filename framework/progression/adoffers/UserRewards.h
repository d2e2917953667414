// The saved watch counts of the rewarded-ad offers, which stay on the device.
#pragma once

#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"
#include "framework/progression/adoffers/RewardedAdSaveData.h"

namespace zelto {

class UserRewards : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    static Ref<UserRewards> Ins() { return LocalData::Get<UserRewards>(); }

    // Throws for an unknown group.
    RewardedAdSaveData::DataList FindByGroup(int groupId) { return rewardedAd.FindByGroup(groupId); }
    // Saves at once.
    void UpdateWatchAdCount(int detailId, int watchAdCount);

    void Describe(Fields& f) override;

private:
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData&) override {}
    void OnRemoteDataCreated(remotedata::FirestoreUserData&) override {}

    RewardedAdSaveData rewardedAd;
};

} // namespace zelto
