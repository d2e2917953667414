/*
 * Keeps the saved progress of both matching modes in one shared record, while a subclass for each
 * mode supplies its tile count, chest stamp and fortune reset. A new record is filled by OnInit; a
 * stored one goes through OnLoad, which fills in and repairs old data before the mode's updater
 * sees it. Changes either save at once or mark the record dirty.
 */
#include "games/tilematch/shell/MatchSaveData.h"

#include <algorithm>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/fortune/FortunePath.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"

namespace Match3 {
REGISTER_CLASS(Match3SaveData);

Ref<Match3SaveData> Match3SaveData::Ins() {
    return zelto::LocalData::Get<Match3SaveData>();
}

int Match3SaveData::TileCount() const {
    return static_cast<int>(Match3GameConfig::Ins()->tileConfigs.size());
}

int Match3SaveData::LevelChestStamp() const {
    return Match3GameConfig::Ins()->levelChestStamp;
}

void Match3SaveData::ResetFortuneWhenLose() {
    Feature::FortunePath::UIFortuneTime::ResetWhenLose();
}
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(MatchSaveData);

Ref<MatchSaveData> MatchSaveData::Ins() {
    return zelto::LocalData::Get<MatchSaveData>();
}

int MatchSaveData::TileCount() const {
    // The pair mode's config may be absent; it then counts as having no tiles and a chest stamp of
    // 0.
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? static_cast<int>(config->tileConfigs.size()) : 0;
}

int MatchSaveData::LevelChestStamp() const {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? config->levelChestStamp : 0;
}

void MatchSaveData::ResetFortuneWhenLose() {
    Feature::FortunePath::FortunePathManager::ResetWhenLose();
}

// The timer's id is ignored, so each timer that asks for a key here gets the same one, the user's
// id.
std::string MatchSaveData::TimeKey(int) const {
    return UserProperty::UserId();
}

void MatchSaveData::OnInit() {
    // The base fills the record first, since the fortune data is then set up on that same record.
    // OnLoad keeps the same order.
    MatchSaveRecord::OnInit();
    Feature::FortunePath::FortunePathManager::InitFortuneData(*this);
}

void MatchSaveData::OnLoad() {
    MatchSaveRecord::OnLoad();
    Feature::FortunePath::FortunePathManager::InitFortuneData(*this);
}
} // namespace Ziriz2

namespace tilematch::shell {

// The strings are the names the values are stored under, and some differ from their members, as
// "HealthProtect15m" does for healthProtect[0]. Changing one would cut existing saves off from
// their value.
void MatchSaveRecord::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("nextLevelChest", nextLevelChest);
    f.Optional("star", star);
    f.Optional("MPCur", MPCur);
    f.Optional("MPFreeCur", MPFreeCur);
    f.Optional("MPPremiumCur", MPPremiumCur);
    f.Optional("inGameOnExit", inGameOnExit);
    f.Optional("secondhealthProtect", secondhealthProtect);
    f.Optional("CurGemsLevel", CurGemsLevel);
    f.Optional("lastLogin", lastLogin);
    f.Optional("poolObjectReferenceInDex", poolObjectReferenceInDex);
    f.Optional("poolObjectReferenceDPInDex", poolObjectReferenceDPInDex);
    f.Optional("dailyPuzzleDays", dailyPuzzleDays);
    f.Optional("dailyPuzzleRewards", dailyPuzzleRewards);
    f.Optional("userContProgress", userContProgress);
    f.Optional("SpecialOfferCount", SpecialOfferCount);
    f.Optional("HealthProtect15m", healthProtect[0]);
    f.Optional("HealthProtect30m", healthProtect[1]);
    f.Optional("HealthProtect6h", healthProtect[2]);
    f.Optional("HealthProtect8h", healthProtect[3]);
    f.Optional("healthProtectTime", healthProtectTime);
    f.Optional("coinAdsRewardTime", coinAdsRewardTime);
    f.Optional("curFortuneStreak", curFortuneStreak);
    f.Optional("maxFortuneStreak", maxFortuneStreak);
    f.Optional("customFortuneStreak", customFortuneStreak);
    f.Optional("LastFortuneProgress", LastFortuneProgress);
    f.Optional("preFortuneStreak", preFortuneStreak);
    f.Optional("fortuneRewarded", fortuneRewarded);
    f.Optional("fortunePathTime", fortunePathTime);
    f.Optional("PiggyValue", PiggyValue);
    f.Optional("piggyIDBoughts", piggyIDBoughts);
    f.Optional("piggyTime", piggyTime);
    f.Optional("luckyBoxRewardedLs", luckyBoxRewardedLs);
    f.Optional("luckyBoxTime", luckyBoxTime);
    f.Optional("todayShop", todayShop);
    f.Optional("specialIAPLimits", specialIAPLimits);
    f.Optional("showSpecialOfferTime", showSpecialOfferTime);
    f.Optional("leaderboardTime", leaderboardTime);
    // These three are described for the pair mode alone, so the triple mode's record does not
    // carry them.
    if (mode.fork == streak::Fork::Pair) {
        f.Optional("gameCount", gameCount);
        f.Optional("preFortuneFirstReward", preFortuneFirstReward);
        f.Optional("ProgressLevel", ProgressLevel);
    }
}

