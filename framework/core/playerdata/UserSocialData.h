// The player's invitations: the link, how many accepted it, and which of the rewards for that are claimed.
#pragma once

#include <string>
#include <vector>

#include "framework/core/playerdata/cloud/RemotableUserData.h"

namespace zelto {

class UserSocialData : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    static Ref<UserSocialData> Ins();

    static std::string InviteLink();
    static void SetInviteLink(std::string link);
    static int InviteCount();
    static void SetInviteCount(int count);

    // A reward goes by the number of accepted invitations that it needs.
    bool CanClaimInviteReward(int inviteRequire) const;
    void AddClaimedInviteRewards(int inviteRequire);

    void Describe(Fields& f) override;

    Event<> onInviteLinkUpdated;
    Event<> onInviteCountUpdated;

protected:
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    void MirrorLink();
    void MirrorCount();

    std::string inviteLink;
    int inviteCount = 0;
    std::vector<int> inviteRewardIds;
};

} // namespace zelto
