/*
 * Checks that a bought game is spent together with the run it pays for. One test ends an earlier
 * run at each of three disk writes in turn and reads back what survived; the other covers the
 * count itself, with nothing owed and with two owed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/shell/player/PaidGames.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace {

constexpr std::string_view TenMillion = zelto::ShippedProducts::TenMillion16.productId;

} // namespace

// A kill at any write of the spend leaves the bought game owed, or spent with the run it began: never spent on none.
TEST(PaidGames, AKillLeavesTheGameOwedOrSpentWithWhatItBegan) {
    for (int strike = 1; strike <= 3; ++strike) {
        SCOPED_TRACE(strike);
        EarlierRun([strike] {
            UserProperty::PaidGames16_10M.Set(1);
            UserProperty::Save();
            UserSaveData::Ins()->Save();
            // The setup's own writes must be on disk before the hook is set, or they would be
            // counted as strikes.
            platform::DiskWriter::Drain();
            platform::DiskWriter::beforeJob = [strike, jobs = 0]() mutable {
                // Ends the process on the spot, without destructors or exit handlers, so writes
                // still pending are lost as in a kill.
                if (++jobs == strike) _exit(0);
            };
            EXPECT_TRUE(PaidGames::SpendOn(TenMillion, [] {
                UserSaveData::Ins()->tablesInPlay.emplace_back("p10Mil");
                UserSaveData::Ins()->Save();
            }));
        });
        const int owed = PaidGames::Owed(TenMillion);
        const bool begun = !UserSaveData::Ins()->tablesInPlay.empty();
        // Either outcome is allowed, but the two records must agree: a begun run with its game
        // spent, or no run with the game still owed.
        EXPECT_EQ(owed, begun ? 0 : 1) << (begun ? "begun" : "not begun");
        // The next strike must start from empty storage, not from what this one left.
        zelto::LocalData::DeleteAll();
    }
}

TEST(PaidGames, NothingOwedBeginsNothing) {
    UserProperty::PaidGames16_10M.Set(0);
    bool begun = false;
    EXPECT_FALSE(PaidGames::SpendOn(TenMillion, [&] { begun = true; }));
    EXPECT_FALSE(begun);
    UserProperty::PaidGames16_10M.Set(2);
    EXPECT_TRUE(PaidGames::SpendOn(TenMillion, [&] { begun = true; }));
    EXPECT_TRUE(begun);
    EXPECT_EQ(PaidGames::Owed(TenMillion), 1);
}
