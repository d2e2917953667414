/*
 * Carries out the profile calls that UserProperty.h leaves undefined.
 */
#include "app/shell/player/UserProperty.h"

using zelto::UserData;

std::string UserProperty::CountryLeaderboardId() {
    return UserData::Attr(kCountryLeaderboardId).AsString();
}

Task<> UserProperty::AddTimeBySecond(Ref<zelto::SynchronizableTime> time, int seconds) {
    co_await time->AddTimeBySecond(UserId(), seconds);
    // After the wait, so that subscribers to the time's id find the seconds added.
    UserData::Ins()->DirtyAndNotify({std::to_string(time->Id())});
}

void UserProperty::Unsubscribe(const std::string& scope, const Owner& owner) {
    // No profile, nothing to leave.
    if (const Ref<UserData> profile = UserData::Ins()) profile->Unsubscribe(scope, owner);
}
