// A cash-streak run of the matching modes: its start, a won rung, and the claim that pays `Cash` once, also across a
// kill at any point of it.
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/loading/SceneController.h"
#include "app/shell/player/Currencies.h"
#include "engine/input/Input.h"
#include "engine/views/Popups.h"
#include "games/tilematch/popups/EndPopups.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakManager.h"
#include "tests/support/Harness.h"

namespace tilematch::streak {
namespace {

using Feature::Streak::StreakGameSession;

Ref<Match3::StreakManager> Manager() {
    if (!Match3::StreakManager::Ins()) Build("Match3.StreakManager: {}");
    return Match3::StreakManager::Ins();
}

// Plays a run of the free tier up to its second rung, and opens its settlement.
void WinTwoAndSettle() {
    Manager()->StartMode(0);
    Manager()->CompleteCurrentTier();
    Manager()->CompleteCurrentTier();
    Manager()->ClaimCurrentThreshold(true);
    RunSeconds(3);
}

Ref<popups::ClaimRewardPopupBase> Claim() {
    return World::Find<popups::ClaimRewardPopupBase>();
}

TEST(TileMatchStreakFlow, ARunStartsWithItsBoostersAndResumesAfterAKill) {
    EarlierRun([] {
        Manager()->StartMode(1);
        Manager()->CompleteCurrentTier();
    });
    Manager()->LoadStreakData();
    EXPECT_EQ(StreakGameSession::selectedMode, 1);
    EXPECT_EQ(StreakGameSession::currentStreak, 1);
    // The rewarded tier's text is one number: all four boosters of the triple mode.
    EXPECT_EQ(ThrowOut::Value(), 2);
    EXPECT_EQ(Shuffle::Value(), 2);
    EXPECT_EQ(Freeze::Value(), 2);
}

TEST(TileMatchStreakFlow, TheClaimPaysOnceAndEndsTheRunInTheSameSave) {
    EarlierRun([] {
        WinTwoAndSettle();
        ASSERT_TRUE(Claim());
        Claim()->ClaimButtonClick();
        Claim()->ClaimButtonClick();
        RunSeconds(2);
        // Killed before the rank-up popup has hidden.
    });
    EXPECT_EQ(Cash::Value(), 1000);
    EXPECT_EQ(Match3::Match3StreakSaveData::Ins()->SelectedMode, -1);
    Manager()->LoadStreakData();
    EXPECT_EQ(StreakGameSession::selectedMode, -1);
}

TEST(TileMatchStreakFlow, AKillBeforeTheClaimLeavesTheRunToBePaidAtTheNextSettlement) {
    EarlierRun([] { WinTwoAndSettle(); });
    EXPECT_EQ(Cash::Value(), 0);
    Manager()->LoadStreakData();
    EXPECT_EQ(StreakGameSession::currentStreak, 2);
    Manager()->ClaimCurrentThreshold(true);
    RunSeconds(3);
    Claim()->ClaimAdsButtonClick();
    RunSeconds(2);
    EXPECT_EQ(Cash::Value(), 2000);
}

// Its one button and the back key both close it, and either ends the run.
TEST(TileMatchStreakFlow, ARunThatWonNothingEndsInTheLossWhenItHides) {
    for (const bool backKey : {false, true}) {
        Manager()->StartMode(0);
        Manager()->ClaimCurrentThreshold(true);
        RunSeconds(2);
        EXPECT_FALSE(Claim());
        const Ref<popups::YouLosePopupBase> lose = World::Find<popups::YouLosePopupBase>();
        ASSERT_TRUE(lose);
        if (backKey) {
            Input::Post(KeyInput{Key::Escape, true});
            Input::Post(KeyInput{Key::Escape, false});
        } else {
            lose->Close();
        }
        RunSeconds(2);
        EXPECT_FALSE(World::Find<popups::YouLosePopupBase>()) << backKey;
        EXPECT_EQ(Match3::Match3StreakSaveData::Ins()->SelectedMode, -1) << backKey;
        EXPECT_EQ(Cash::Value(), 0);
    }
}

TEST(TileMatchStreakFlow, InterstitialsFollowTheConfiguredWins) {
    const std::pair<int, std::vector<int>> runs[] = {{0, {2, 5, 8}}, {1, {3, 7, 9, 11}}, {2, {}}, {3, {}}};
    for (const auto& [tier, steps] : runs) {
        Manager()->StartMode(tier);
        std::vector<int> due;
        for (int streak = 0; streak < 15; ++streak) {
            StreakGameSession::currentStreak = streak;
            if (Manager()->CheckShowAds()) due.push_back(streak);
        }
        EXPECT_EQ(due, steps) << tier;
    }
}

TEST(TileMatchStreakFlow, TheVoiceSpeaksTheLineOfTheRunAndCutsTheLineItReplaces) {
    // The voice speaks through the mode's scene's sounds.
    Build("Match3.SoundManager: {}");
    StreakAudio& voice = AudioOf(tilematch::kMatch3Shell);
    StreakGameSession::selectedMode = 1;
    // The last of the rewarded tier's twelve rungs.
    StreakGameSession::currentStreak = 11;
    voice.PlayEnterChallenge();
    voice.PlayTimeUp();
    EXPECT_EQ(voice.Sounding(), (std::vector<std::string>{"action_2", "challenge_15"}));
    voice.PlayEncourage();
    const std::vector<std::string> sounding = voice.Sounding();
    EXPECT_EQ(std::ranges::count(sounding, "action_2"), 0);
    EXPECT_EQ(sounding.size(), 2u);
    voice.PlayVictoryMusic();
    EXPECT_EQ(std::ranges::count(voice.Sounding(), "victory_checkpoint"), 1);
    // The voice speaks through the mode's pool of clip players.
    EXPECT_EQ(shell::SoundsOf(tilematch::kMatch3Shell).ActivePoolClips(), 3);
    voice.StopSfx();
    EXPECT_TRUE(voice.Sounding().empty());
    EXPECT_EQ(shell::SoundsOf(tilematch::kMatch3Shell).ActivePoolClips(), 0);
}

TEST(TileMatchStreakFlow, EachModesVoiceWelcomesOnlyToItsOwnMode) {
    Build("{Match3.SoundManager: {}, Match3.StreakAudioController: {}}");
    Build("{Ziriz2.SoundManager: {}, Ziriz2.StreakAudioController: {}}");
    const std::pair<const char*, const ShellMode*> modes[] = {{"Match3", &kMatch3Shell}, {"Match", &kZiriz2Shell}};
    for (const auto& [mode, welcomed] : modes) {
        const Ref<Node> controller = Build(fmt::format("GameModeController: {{mode: {}}}", mode));
        SceneController::Ins()->onSceneLoaded();
        for (const ShellMode* shell : {&kMatch3Shell, &kZiriz2Shell}) {
            EXPECT_EQ(std::ranges::count(AudioOf(*shell).Sounding(), "open_1"), shell == welcomed ? 1 : 0) << mode;
            AudioOf(*shell).StopSfx();
        }
        controller->Destroy();
        RunFrames(1);
    }
}

} // namespace
} // namespace tilematch::streak
