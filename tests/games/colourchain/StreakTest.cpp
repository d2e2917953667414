/*
 * Checks the streak mode from its ladder data to its payout. Most tests install a small ladder
 * with TestLadder, start it with StartMode and climb it by passing CurrentPrize to OnPassTier. The
 * run lives in static fields of this mode's StreakGameSession, is partly mirrored in the app's
 * session of the same name, and is kept in ZMR_UserSaveData so that it can be continued.
 * StreakPayout turns the result into cash. Rungs count from 0, and the step is the number of
 * levels won, so rung 4 counts as passed from step 5 on.
 */
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakRungList.h"
#include "app/shell/player/Currencies.h"
#include "engine/render/DrawList.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/streak/StreakPopup.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

using AppSession = Feature::Streak::StreakGameSession;

// A test ladder under index 7: ten rungs of 100 to 1,000, checkpoints as given.
void TestLadder(std::vector<int> checkpoints, bool firstHighlighted = false) {
    std::string yaml = "class: ZMR.ZMRStreakConfig\nStreakTiers:\n  - Index: 7\n    Prizes:\n";
    for (int i = 0; i < 10; ++i) {
        // Rung i pays 100 * (i + 1), so rung 3 pays 400 and the top rung, 9, pays 1,000.
        const bool highlighted = std::ranges::find(checkpoints, i) != checkpoints.end() || (i == 0 && firstHighlighted);
        yaml += fmt::format("      - {{Money: {}, IsHighlighted: {}}}\n", 100 * (i + 1), highlighted);
    }
    // A second ladder with the same index and a single rung. If a lookup took the last match, the
    // ladder would have one rung instead of ten.
    yaml += "  - {Index: 7, Prizes: [{Money: 1}]}\n";
    AddContent("test/ZMRStreakConfig.asset.yaml", yaml);
    // The reload has to follow AddContent so that the config is read with the new ladder in it.
    ZMRStreakConfig::Reload();
}

