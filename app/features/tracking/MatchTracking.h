// What the two matching modes report of their levels, through one facade per mode: the mode word, the attempts at
// each level (kept in a record of the mode's own), the continues and boosters of the level and its play time. The
// water sort's purchases and the colour chain's play time go through the pair mode's.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/player/UserProperty.h"
#include "app/shell/tracking/PlayTimeTracking.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/BaseUserData.h"
#include "framework/core/singletons/SingletonMono.h"

namespace Ziriz2 {

// One mode word's attempts, by level number.
struct LevelTrackingData {
    void Describe(Fields& f);

    // 0 when the level has none.
    int GetLevelAttempt(int level) const;
    int UpdateAndGetLevelAttempt(int level);

    std::string mode;
    std::map<int, int> levelAttempts;
};

// The attempts record; each mode derives its own, so each keeps its own file.
class MatchTrackingRecord : public zelto::BaseUserData {
public:
    void Describe(Fields& f) override;

    // The first entry whose mode word contains `mode`, or null.
    LevelTrackingData* GetLevelData(std::string_view mode);
    // Made, and the record dirtied, when there is none.
    LevelTrackingData& GetOrCreateLevelData(std::string_view mode);
    int GetLevelAttempt(std::string_view mode, int level);
    // Adds 1, dirties the record and gives the new count.
    int UpdateAndGetLevelAttempt(std::string_view mode, int level);
    void UpdateLevelAttempt(std::string_view mode, int level) { UpdateAndGetLevelAttempt(mode, level); }

    std::vector<LevelTrackingData> levelDataList;
};

class UserMatchTrackingData : public MatchTrackingRecord {
public:
    static Ref<UserMatchTrackingData> Ins();
};

} // namespace Ziriz2

namespace Match3 {

class UserMatch3TrackingData : public Ziriz2::MatchTrackingRecord {
public:
    static Ref<UserMatch3TrackingData> Ins();
};

} // namespace Match3

namespace Ziriz2::Tracking {

// The words of the matching modes' reports, the same in both.
struct GameTrackingDefine {
    static constexpr std::string_view kNormal = "normal";
    static constexpr std::string_view kDailyPuzzle = "daily_puzzle";
    static constexpr std::string_view kGiveUp = "give_up";
    static constexpr std::string_view kUseItem = "use_item";
    static constexpr std::string_view kPopup = "open_popup";
    static constexpr std::string_view kButtonClick = "btn_click";
    static constexpr std::string_view kPlayOnCoin = "play_on_coin";
    static constexpr std::string_view kTime_ = "time_";
    static constexpr std::string_view kLevel_ = "level_";
    static constexpr std::string_view k_Combo = "_combo";
    static constexpr std::string_view kStartStreak = "start_streak";
    static constexpr std::string_view kBuyIAPSuccess = "buy_iap_success";
};

} // namespace Ziriz2::Tracking

namespace MatchTracking {

using Define = Ziriz2::Tracking::GameTrackingDefine;

// What sets one mode's facade apart.
struct Mode {
    std::string_view gameName;
    // The mode's current level.
    UserStat<int> level;
    // The pair mode adds the cash streak's tier to its level events' "level_mode".
    bool streakSuffix;
    Ziriz2::MatchTrackingRecord& (*record)();
};

// The counts of the level being played. They keep their values after its end, until the next start.
struct Counters {
    int continueNum = 0;
    int useItemNum = 0;
    int playSeconds = 0;
    // The facade's own log lines, and their colour.
    bool debugLog = false;
    Color debugLogColor{0, 1, 0, 1};
};

// The cash streak's selected tier as a suffix: "_free", "_ads", "_money_0.99", "_money_2.99", or empty.
std::string StreakModeName(int selectedMode);

// The facade's steps; `clock` may be null, and then no play time is counted.
class Facade {
public:
    Facade(const Mode& mode, Counters& counters) : mode(mode), counters(counters) {}

    int DefaultLevel() const { return mode.level(); }
    std::string LevelMode() const;

    void SendLevelStart(int overrideLevel, Ziriz2::PlayTimeTracking* clock, bool restart) const;
    void SendLevelContinue(int overrideLevel, std::string_view itemUsed, Ziriz2::PlayTimeTracking* clock) const;
    void SendLevelEnd(int overrideLevel, bool win, std::string_view loseCause, Ziriz2::PlayTimeTracking* clock) const;
    // Counts a booster used in the level, with its log line.
    void UpdateUseItem() const;
    void UpdateAndSendUseItem(std::string_view itemUsed) const;
    void SendNamed(std::string_view event, std::string_view key, std::string_view value) const;
    void SendBuyIAPSuccessAsEventName(std::string_view packageName) const;
    // One line in the facade's colour, when its log is on.
    void LogInfo(std::string_view text) const;

private:
    int Resolve(int overrideLevel) const { return overrideLevel == -1 ? DefaultLevel() : overrideLevel; }

