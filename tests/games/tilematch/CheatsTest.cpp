// The developer's panels: the triple mode's full lives, every daily puzzle of the month, the reset and a currency
// button with its dependents; the pair's level field and reset, and its small buttons.
#include <fmt/format.h>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/tilematch/cheats/GameCheat.h"
#include "games/tilematch/cheats/PairCheat.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"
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
    save->MPCur = save->MPFreeCur = save->MPPremiumCur = 3;
    save->nextLevelChest = 77;
    UserProperty::IsRating.Set(1);
    UserProperty::LevelRating.Set(3);
    UserProperty::Match3Level.Set(9);
    cheat.CheatReset();
    EXPECT_EQ(Coin::Value(), 0);
    EXPECT_EQ(Life::Value(), 0);
    EXPECT_EQ(save->star, 0);
    EXPECT_EQ(save->MPCur + save->MPFreeCur + save->MPPremiumCur, 0);
    EXPECT_EQ(save->nextLevelChest, Match3GameConfig::Ins()->levelChestStamp);
    EXPECT_EQ(save->DPGetDaysCompleted(Calendar::Today()), 0);
    EXPECT_EQ(UserProperty::IsRating(), 0);
    EXPECT_EQ(UserProperty::LevelRating(), 10);
    // The level is not the reset's.
    EXPECT_EQ(UserProperty::Match3Level(), 9);
}

TEST(TileMatchCheats, ACurrencyButtonMovesItsDependentsByTheSameAmountPlusTheirDifference) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Field, use: kit/text-field}
  - name: Add
    Match3.Cheat.UICheatCurrencyButtonExt: {currencyId: 1002, value: 5, inputField: "@Field",
                                            userCurrencyDepends: [1006, 0], differenceValue: 1}
  - name: Set
    Match3.Cheat.UICheatCurrencyButtonExt: {currencyId: 1002, value: 5, isOverride: true, inputField: "@Field",
                                            userCurrencyDepends: [1006]}
)");
    const Ref<TextField> field = root->FindChild("Field")->Get<TextField>();
    const Ref<UICheatCurrencyButtonExt> add = root->FindChild("Add")->Get<UICheatCurrencyButtonExt>();
    const Ref<UICheatCurrencyButtonExt> set = root->FindChild("Set")->Get<UICheatCurrencyButtonExt>();
    struct Case {
        Ref<UICheatCurrencyButtonExt> button;
        const char* typed;
        int coins;
        int hints;
    };
    Coin::SetValue(10);
    Hint::SetValue(1);
    // An empty field takes the button's value; a typed number loses its blanks; words change nothing.
    for (const Case& c : {Case{add, "", 15, 7}, Case{add, " 1 2", 27, 20}, Case{set, "40", 40, 40},
                          Case{set, "forty", 40, 40}, Case{add, "-7", 33, 34}}) {
        field->SetText(c.typed);
        c.button->SetValue();
        EXPECT_EQ(Coin::Value(), c.coins) << c.typed;
        EXPECT_EQ(Hint::Value(), c.hints) << c.typed;
    }
}

// A stat button moves its dependent stats with it; text that is no whole number moves neither, nor the dependents by
// the last good number.
TEST(TileMatchCheats, AStatButtonMovesItsDependentsOnlyForAWholeNumber) {
    const Ref<Node> root = Build(fmt::format(R"(
children:
  - {{name: Field, use: kit/text-field}}
  - name: Add
    Match3.Cheat.UICheatPropertyButtonExt: {{userStatId: {}, value: 2, inputField: "@Field",
                                            userStatDepends: [{}], differenceValue: 1}}
)",
                                             UserProperty::Match3Level.id, UserProperty::MatchLevel.id));
    const Ref<TextField> field = root->FindChild("Field")->Get<TextField>();
    UICheatPropertyButtonExt& add = *root->FindChild("Add")->Get<UICheatPropertyButtonExt>();
    UserProperty::Match3Level.Set(10);
    UserProperty::MatchLevel.Set(20);
    struct Case {
        const char* typed;
        bool taken;
        int level;
        int pairLevel;
    };
    for (const Case& c :
         {Case{"", true, 12, 23}, Case{"4", true, 16, 28}, Case{"4x", false, 16, 28}, Case{"four", false, 16, 28}}) {
        field->SetText(c.typed);
        EXPECT_EQ(add.SetValue(), c.taken) << c.typed;
        EXPECT_EQ(UserProperty::Match3Level(), c.level) << c.typed;
        EXPECT_EQ(UserProperty::MatchLevel(), c.pairLevel) << c.typed;
    }
}

