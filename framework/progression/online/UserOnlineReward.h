// The daily chain of rewards for time spent in the game. Each needs its minutes, counted from the previous claim.
#pragma once

#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"
#include "framework/progression/online/OnlineReward.h"

namespace zelto {

// A claim and the daily refresh notify the empty scope.
class UserOnlineReward : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    static constexpr int kOnlineRewardTime = 99999999;

    static Ref<UserOnlineReward> Ins() { return LocalData::Get<UserOnlineReward>(); }

    // By ascending minutes.
    std::vector<std::shared_ptr<OnlineReward>> Rewards() const;
    // The first that isn't claimed, or null.
    std::shared_ptr<OnlineReward> CurrentReward() const;
    // In seconds, as last added up.
    float OnlineDuration() const { return onlineDuration; }
    // What the current reward still needs, as of now; 0 without one.
    float RemainingSeconds() const;
    // Until the daily refresh.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    bool FirstTimeReceive() const { return firstTimeReceive; }
    void DisableFirstTime();

    // Adds up the time since it was last added up. A pause counts as time in the game.
    void UpdateOnlineDuration();
    // Does nothing until the current reward's minutes are reached.
    void ClaimReward();

    void UpdateLogin();
    Task<> UpdateNewDayLogin();
    // Draws a new day's rewards.
    void UpdateNewDay();
    void Logout();

    void Describe(Fields& f) override;

    Event<> onRefreshed;
    Event<OnlineReward&> onRewardClaimed;

protected:
    void OnLoad() override;
    void OnPause() override { UpdateOnlineDuration(); }
    void OnQuit() override { Logout(); }
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData&) override { Mirror(); }

private:
    float UncountedSeconds() const;
    void RestartCount();
    // Under today's layer.
    const RewardDetail* FindBundle(int detailId, int rewardId) const;
    void Mirror();
    void SyncOnlineDuration();
    void Merge(const remotedata::RewardOnlineRewardData& entry);

    bool firstTimeReceive = true;
    float onlineDuration = 0;
    int layerId = NoId;
    SynchronizableTime refreshTime{kOnlineRewardTime};
    OrderedMap<int, std::shared_ptr<OnlineReward>> onlineRewards;

    // Where the running count starts.
    DateTime onlineTime;
};

} // namespace zelto