    const Mode& mode;
    Counters& counters;
};

Ziriz2::MatchTrackingRecord& PairRecord();
Ziriz2::MatchTrackingRecord& TripleRecord();

inline constexpr Mode PairMode{"velmire_pair", UserProperty::MatchLevel, true, &PairRecord};
inline constexpr Mode TripleMode{"velmire_match", UserProperty::Match3Level, false, &TripleRecord};

// One mode's scene facade, found through `Ins`; everything but the play time is static.
template <class Self, const Mode& M>
class GameTrackingManagerOf : public zelto::SingletonMono<Self> {
public:
    static constexpr std::string_view GAME_NAME = M.gameName;

    static inline Counters counters;

    static int DefaultLevel() { return Use().DefaultLevel(); }
    static void ResetOnStart() { counters = {.debugLog = counters.debugLog, .debugLogColor = counters.debugLogColor}; }
    static void UpdateUseItem() { Use().UpdateUseItem(); }

    static void SendLevelStart(std::string_view = {}, int overrideLevel = -1) {
        Use().SendLevelStart(overrideLevel, Clock(), false);
    }
    static void SendLevelRestart(std::string_view = {}, int overrideLevel = -1) {
        Use().SendLevelStart(overrideLevel, Clock(), true);
    }
    static void SendLevelContinue(int overrideLevel, std::string_view itemUsed) {
        Use().SendLevelContinue(overrideLevel, itemUsed, Clock());
    }
    static void SendLevelEnd(int overrideLevel, bool win, std::string_view loseCause) {
        Use().SendLevelEnd(overrideLevel, win, loseCause, Clock());
    }
    static void UpdateAndSendUseItem(std::string_view itemUsed) { Use().UpdateAndSendUseItem(itemUsed); }
    static void SendShowPopup(std::string_view popupName) { Use().SendNamed(Define::kPopup, "name", popupName); }
    static void SendButtonClick(std::string_view buttonName) {
        Use().SendNamed(Define::kButtonClick, "name", buttonName);
    }
    static void SendStartStreak(std::string_view streakName) {
        Use().SendNamed(Define::kStartStreak, "type", streakName);
    }
    static void SendBuyIAPSuccess(std::string_view packageName) {
        Use().SendNamed(Define::kBuyIAPSuccess, "package", packageName);
    }
    static void SendBuyIAPSuccessAsEventName(std::string_view packageName) {
        Use().SendBuyIAPSuccessAsEventName(packageName);
    }

    // Whole seconds of the linked counter, 0 without one.
    int GetPlayTime() const { return playTimeTracking ? static_cast<int>(playTimeTracking->PlayTime()) : 0; }
    // The linked counter from 0, on from where it stood, and stopped; nothing without one.
    void StartCountPlayTime() {
        if (playTimeTracking) playTimeTracking->StartCount();
    }
    void ContinueCountPlayTime() {
        if (playTimeTracking) playTimeTracking->ContinueCount();
    }
    void EndCountPlayTime() {
        if (playTimeTracking) playTimeTracking->EndCount();
    }

    void Describe(Fields& f) override {
        zelto::SingletonMono<Self>::Describe(f);
        f.Optional("playTimeTracking", playTimeTracking);
        f.Optional("debugLogEnabled", counters.debugLog);
        f.Optional("debugLogColor", counters.debugLogColor);
    }

    Ref<Ziriz2::PlayTimeTracking> playTimeTracking;

private:
    static Facade Use() { return Facade(M, counters); }
    static Ziriz2::PlayTimeTracking* Clock() {
        const Ref<Self> self = Self::Ins();
        return self && self->playTimeTracking ? &*self->playTimeTracking : nullptr;
    }
};

} // namespace MatchTracking

namespace Ziriz2::Tracking {

class GameTrackingManager : public MatchTracking::GameTrackingManagerOf<GameTrackingManager, MatchTracking::PairMode> {
public:
    // The selected tier's suffix of "level_mode".
    static std::string GetStreakModeName();
};

} // namespace Ziriz2::Tracking

namespace Match3 {

using GameTrackingDefine = Ziriz2::Tracking::GameTrackingDefine;

class GameTrackingManager
    : public MatchTracking::GameTrackingManagerOf<GameTrackingManager, MatchTracking::TripleMode> {};

} // namespace Match3
