/*
 * Applies the weekly level reset when a mode's CheckNewDate component is created. Both modes share
 * CutLevel, each with its own save data, level stat and reset level.
 */
#include "games/tilematch/shell/CheckNewDate.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace {
template <class Stat>
void CutLevel(int days, const Stat& levelStat, int levelReset) {
    const int level = levelStat();
    const int cut = tilematch::shell::WeeklyLevelCut(days, Calendar::Today(), level, levelReset);
    // The stat is written only when the level really changes, so an ordinary login causes no
    // write.
    if (cut != level) levelStat.Set(cut);
}
} // namespace

namespace Match3 {

REGISTER_CLASS(CheckNewDate);

void CheckNewDate::OnCreate() {
    CutLevel(Match3SaveData::Ins()->CheckFirstLoginInDay(), UserProperty::Match3Level,
             Match3GameConfig::Ins()->levelReset);
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(CheckNewDate);

void CheckNewDate::OnCreate() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    // Without a configuration there is no reset level to fall back to, so the login check is not
    // made either.
    if (!config) return;
    CutLevel(MatchSaveData::Ins()->CheckFirstLoginInDay(), UserProperty::MatchLevel, config->levelReset);
}

} // namespace Ziriz2
