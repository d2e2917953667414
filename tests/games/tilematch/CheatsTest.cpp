// The developer's panel of the triple mode: full lives, every daily puzzle of the month, and the reset.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "games/tilematch/cheats/GameCheat.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "tests/support/Harness.h"

namespace Match3::Cheat {
namespace {

TEST(TileMatchCheats, FullLivesTheMonthsPuzzlesAndTheResetChangeOnlyWhatTheyName) {
    const Ref<Node> node = Build("{}");
    GameCheat& cheat = *node->Add<GameCheat>();
    const Ref<Match3SaveData> save = Match3SaveData::Ins();

    // Full is five lives, not the store's bound.
    Life::SetValue(1);
    cheat.CheatFullLifeClick();
    EXPECT_EQ(Life::Value(), Life::Currency()->GrowMaxValue());
    EXPECT_EQ(Life::Value(), 5);

    cheat.CheatDailyPuzzle();
    EXPECT_GE(save->DPGetDaysCompleted(Calendar::Today()), 28);

    Coin::SetValue(900);
    save->star = 40;
    save->nextLevelChest = 77;
    UserProperty::IsRating.Set(1);
    UserProperty::LevelRating.Set(3);
    UserProperty::Match3Level.Set(9);
    cheat.CheatReset();
    EXPECT_EQ(Coin::Value(), 0);
    EXPECT_EQ(Life::Value(), 0);
    EXPECT_EQ(save->star, 0);
    EXPECT_EQ(save->nextLevelChest, Match3GameConfig::Ins()->levelChestStamp);
    EXPECT_EQ(save->DPGetDaysCompleted(Calendar::Today()), 0);
    EXPECT_EQ(UserProperty::IsRating(), 0);
    EXPECT_EQ(UserProperty::LevelRating(), 10);
    // The level is not the reset's.
    EXPECT_EQ(UserProperty::Match3Level(), 9);
}

} // namespace
} // namespace Match3::Cheat
