/*
 * Checks that the mode's save record and its per-level tracking counters change in memory and in
 * local storage together. The tests call a method on the shared instance from Ins(), then read its
 * fields or what LocalData::Stored returns. Stored numbers and flags are read with a default that
 * differs from the expected value, so a missing key fails the test.
 */
#include "framework/core/playerdata/LocalData.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/level/TrackingData.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

TEST(SaveRecord, AFreshRecordPlaysLevelOneAndARungsEntriesCountPerLadder) {
    const Ref<ZMR_UserSaveData> save = ZMR_UserSaveData::Ins();
    EXPECT_EQ(save->Level, 1);
    EXPECT_FALSE(save->HasStreakContinueData);
    EXPECT_EQ(save->TicketAmount, 3);
    EXPECT_FALSE(save->BoardSaved);
    EXPECT_EQ(ZMR_UserSaveData::MilestoneKey(2, 5), "2_5");
    EXPECT_EQ(save->RecordMilestoneEntry(2, 5), 1);
    EXPECT_EQ(save->RecordMilestoneEntry(2, 5), 2);
    EXPECT_EQ(save->GetMilestoneEntryCount(2, 5), 2);
    // The key keeps the order of its two numbers, so "5_2" is a different entry from "2_5" and
    // still counts 0.
    EXPECT_EQ(save->GetMilestoneEntryCount(5, 2), 0);
    EXPECT_EQ(zelto::LocalData::Stored<ZMR_UserSaveData>()["MilestoneEntryCount"]["2_5"].AsInt(-1), 2)
        << "each entry is saved at once";
}

TEST(SaveRecord, ARunToContinueIsSavedAtOnceAndAModeBelowZeroClearsIt) {
    const Ref<ZMR_UserSaveData> save = ZMR_UserSaveData::Ins();
    save->SaveStreakContinueData(1, 4, 2, 3, 500);
    Value stored = zelto::LocalData::Stored<ZMR_UserSaveData>();
    EXPECT_TRUE(stored["HasStreakContinueData"].AsBool(false));
    EXPECT_EQ(stored["StreakContinueMode"].AsInt(-9), 1);
    EXPECT_EQ(stored["StreakContinueCurrentStreak"].AsInt(-9), 4);
    EXPECT_EQ(stored["StreakContinueLastCheckpointMoney"].AsInt(-9), 500);

    // Only the mode changes from the call above. The other arguments are still valid values, and
    // the negative mode alone must make the record drop them.
    save->SaveStreakContinueData(-1, 4, 2, 3, 500);
    EXPECT_FALSE(save->HasStreakContinueData);
    EXPECT_EQ(save->StreakContinueMode, -1);
    EXPECT_EQ(save->StreakContinueCurrentStreak, 0);
    EXPECT_EQ(save->StreakContinueClaimedCount, 0);
    EXPECT_EQ(save->StreakContinueLastCheckpointStep, -1);
    EXPECT_EQ(save->StreakContinueLastCheckpointMoney, 0);
    EXPECT_FALSE(zelto::LocalData::Stored<ZMR_UserSaveData>()["HasStreakContinueData"].AsBool(true));
}

TEST(SaveRecord, ABoardSnapshotItsMovesAndMoneyProgressAreStoredAsTheyAreGiven) {
    const Ref<ZMR_UserSaveData> save = ZMR_UserSaveData::Ins();
    const ChessSaveData piece{2, 3, ChessType::BRIEFCASE, ChessColorEnum::NONE, 25000, "icon/cash"};
    save->SaveBoard(12, {piece});
    save->AddMove(3);
    // Five billion is above the 32-bit limit of 2,147,483,647, so narrowing it anywhere on the way
    // to storage would show.
    save->AddMoneyProgress(5'000'000'000LL);
    const Value stored = zelto::LocalData::Stored<ZMR_UserSaveData>();
    EXPECT_TRUE(stored["BoardSaved"].AsBool(false));
    // The 12 moves saved with the board plus the 3 added.
    EXPECT_EQ(stored["Move"].AsInt(-1), 15);
    EXPECT_EQ(stored["MoneyProgress"].AsInt64(-1), 5'000'000'000LL);
    ASSERT_EQ(stored["SavedChesses"].Items().size(), 1u);
    EXPECT_EQ(stored["SavedChesses"].Items()[0]["moneyValue"].AsInt(-1), 25000);
    EXPECT_EQ(stored["SavedChesses"].Items()[0]["spriteName"].AsText(), "icon/cash");
    EXPECT_EQ(save->SavedChesses, std::vector<ChessSaveData>{piece});
}

TEST(TrackingRecord, AReviveOfALevelNeverStartedCountsOnePlayAndOneReviveAndAnEndAddsTheItemCount) {
    const Ref<TrackingData> tracking = TrackingData::Ins();
    tracking->UserTrackingRevive(7);
    EXPECT_EQ(tracking->lvPlayTracking[7], 1);
    EXPECT_EQ(tracking->lvContinueTracking[7], 1);
    tracking->UserTrackingWin(7, 12);
    // at() needs an entry that the win has made, whereas operator[] would insert a 0 itself and
    // pass.
    EXPECT_EQ(tracking->lvUseItemTracking.at(7), 0);
    EXPECT_EQ(tracking->lvPlayTracking[7], 1);
    tracking->UserTrackingPlay(7);
    // One play came from the revive and one from this start; the win between them added none.
    EXPECT_EQ(tracking->lvPlayTracking[7], 2);
    EXPECT_EQ(zelto::LocalData::Stored<TrackingData>()["lvPlayTracking"]["7"].AsInt(-1), 2);
}

} // namespace
} // namespace ZMR
