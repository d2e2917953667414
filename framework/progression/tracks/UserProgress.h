// The player's state of all progress tracks. The stat rules open their steps, and the track screens claim them.
#pragma once

#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"
#include "framework/progression/tracks/StatProgressGroup.h"

namespace zelto {

// A change notifies the track's id in decimal. An unknown track or a null step changes nothing.
class UserProgress : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    static Ref<UserProgress> Ins() { return LocalData::Get<UserProgress>(); }

    std::shared_ptr<StatProgressGroup> FindGroup(int groupId) const { return groups.GetOr(groupId); }

    void UnlockProgress(int groupId, const ProgressDetail* progressDetail);
    void UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& progressDetails, bool premium);
    // True only the first time.
    bool UnlockPremium(int groupId);

    void ClaimReward(int groupId, const ProgressDetail* progressDetail, bool premium);
    // Null when the claim is refused.
    std::shared_ptr<ConsumedRewards> ClaimAndReturnConsumedRewards(int groupId, const ProgressDetail* progressDetail,
                                                                   bool premium);
    std::shared_ptr<StatProgressGroup> ResetGroup(int groupId);

    void Describe(Fields& f) override;

    Event<StatProgressGroup&> onPremiumUnlocked;
    // The second argument says whether it was the premium reward.
    Event<StatProgressGroup&, bool> onClaimed;
    Event<StatProgressGroup&> onUnlocked;
    Event<StatProgressGroup&> onReset;

protected:
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    void Announce(const StatProgressGroup& group) { DirtyAndNotify({std::to_string(group.Id())}); }

    bool QueuesChanges() const;
    void MirrorGroup(const StatProgressGroup& group);
    void MirrorLane(const StatProgressGroup& group, bool premium);
    void MirrorOpenLanes(const StatProgressGroup& group);
    void MirrorPremium(const StatProgressGroup& group);
    void Merge(StatProgressGroup& group, const remotedata::RemoteProgressGroup& record);

    OrderedMap<int, std::shared_ptr<StatProgressGroup>> groups;
    bool hasMetDocument = false;
};

} // namespace zelto
