// The names of each mode's streak popups.
#pragma once

#include <string_view>

#include "app/shell/modes/GameModeEnum.h"

namespace StreakDefine {

// What a mode without a popup of that kind gives.
inline constexpr std::string_view NoPopup = "?";

std::string_view GetStreakPopupName(GameModeEnum mode);
std::string_view GetStreakSavePopupName(GameModeEnum mode);
std::string_view GetStreakContinuePopupName(GameModeEnum mode);
std::string_view GetStreakConfirmPopupName(GameModeEnum mode);

} // namespace StreakDefine
