#include "games/tilematch/shell/CheckNewDate.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3 {

REGISTER_CLASS(CheckNewDate);

void CheckNewDate::OnCreate() {
    const int days = Match3SaveData::Ins()->CheckFirstLoginInDay();
    const int level = UserProperty::Match3Level();
    const int cut =
        tilematch::shell::WeeklyLevelCut(days, Calendar::Today(), level, Match3GameConfig::Ins()->levelReset);
    if (cut != level) UserProperty::Match3Level.Set(cut);
}

} // namespace Match3
