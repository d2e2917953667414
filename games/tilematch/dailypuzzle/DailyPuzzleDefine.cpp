#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::DailyPuzzle {

void DailyPuzzleDefine::RecordWin() {
    const DateTime date = day == DateTime() ? Calendar::Today() : day;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    const zelto::LocalData::Together together({zelto::UserData::Ins(), save});
    const int coins = RemoteConfigManager::GetInt("win_puzzle_gold", Match3GameConfig::Ins()->dailyPuzzleWinCoins);
    zelto::UserData::AddStat(UserProperty::UserCoin.id, coins);
    zelto::UserData::Ins()->dirty = true;
    save->DPCompleteDay(date, date.Day());
}

} // namespace Match3::Feature::DailyPuzzle