int MatchSaveRecord::LevelStat() const {
    return mode.fork == streak::Fork::Triple ? UserProperty::Match3Level() : UserProperty::MatchLevel();
}

void MatchSaveRecord::OnInit() {
    BaseUserData::OnInit();
    nextLevelChest = LevelChestStamp();
    star = MPCur = MPFreeCur = MPPremiumCur = 0;
    lastLogin = Calendar::Today();
    inGameOnExit = false;
    secondhealthProtect = 0;
    // The triple mode's protection deadline is timer 11.
    healthProtectTime = mode.fork == streak::Fork::Triple ? zelto::SynchronizableTime(11) : zelto::SynchronizableTime();
    // The daily puzzle's pool and the ordinary one are drawn separately, so redrawing one later
    // leaves the other as it was.
    poolObjectReferenceDPInDex = NewPool(TileCount());
    poolObjectReferenceInDex = NewPool(TileCount());
    InitPiggyData();
}

// Called for new and for loaded records alike. The timer's id 16 marks a bank that is already set
// up, so later loads leave its running deadline alone; without that test each load would push the
// deadline on.
void MatchSaveRecord::InitPiggyData() {
    // The bank's first level lasts until the end of the next day.
    if (mode.fork != streak::Fork::Triple || piggyTime.Id() == 16) return;
    piggyTime = zelto::SynchronizableTime(16);
    piggyTime.UpdateTimeByDay(TimeKey(16), 1);
    dirty = true;
}

void MatchSaveRecord::OnLoad() {
    // The stored values have to be in place before the repairs below test them. For the progress
    // level, a player at level 12 gets 11; one at level 1 gets 0 and so passes the same test again
    // at the next load.
    BaseUserData::OnLoad();
    // A player from before the progress level was kept gets the one below the level reached.
    if (UserProperty::ProgressLevel() == 0) UserProperty::ProgressLevel.Set(LevelStat() - 1);
    // A record from before the protection deadline gets one that has run out.
    if (mode.fork == streak::Fork::Triple && healthProtectTime.Id() != 11) {
        // The new timer carries id 11, so this step is not repeated once the record has been
        // written.
        healthProtectTime = zelto::SynchronizableTime(11);
        dirty = true;
    }
    // A pool that is not a permutation of the tiles names tiles that are not there: it is drawn again.
    if (RepairPool(poolObjectReferenceInDex, TileCount())) dirty = true;
    // Each pool has its own test, so a repair of the first does not skip the second.
    if (RepairPool(poolObjectReferenceDPInDex, TileCount())) dirty = true;
    InitPiggyData();
    CheckSpecialIAPLimit();
    // Comes last so that the updater works on a record whose pools, timers and limits are already
    // in order. A mode may have no updater.
    if (UserDataUpdater* updater = UpdaterOf(mode)) updater->UpdateUserData(false, 0);
}

void MatchSaveRecord::CheckSpecialIAPLimit() {
    // A new offer period starts with nothing bought.
    if (showSpecialOfferTime.DiffSeconds() <= 0 && !specialIAPLimits.empty()) {
        // The list is cleared only if it holds something, so an expired offer does not mark the
        // record dirty on every load.
        specialIAPLimits.clear();
        dirty = true;
    }
}

