// The matching modes' weekly boards behind the screens: counting won levels into the gem and board levels, sending the
// score and the player's avatar, finding the country board at boot, the pair mode's week, and the coin reward every
// hundred levels. One implementation; each mode names its boards, its record and its log lines.
#pragma once

#include <string_view>

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"
#include "games/tilematch/leaderboard/BoardMode.h"

inline namespace engine {
class Label;
} // namespace engine

namespace Ziriz2 {
class UICustomProgressbar;
}
namespace Match3 {
class UICustomProgressbar;
}

namespace tilematch::leaderboard {

// The operations both modes' handlers run with their own boards.
struct Boards {
    static void AddLeaderboardScore(const BoardMode& mode, int score);
    static void SubmitWeeklyScore(const BoardMode& mode, int score);
    static int GetPlayerScore(const BoardMode& mode, int score);
    static Task<> SubmitPlayerData(const BoardMode& mode);
    static std::string CountryBoard(const BoardMode& mode);
    // What the board reward of `coins` pays in the mode's money: the pair mode's Cash, at its rate to a coin.
    static int64_t RewardAmount(const BoardMode& mode, int coins);
    // Looks the country up and keeps its board, or the mode's own when no country comes back.
    static Task<> FindCountry(const BoardMode& mode);
};

// The way to the next board reward: a bar over the current hundred levels, its coins and the count; a reached
// checkpoint opens a leaderboard chest and moves on by a hundred.
class CheckLeaderboardProgressBase : public Component {
public:
    void ShowProgress();
    void CheckLeaderboardReward();
    void Describe(Fields& f) override;

    int leaderboardCoinReward = 0;

protected:
    explicit CheckLeaderboardProgressBase(const BoardMode& mode) : mode(mode) {}

    // Fills the mode's bar to `cur` of the hundred levels up to the checkpoint.
    virtual void ShowBar(float cur) = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    const BoardMode& mode;
    Ref<Label> coinRewardText;
    Ref<Label> ProgressText;
};

// A mode's way to the board reward, with that mode's custom bar.
template <const BoardMode& Mode, class Bar>
class CheckLeaderboardProgressOf : public CheckLeaderboardProgressBase {
public:
    CheckLeaderboardProgressOf() : CheckLeaderboardProgressBase(Mode) {}
    void Describe(Fields& f) override;

    Ref<Bar> uiProgressbar;

private:
    void ShowBar(float cur) override;
};

// A mode's handler: the operations on its own boards.
template <const BoardMode& Mode>
struct LeaderboardHandlerOf {
    static constexpr int maxGemsLevel = GemTop;

    // Counts `score` won levels (0 only sends again), marks or saves the record, and sends the weekly score.
    static void AddLeaderboardScore(int score) { Boards::AddLeaderboardScore(Mode, score); }
    // Sends the score of a leaderboard level to the world and country boards, once the player has a confirmed
    // profile and a score above 0.
    static void SubmitWeeklyScore(int score) { Boards::SubmitWeeklyScore(Mode, score); }
    static int GetPlayerScore(int score) { return Boards::GetPlayerScore(Mode, score); }
    // The country board, or the mode's own when no country is known.
    static std::string CountryBoard() { return Boards::CountryBoard(Mode); }
};

} // namespace tilematch::leaderboard

namespace Match3::Feature::FLeaderboard {

struct LeaderboardHandler : tilematch::leaderboard::LeaderboardHandlerOf<tilematch::leaderboard::kTripleBoards> {
    // The player's avatar to both boards; callers wait for it.
    static Task<> SubmitPlayerData();
};

// Looks the player's country up once a run, then sends the avatar to the board just found.
class GetCountryLeaderboardId : public Component {
public:
    static Task<> GetCountry();

private:
    void OnStart() override;
};

// Sends the score again when the app starts, for a player who has a confirmed profile.
class CheckLeaderboardTime : public Component {
private:
    void OnCreate() override;
};

// Counts the sum of the gem and board levels.
class CheckLeaderboardProgress
    : public tilematch::leaderboard::CheckLeaderboardProgressOf<tilematch::leaderboard::kTripleBoards,
                                                                Match3::UICustomProgressbar> {};

} // namespace Match3::Feature::FLeaderboard

namespace Ziriz2::Feature::FLeaderboard {

// The pair mode's boards: its record is saved as soon as the gem level moves.
struct LeaderboardHandler : tilematch::leaderboard::LeaderboardHandlerOf<tilematch::leaderboard::kPairBoards> {
    // The player's avatar to both boards, started without a handle.
    static void SubmitPlayerData();
};

// Looks the player's country up once a run.
class GetCountryLeaderboardId : public Component {
public:
    static Task<> GetCountry();

private:
    void OnStart() override;
};

// Counts the gem level alone.
class CheckLeaderboardProgress
    : public tilematch::leaderboard::CheckLeaderboardProgressOf<tilematch::leaderboard::kPairBoards,
                                                                Ziriz2::UICustomProgressbar> {};

// The pair mode's week, checked every frame for the app's life: a passed deadline starts the next week, which ends at
// the start of the next Monday; a week in which the board level moved resets it, sets the pair level to 301 and caps
// the reward checkpoint at 400. While the new deadline is on its way nothing is checked again, and an answer that
// leaves the deadline passed is asked for again.
class CheckLeaderboardTime : public Component {
public:
    void SetLeaderboardRemainTime();
    void SetTime(int day);
    static void CheckLeaderboardProgress();

private:
    void OnStart() override;
    void OnUpdate() override;

    Task<> rearm;
};

} // namespace Ziriz2::Feature::FLeaderboard
