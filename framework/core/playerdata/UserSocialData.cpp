/*
 * Keeps the player's invitations on the device and copies changes of them to the cloud document. A
 * setter changes the local field first; a Mirror method then writes the value into the document,
 * if it has arrived, and queues it under the document's own field name. In the other direction, a
 * fetched document replaces the local link and count, except where a queued write still covers
 * them.
 */
#include "framework/core/playerdata/UserSocialData.h"

#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"

namespace zelto {

using remotedata::FirestoreUserData;

Ref<UserSocialData> UserSocialData::Ins() {
    return LocalData::Get<UserSocialData>();
}

void UserSocialData::Describe(Fields& f) {
    f.Optional("inviteLink", inviteLink);
    f.Optional("inviteCount", inviteCount);
    f.Optional("InviteRewardIds", inviteRewardIds);
}

std::string UserSocialData::InviteLink() {
    return Ins()->inviteLink;
}

void UserSocialData::SetInviteLink(std::string link) {
    UserSocialData& social = *Ins();
    social.inviteLink = std::move(link);
    social.dirty = true;
    social.MirrorLink();
    social.onInviteLinkUpdated();
}

int UserSocialData::InviteCount() {
    return Ins()->inviteCount;
}

void UserSocialData::SetInviteCount(int count) {
    UserSocialData& social = *Ins();
    // The exchange stores the new count and yields the old one, so setting 3 over 3 ends here with
    // nothing queued and no event.
    if (std::exchange(social.inviteCount, count) == count) return;
    social.MirrorCount();
    social.onInviteCountUpdated();
    social.DirtyAndNotify();
}

bool UserSocialData::CanClaimInviteReward(int inviteRequire) const {
    return std::ranges::find(inviteRewardIds, inviteRequire) == inviteRewardIds.end();
}

void UserSocialData::AddClaimedInviteRewards(int inviteRequire) {
    if (!CanClaimInviteReward(inviteRequire)) return;
    inviteRewardIds.push_back(inviteRequire);
    DirtyAndNotify();
    // The request carries the whole list, since a write replaces the field.
    if (IsLinked()) FirestoreUserData::AddRequest("InviteRewardIds", ToValue(inviteRewardIds));
}

void UserSocialData::OnRemoteDataSync(FirestoreUserData& document) {
    // A link that the document lacks becomes an empty text.
    if (!FirestoreUserData::IsHeld("InviteLink")) inviteLink = document.inviteLink.value_or("");
    if (!FirestoreUserData::IsHeld("InviteCount")) inviteCount = document.inviteCount;
}

// A newly created document takes its link and count from the local record.
void UserSocialData::OnRemoteDataCreated(FirestoreUserData&) {
    MirrorLink();
    MirrorCount();
}

void UserSocialData::MirrorLink() {
    if (!IsLinked()) return;
    // Until the document arrives only the queue gets the link, and that entry then shields it from
    // the sync.
    if (FirestoreUserData* document = RemoteData()) document->inviteLink = inviteLink;
    FirestoreUserData::AddRequest("InviteLink", inviteLink);
}

void UserSocialData::MirrorCount() {
    if (!IsLinked()) return;
    if (FirestoreUserData* document = RemoteData()) document->inviteCount = inviteCount;
    FirestoreUserData::AddRequest("InviteCount", inviteCount);
}

} // namespace zelto