// From normal play the first press freezes time and the second lets it go at the control's own scale.
TEST(TileMatchCheats, TheTimeControlFreezesTimeAndLetsItGoAtItsScale) {
    ASSERT_TRUE(zelto::GlobalConfig::Ins()->CheatEnabled());
    const Ref<Node> node = Build("{Button: {}, Match3.Cheat.UITimeScaleCheatButton: {timeScale: 0.5}}");
    ASSERT_TRUE(node->IsActiveSelf());
    const Ref<Button> button = node->Get<Button>();
    Time::SetScale(1);
    button->onClick();
    EXPECT_EQ(Time::Scale(), 0);
    button->onClick();
    EXPECT_EQ(Time::Scale(), 0.5f);
    button->onClick();
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
}

} // namespace
} // namespace Match3::Cheat

namespace Ziriz2::Cheat {
namespace {

// The pair's panel: the level field sets the level only when it holds a whole number, and the reset clears the
// stocks and the pair's saved counters, not the level.
TEST(PairCheats, TheLevelFieldTakesOnlyAWholeNumberAndTheResetKeepsTheLevel) {
    const Ref<Node> node = Build(R"(
children:
  - {name: Screens, Canvas: {}, children: [{name: LevelField, use: kit/text-field}]}
)");
    CheatTriple& cheat = *node->Add<CheatTriple>();
    cheat.levelInput = node->FindChild("Screens/LevelField")->Get<TextField>();
    UserProperty::MatchLevel.Set(3);
    struct Case {
        const char* text;
        int level;
    };
    for (const Case c : {Case{"12", 12}, Case{" 40 ", 40}, Case{"4O", 40}, Case{"", 40}, Case{"1 200", 40}}) {
        SCOPED_TRACE(c.text);
        cheat.levelInput->SetText(c.text);
        cheat.CheatSetLevelClick();
        EXPECT_EQ(UserProperty::MatchLevel(), c.level);
    }

    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    Hint::SetValue(4);
    Coin::SetValue(900);
    save->star = 40;
    save->MPCur = save->MPFreeCur = save->MPPremiumCur = 3;
    save->nextLevelChest = 77;
    UserProperty::LevelRating.Set(3);
    cheat.CheatReset();
    EXPECT_EQ(Hint::Value(), 0);
    EXPECT_EQ(Coin::Value(), 0);
    EXPECT_EQ(save->star, 0);
    EXPECT_EQ(save->MPCur + save->MPFreeCur + save->MPPremiumCur, 0);
    EXPECT_EQ(save->nextLevelChest, MatchGameConfig::Ins()->levelChestStamp);
    EXPECT_EQ(UserProperty::LevelRating(), 10);
    EXPECT_EQ(UserProperty::MatchLevel(), 40);
    node->Destroy();
}

// The panel's chest is the pair mode's own, paying Cash as it opens.
TEST(PairCheats, TheChestButtonOpensThePairsChestWhichPaysCash) {
    const Ref<Node> node = Build("name: Panel");
    CheatTriple& cheat = *node->Add<CheatTriple>();
    Cash::SetValue(0);
    cheat.CheatChestClick();
    RunSeconds(1);
    EXPECT_TRUE(World::Find<Ziriz2::ChestPopup>());
    EXPECT_FALSE(World::Find<Match3::ChestPopup>());
    EXPECT_GT(Cash::Value(), 0);
    Popups::HideAll(Pace::Instant);
    RunSeconds(1);
    node->Destroy();
}

// The garden's small buttons under its own names: the key opens and closes the garden's panel, the stocks button
// its container, the clock button stops time and lets it go, the stat button sets the garden's level and the
// boosters' button moves the freeze with the hint.
TEST(PairCheats, TheSmallButtonsActOnTheGardensPanelAndStocks) {
    ASSERT_TRUE(zelto::GlobalConfig::Ins()->CheatEnabled());
    const Ref<Node> root = Build(R"(
children:
  - {name: Cheats, Ziriz2.Cheat.GameCheat: {container: "@Panel"}, children: [{name: Panel}]}
  - {name: Open, Button: {}, Ziriz2.Cheat.UIGameCheatButton: {}}
  - {name: Stocks, Button: {}, Ziriz2.Cheat.UICheatButton: {cheatContainer: "@More"}}
  - {name: More, active: false}
  - {name: Stop, Button: {}, Ziriz2.UITimeScaleCheatButton: {timeScale: 1}}
  - {name: Field, use: kit/text-field}
  - {name: Level, Button: {},
     Ziriz2.Cheat.UICheatPropertyButton: {userStatId: 1457924550, value: 1, isOverride: true, inputField: "@Field"}}
  - {name: Boosters, Button: {},
     Ziriz2.Cheat.UICheatCurrencyButtonExt: {currencyId: 1006, value: 5, userCurrencyDepends: [1005], button: "@"}}
)");
    RunFrames(2);
    const auto click = [&root](const char* name) { root->FindChild(name)->Get<Button>()->onClick(); };
    const Ref<Node> panel = root->FindChild("Cheats/Panel");
    EXPECT_FALSE(panel->IsActiveSelf());
    click("Open");
    EXPECT_TRUE(panel->IsActiveSelf());
    click("Open");
    EXPECT_FALSE(panel->IsActiveSelf());

    click("Stocks");
    EXPECT_TRUE(root->FindChild("More")->IsActiveSelf());

    Time::SetScale(1);
    click("Stop");
    EXPECT_EQ(Time::Scale(), 0);
    click("Stop");
    EXPECT_EQ(Time::Scale(), 1);

    root->FindChild("Field")->Get<TextField>()->SetText("17");
    click("Level");
    EXPECT_EQ(UserProperty::MatchLevel(), 17);
    // What is no whole number changes nothing, trailing junk included.
    for (const char* junk : {"abc", "12x"}) {
        root->FindChild("Field")->Get<TextField>()->SetText(junk);
        click("Level");
        EXPECT_EQ(UserProperty::MatchLevel(), 17) << junk;
    }

    Hint::SetValue(1);
    Freeze::SetValue(2);
    click("Boosters");
    EXPECT_EQ(Hint::Value(), 6);
    EXPECT_EQ(Freeze::Value(), 7);
    root->Destroy();
}

// The board score field counts its levels afresh from a gem level of 0, saved, past the top into the board level.
TEST(PairCheats, TheScoreFieldCountsItsLevelsFromAGemLevelOfNothing) {
    const Ref<Node> node = Build(R"(
children:
  - {name: Screens, Canvas: {}, children: [{name: ScoreField, use: kit/text-field}]}
)");
    CheatTriple& cheat = *node->Add<CheatTriple>();
    cheat.leaderboardScoreInput = node->FindChild("Screens/ScoreField")->Get<TextField>();
    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    UserProperty::curLeaderboardLevel.Set(0);
    struct Case {
        const char* text;
        int gems, board;
    };
    for (const Case c : {Case{"25", 25, 0}, Case{"310", 310, 310}, Case{"ten", 310, 310}}) {
        SCOPED_TRACE(c.text);
        save->CurGemsLevel = 120;
        if (std::string_view(c.text) == "ten") save->CurGemsLevel = 310;
        cheat.leaderboardScoreInput->SetText(c.text);
        cheat.SubmitLeaderboardScore();
        EXPECT_EQ(save->CurGemsLevel, c.gems);
        EXPECT_EQ(UserProperty::curLeaderboardLevel(), c.board);
        EXPECT_FALSE(save->dirty);
    }
}

} // namespace
} // namespace Ziriz2::Cheat
