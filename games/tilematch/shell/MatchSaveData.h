// What outlives a level in a matching mode: the chest counters, the last login, the shuffled tile pools, the daily
// puzzle's calendar, the pending lives protection and the level-running flag. One implementation; the triple mode's
// record writes a level's entry and end at once, the pair mode's leaves them for the next save.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/ShellRules.h"

namespace tilematch::shell {

class MatchSaveRecord : public zelto::BaseUserData {
public:
    void Describe(Fields& f) override;

    void EnterGame();
    void EndGame();
    void AddStar(int amount, int threshold);
    void UpdateNextLevelChest(int stamp);
    // The star chest has opened: its count starts again.
    void UpdateNextStarChest();
    // Once the offer period is over the products bought in it may be bought again; not saved here.
    void CheckSpecialIAPLimit();
    // The booster stock of a new player by the remote values, 3 each by default: the triple mode's four boosters, the
    // pair mode's hint and freeze. No flow asks for it.
    void SetBootersAmount() const;
    // A level left running when the app last closed counts as lost for the fortune path, whose climb starts again.
    // Whether one was.
    bool CheckCompleteGameWhenExit();
    // Days since the last login, 0 on the same day; a new day is recorded and saved.
    int CheckFirstLoginInDay();
    void ShufflePoolObjects(bool dpMode);
    std::vector<int>& Pool(bool dpMode) { return dpMode ? poolObjectReferenceDPInDex : poolObjectReferenceInDex; }

    // A day solved again is not counted again.
    void DPCompleteDay(DateTime date, int day);
    void DPReceiveReward(DateTime date, int reward);
    bool DPIsCompletedDay(DateTime date, int day) const;
    bool DPIsReceiveReward(DateTime date, int reward) const;
    int DPGetDaysCompleted(DateTime date) const;

    int nextLevelChest = 5;
    int star = 0;
    // Three progress counters that only a new record and the cheats' reset write.
    int MPCur = 0;
    int MPFreeCur = 0;
    int MPPremiumCur = 0;
    bool inGameOnExit = false;
    int secondhealthProtect = 0;
    // The gem collection's and the leaderboard's level.
    int CurGemsLevel = 0;
    DateTime lastLogin;
    std::vector<int> poolObjectReferenceInDex;
    std::vector<int> poolObjectReferenceDPInDex;
    DailyPuzzleDays dailyPuzzleDays;
    DailyPuzzleDays dailyPuzzleRewards;
    int userContProgress = 0;
    int SpecialOfferCount = 0;
    ProtectionGrants healthProtect{};
    // The end of the lives protection: infinite lives until then.
    zelto::SynchronizableTime healthProtectTime;
    // The end of the day's coin-for-ad budget.
    zelto::SynchronizableTime coinAdsRewardTime;
    // The fortune path: the climb, its two tops, the bar as last shown, the chests taken this cycle and those whose
    // first reward was paid.
    int curFortuneStreak = 0;
    int maxFortuneStreak = 3;
    int customFortuneStreak = 6;
    float LastFortuneProgress = 0;
    std::vector<int> preFortuneStreak;
    std::vector<int> fortuneRewarded;
    // The path's daily restart, timer 12.
    zelto::SynchronizableTime fortunePathTime;
    // The piggy bank: the coins in it and the levels used this cycle.
    float PiggyValue = 0;
    std::vector<int> piggyIDBoughts;
    // The next daily level change of the bank, timer 16; a record without one gets one that ends tomorrow.
    zelto::SynchronizableTime piggyTime;
    // The lucky board's prizes the player picked since the last daily reset, and that reset's deadline.
    std::vector<int> luckyBoxRewardedLs;
    zelto::SynchronizableTime luckyBoxTime;
    // The day's shop group by name, the products bought from it in this offer period, and when the offer is due.
    std::string todayShop;
    std::vector<std::string> specialIAPLimits;
    zelto::SynchronizableTime showSpecialOfferTime;
    // The end of the leaderboard's week.
    zelto::SynchronizableTime leaderboardTime;
    // The pair mode's own: its completed levels, the fortune path's first rewards paid, and the cheats' level.
    int gameCount = 0;
    std::vector<int> preFortuneFirstReward;
    int ProgressLevel = 0;

    // The server key of the record's timers.
    virtual std::string TimeKey(int id) const = 0;

protected:
    explicit MatchSaveRecord(const ShellMode& mode) : mode(mode) {}

    void OnInit() override;
    void OnLoad() override;
    // The tile records of the mode's configuration; 0 leaves the pools empty.
    virtual int TileCount() const = 0;
    virtual int LevelChestStamp() const = 0;
    // The mode's fortune path after a lost level.
    virtual void ResetFortuneWhenLose() = 0;

private:
    void Written();
    // The piggy bank's list and first deadline, when missing.
    void InitPiggyData();
    // The mode's level stat.
    int LevelStat() const;

    const ShellMode& mode;
};

} // namespace tilematch::shell

namespace Match3 {
class Match3SaveData : public tilematch::shell::MatchSaveRecord {
public:
    Match3SaveData() : MatchSaveRecord(tilematch::kMatch3Shell) {}
    static Ref<Match3SaveData> Ins();

protected:
    int TileCount() const override;
    int LevelChestStamp() const override;
    void ResetFortuneWhenLose() override;

public:
    std::string TimeKey(int id) const override { return "kTime" + std::to_string(id); }
};
} // namespace Match3

namespace Ziriz2 {
// The pair mode's tiles come with its own configuration; until then its pools stay empty.
class MatchSaveData : public tilematch::shell::MatchSaveRecord {
public:
    MatchSaveData() : MatchSaveRecord(tilematch::kZiriz2Shell) {}
    static Ref<MatchSaveData> Ins();
    void InitBoosterData() const { SetBootersAmount(); }

protected:
    int TileCount() const override;
    int LevelChestStamp() const override;
    void ResetFortuneWhenLose() override;
    // A record made or read starts its fortune path's day, once its deadline has passed.
    void OnInit() override;
    void OnLoad() override;

public:
    // The pair mode keeps all of its deadlines under the player's one key.
    std::string TimeKey(int) const override;
};
} // namespace Ziriz2
