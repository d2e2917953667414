#include "app/shell/player/PlayerName.h"

#include "app/shell/common/GameUIManager.h"
#include "app/shell/player/UserProperty.h"

namespace PlayerName {

std::string GetOrMakeUp() {
    if (UserProperty::Name().empty()) {
        UserProperty::SetName(GameUIManager::RandomUserName());
    }
    return UserProperty::Name();
}

} // namespace PlayerName