void MatchSaveRecord::SetBootersAmount() const {
    // Const because the amounts go to the boosters' own values and nothing in this record changes.
    // The pair mode sets two boosters, the triple mode four, each with 3 passed as the default.
    if (mode.fork == streak::Fork::Pair) {
        Hint::SetValue(Ziriz2::RemoteConfigManager::GetInt(Ziriz2::RemoteDefine::kInitHint, 3));
        Freeze::SetValue(Ziriz2::RemoteConfigManager::GetInt(Ziriz2::RemoteDefine::kInitFreeze, 3));
        return;
    }
    ThrowOut::SetValue(Match3::RemoteConfigManager::GetInt("init_throw_out", 3));
    Hint::SetValue(Match3::RemoteConfigManager::GetInt("init_hint", 3));
    Freeze::SetValue(Match3::RemoteConfigManager::GetInt("init_freeze", 3));
    Shuffle::SetValue(Match3::RemoteConfigManager::GetInt("init_shuffle", 3));
}

void MatchSaveRecord::UpdateNextStarChest() {
    star = 0;
    Save();
}

void MatchSaveRecord::Written() {
    // The mode decides the cost of entering and ending a level: an immediate save, or only a mark
    // on the record.
    if (mode.saveAtOnce) {
        Save();
    } else {
        dirty = true;
    }
}

bool MatchSaveRecord::CheckCompleteGameWhenExit() {
    // EnterGame sets the flag and EndGame clears it, so finding it set means the last level was
    // never ended; that counts as a loss for the fortune streak. The flag is left as it is here.
    if (!inGameOnExit) return false;
    ResetFortuneWhenLose();
    return true;
}

void MatchSaveRecord::EnterGame() {
    inGameOnExit = true;
    Written();
}

void MatchSaveRecord::EndGame() {
    inGameOnExit = false;
    Written();
}

void MatchSaveRecord::AddStar(int amount, int threshold) {
    // Stars beyond the threshold are dropped: 8 and 5 more against a threshold of 10 give 10, not
    // 13.
    star = std::min(star + amount, threshold);
    Save();
}

void MatchSaveRecord::UpdateNextLevelChest(int stamp) {
    // Counts on from the previous chest level, not from the player's level: 10 with a stamp of 5
    // becomes 15.
    nextLevelChest += stamp;
    Save();
}

int MatchSaveRecord::CheckFirstLoginInDay() {
    // The gap has to be measured before lastLogin is overwritten below. A second call on the same
    // day returns 0 and saves nothing.
    const int days = DaysSinceLogin(lastLogin, Calendar::Now());
    if (lastLogin.Date() == Calendar::Today()) return 0;
    lastLogin = Calendar::Today();
    Save();
    return days;
}

void MatchSaveRecord::ShufflePoolObjects(bool dpMode) {
    // Only the pool chosen by the flag is replaced, sized to the current tile count.
    Pool(dpMode) = NewPool(TileCount());
    Save();
}

void MatchSaveRecord::DPCompleteDay(DateTime date, int day) {
    // Saves only when AddDailyPuzzleDay returns true, which spares a write otherwise. Rewards work
    // the same way on their own map.
    if (AddDailyPuzzleDay(dailyPuzzleDays, date, day)) Save();
}

void MatchSaveRecord::DPReceiveReward(DateTime date, int reward) {
    if (AddDailyPuzzleDay(dailyPuzzleRewards, date, reward)) Save();
}

namespace {
// Searches with find, so asking about a date with no entry answers false and adds nothing to the
// map.
bool Holds(const DailyPuzzleDays& days, DateTime date, int value) {
    const auto found = days.find(DailyPuzzleKey(date));
    return found != days.end() && std::ranges::count(found->second, value) > 0;
}
} // namespace

bool MatchSaveRecord::DPIsCompletedDay(DateTime date, int day) const {
    return Holds(dailyPuzzleDays, date, day);
}

bool MatchSaveRecord::DPIsReceiveReward(DateTime date, int reward) const {
    return Holds(dailyPuzzleRewards, date, reward);
}

int MatchSaveRecord::DPGetDaysCompleted(DateTime date) const {
    const auto found = dailyPuzzleDays.find(DailyPuzzleKey(date));
    // Counts the values stored under the date's key; a date without an entry gives 0.
    return found == dailyPuzzleDays.end() ? 0 : static_cast<int>(found->second.size());
}

} // namespace tilematch::shell
