// The triple mode's weekly boards behind the screen: counting won levels into the gem and board levels, sending the
// score and the player's avatar, finding the country board at boot, and the coin reward every hundred levels.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"

inline namespace engine {
class Label;
} // namespace engine

namespace Match3 {
class UICustomProgressbar;
}

namespace Match3::Feature::FLeaderboard {

struct LeaderboardHandler {
    static constexpr int maxGemsLevel = tilematch::leaderboard::GemTop;

    // Counts `score` won levels (0 only sends again), marks the record changed, and sends the weekly score.
    static void AddLeaderboardScore(int score);
    // Sends the score of a leaderboard level to the world and country boards, once the player has a confirmed
    // profile and a score above 0.
    static void SubmitWeeklyScore(int score);
    static int GetPlayerScore(int score);
    // The player's avatar to both boards.
    static Task<> SubmitPlayerData();
    // The country board, or the mode's own when no country is known.
    static std::string CountryBoard();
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

// The way to the next board reward: a bar over the current hundred levels, its coins and the count; a reached
// checkpoint opens a leaderboard chest and moves on by a hundred.
class CheckLeaderboardProgress : public Component {
public:
    void ShowProgress();
    void CheckLeaderboardReward();
    void Describe(Fields& f) override;

    int leaderboardCoinReward = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Match3::UICustomProgressbar> uiProgressbar;
    Ref<Label> coinRewardText;
    Ref<Label> ProgressText;
};

} // namespace Match3::Feature::FLeaderboard