TEST(ZMRStreak, TheShippedLaddersReachTheirTopsAndTheInterstitialSteps) {
    // Each entry holds a mode, its top prize and its starting booster amount.
    const std::vector<std::tuple<int, int, int>> ladders{
        {0, 500'000, 1}, {1, 1'000'000, 2}, {2, 5'000'000, 3}, {3, 10'000'000, 3}};
    for (const auto& [mode, top, boosters] : ladders) {
        const StreakTierData* tier = ZMRStreakConfig::Ins()->GetTier(mode);
        ASSERT_TRUE(tier) << mode;
        EXPECT_EQ(tier->Prizes.back().Money, top);
        EXPECT_EQ(tier->BoosterInitAmount, boosters);
        EXPECT_EQ(std::ranges::count_if(tier->Prizes, &StreakPrizeData::IsHighlighted), 3) << mode;
        EXPECT_TRUE(std::ranges::is_sorted(tier->Prizes, {}, &StreakPrizeData::Money)) << mode;
    }
    // A listed step has to be below the ladder's length, or it would name a rung that the ladder
    // does not have.
    for (const int step : Feature::Streak::ParseRungList("3 6 9")) {
        EXPECT_LT(step, static_cast<int>(ZMRStreakConfig::Ins()->GetPrizes(0)->size()));
    }
    for (const int step : Feature::Streak::ParseRungList("4 8 10 12")) {
        EXPECT_LT(step, static_cast<int>(ZMRStreakConfig::Ins()->GetPrizes(1)->size()));
    }
    EXPECT_EQ(ZMRStreakConfig::Ins()->GetPrizes(4), nullptr);
}

// Only a rung's shine and burst, which reach past it, are cut to it, so that the rungs are drawn together however many
// the ladder shows.
TEST(ZMRStreak, TheLaddersRungsAreDrawnTogetherHoweverManyItShows) {
    const Ref<Node> canvas = Build("Canvas: {}");
    // Counts the draw calls with the given number of rungs on the canvas. The column is destroyed
    // and frames are run before returning, so the next count does not include these rungs.
    const auto drawCallsOf = [&](int rungs) {
        const Ref<Node> column = Build("{}", canvas);
        for (int rung = 0; rung < rungs; ++rung)
            Build("{use: games/colourchain/streak/row}", column)->SetAnchoredPosition({0, 70.0f * rung - 300});
        RunFrames();
        const int calls = DrawList::Current().DrawCalls();
        column->Destroy();
        RunFrames();
        return calls;
    };
    const int one = drawCallsOf(1);
    // Without this check, two counts of 0 would be equal and the test would pass with nothing
    // drawn.
    EXPECT_GT(one, 0);
    EXPECT_EQ(drawCallsOf(8), one);
}

TEST(ZMRStreak, AClimbToTheTopAndTheCheckpointsOnTheWay) {
    TestLadder({4, 7});
    EXPECT_EQ(ZMRStreakConfig::Ins()->GetPrizes(7)->size(), 10u) << "the first ladder of an index wins";
    // An old step is left in the app's session on purpose, to show that StartMode does not touch
    // it.
    AppSession::currentStreak = 5;
    StreakGameSession::StartMode(7);
    EXPECT_EQ(AppSession::selectedMode, 7);
    EXPECT_EQ(AppSession::currentStreak, 5) << "a start leaves the app's step until the first win";
    // Nine wins pass rungs 0 to 8. The last checkpoint among them is rung 7, which pays 100 * 8 =
    // 800.
    for (int won = 0; won < 9; ++won) StreakGameSession::OnPassTier(StreakGameSession::CurrentPrize());
    EXPECT_EQ(StreakGameSession::LastCheckpointStep, 7);
    EXPECT_EQ(StreakGameSession::LastCheckpointMoney, 800);
    EXPECT_EQ(StreakGameSession::CurrentStreak, 9);
    // The tenth win takes the step to 10, one past the last rung's index. CurrentPrize then stays
    // on the top rung instead of reading beyond the ladder.
    StreakGameSession::OnPassTier(StreakGameSession::CurrentPrize());
    EXPECT_EQ(StreakGameSession::ClaimedCount, 10);
    EXPECT_EQ(StreakGameSession::CurrentStreak, 10);
    EXPECT_EQ(StreakGameSession::CurrentPrize()->Money, 1000);
    EXPECT_EQ(AppSession::currentStreak, 10);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueCurrentStreak, 10);

    // No ladder: the step stays at 0 and nothing is paid.
    StreakGameSession::StartMode(5);
    StreakGameSession::OnPassTier(nullptr);
    EXPECT_EQ(StreakGameSession::CurrentStreak, 0);
    EXPECT_EQ(StreakGameSession::GetCurrentThreshold(), nullptr);
}

TEST(ZMRStreak, ALossPaysTheHighestCheckpointBelowTheStep) {
    // The first rung pays once a level is won, highlighted or not.
    for (const bool first : {false, true}) {
        TestLadder({3, 6}, first);
        StreakGameSession::StartMode(7);
        // Pairs of step and money. At step 3 the checkpoint on rung 3 is not yet won, so only the
        // first rung's 100 is paid. Step 4 has passed it and pays 400, and from step 7 on rung 6
        // pays 700.
        const std::vector<std::pair<int, int>> cases{{0, 0},   {1, 100}, {3, 100}, {4, 400},
                                                     {6, 400}, {7, 700}, {10, 700}};
        for (const auto& [step, money] : cases) {
            // The step is set directly, without any wins, so the amount has to follow from the
            // step and the ladder.
            StreakGameSession::CurrentStreak = step;
            const StreakPrizeData* paid = StreakGameSession::GetCurrentThreshold();
            EXPECT_EQ(paid ? paid->Money : 0, money) << step;
        }
    }
}

TEST(ZMRStreak, TheRunIsSavedAtTheChoiceAfterEachWinAndAtItsFirstRungOnALoss) {
    TestLadder({3});
    StreakGameSession::StartMode(7);
    // The two saves differ at step 0: this one writes nothing, while SaveModeSelection below
    // already keeps the chosen ladder.
    StreakGameSession::SaveContinuation();
    EXPECT_FALSE(ZMR_UserSaveData::Ins()->HasStreakContinueData) << "a quit at step 0 saves nothing";
    StreakGameSession::SaveModeSelection();
    EXPECT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    for (int won = 0; won < 5; ++won) StreakGameSession::OnPassTier(StreakGameSession::CurrentPrize());

    // The reset empties both sessions but not the record, from which RestoreContinuation then
    // fills them again, including the app's step.
    StreakGameSession::ResetAll();
    EXPECT_EQ(AppSession::selectedMode, -1);
    EXPECT_TRUE(StreakGameSession::RestoreContinuation()) << "a reset keeps the saved run";
    EXPECT_EQ(StreakGameSession::SelectedMode, 7);
    EXPECT_EQ(StreakGameSession::CurrentStreak, 5);
    EXPECT_EQ(StreakGameSession::LastCheckpointStep, 3);
    EXPECT_EQ(AppSession::currentStreak, 5);

    // A loss goes back to step 0 but keeps the mode, in the session and in the record alike.
    StreakGameSession::LoseStreak();
    EXPECT_EQ(StreakGameSession::SelectedMode, 7) << "a retry replays the lost ladder";
    EXPECT_EQ(StreakGameSession::CurrentStreak, 0);
    EXPECT_EQ(AppSession::currentStreak, 0);
    ASSERT_TRUE(ZMR_UserSaveData::Ins()->HasStreakContinueData) << "the retry's ladder is kept from a kill";
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueMode, 7);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueCurrentStreak, 0);
    EXPECT_EQ(ZMR_UserSaveData::Ins()->StreakContinueClaimedCount, 0);
}

