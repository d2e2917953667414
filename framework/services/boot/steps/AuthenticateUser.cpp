/*
 * Creates an offline user id if there is none, and completes at once.
 */
#include "framework/services/boot/steps/AuthenticateUser.h"

#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

REGISTER_CLASS(AuthenticateUser);

void AuthenticateUser::OnStep() {
    UserData::CreateOfflineUserIdIfNotExists();
    Complete();
}

} // namespace zelto