TEST(ZMRPayout, TheTopRungIsPaidOnceWithTheRunsEnd) {
    TestLadder({});
    // Cash is compared as a difference, so the test does not depend on what the player already
    // has.
    const double before = Cash::Value();
    StreakGameSession::StartMode(7);
    for (int won = 0; won < 10; ++won) StreakGameSession::OnPassTier(StreakGameSession::CurrentPrize());
    // The flag doubles the amount, and the payment below goes through the same sum: 1,000 becomes
    // 2,000.
    EXPECT_EQ(StreakPayout::ClaimAmount(250'000, true), 500'000);
    EXPECT_EQ(StreakPayout::ClaimAmount(250'000, false), 250'000);
    StreakPayout::PayAndEndRun(StreakPayout::ClaimAmount(1000, true), "claim_streak_ads");
    EXPECT_EQ(Cash::Value() - before, 2000);
    EXPECT_FALSE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    EXPECT_EQ(StreakGameSession::SelectedMode, -1);
    // The payout must leave nothing pending, or the same prize could be collected a second time.
    EXPECT_EQ(StreakPayout::PayPending("claim_streak"), 0);
    EXPECT_EQ(Cash::Value() - before, 2000);
}

TEST(ZMRPayout, ALostRunsPrizeOutlivesAQuitAndIsPaidOnceAtTheNextStart) {
    EarlierRun([] {
        TestLadder({3});
        StreakGameSession::StartMode(7);
        for (int won = 0; won < 5; ++won) StreakGameSession::OnPassTier(StreakGameSession::CurrentPrize());
        // The amount is worked out before the call, while the run still stands at step 5. Rung 3
        // is the checkpoint below that and pays 400.
        StreakPayout::LoseAndKeep(StreakGameSession::GetCurrentThreshold()->Money);
    });
    // Cash is read after the earlier run, so the difference holds only what is paid from here on.
    const double before = Cash::Value();
    EXPECT_FALSE(ZMR_UserSaveData::Ins()->HasStreakContinueData);
    EXPECT_EQ(StreakPayout::Pending(), 400);
    EXPECT_EQ(StreakPayout::PayPending("claim_streak"), 400);
    EXPECT_EQ(StreakPayout::PayPending("claim_streak"), 0);
    EXPECT_EQ(Cash::Value() - before, 400);
}

TEST(ZMRStreak, TheIntroCallsTheCheckpointsOnTheHostsTimes) {
    // Each entry holds a mode, a checkpoint number from 0 and a time in seconds. In mode 3 number
    // 5 gets the same time as number 2, so a number past the last one is held there, and mode -1
    // still gets a time.
    const std::vector<std::tuple<int, int, float>> cases{{0, 0, 5.5f}, {0, 2, 7.2f}, {1, 1, 6.65f}, {2, 0, 5.8f},
                                                         {3, 0, 5.8f}, {3, 2, 7.5f}, {3, 5, 7.5f},  {-1, 1, 6.35f}};
    for (const auto& [mode, n, time] : cases) EXPECT_FLOAT_EQ(StreakPopup::RuleNumberTimestamp(mode, n), time) << mode;
}

TEST(ZMRStreak, ALostRunPaysTheHighestCheckpointBelowItsStepElseTheBottomRung) {
    // Checkpoints at rungs 2 and 4 (steps 0..7), and a ladder whose only checkpoint is rung 5.
    const std::vector<bool> two{false, false, true, false, true, false, false, false};
    const std::vector<bool> one{false, false, false, false, false, true, false};
    // On the first ladder step 4 stands on checkpoint 4 without having won it, so rung 2 is paid;
    // step 5 pays rung 4. On the second, steps 3 and 5 have no checkpoint below them and fall back
    // to rung 0. Step 0 gives -1, and a step past the end, such as 99, still finds rung 5.
    const std::vector<std::tuple<const std::vector<bool>*, int, int>> cases{
        {&two, 0, -1}, {&two, 1, 0}, {&two, 3, 2}, {&two, 4, 2}, {&two, 5, 4},
        {&two, 6, 4},  {&one, 3, 0}, {&one, 5, 0}, {&one, 6, 5}, {&one, 99, 5}};
    for (const auto& [ladder, step, rung] : cases) EXPECT_EQ(StreakPopup::PayoutRung(*ladder, step), rung) << step;
    EXPECT_EQ(StreakPopup::PayoutRung({}, 3), -1) << "no rungs, nothing to pay";
}

TEST(ZMRStreak, TheWaitingLineFollowsTheCheckpointsPassed) {
    // None, one, two and more checkpoints below the step: lines 1, 2, 3 and 3.
    const std::vector<std::pair<int, int>> cases{{0, 1}, {1, 2}, {2, 3}, {5, 3}};
    for (const auto& [below, slot] : cases) EXPECT_EQ(StreakPopup::WaitVoiceSlot(below), slot) << below;
}

} // namespace
} // namespace ZMR
