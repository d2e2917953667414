/*
 * Checks what surrounds the board: view phases, level numbering, the streak ladder's rules and
 * saved run, the store products, the cheats, and the ladder as it is laid out in the loaded scene.
 * The first tests call the rules directly with small tables, while the scene tests load WaterSort,
 * add the services and the mode controller, send the menu event and then run time forward before
 * measuring nodes. The user level, the streak session, its save data and the remote values are
 * shared between tests, so a test sets the ones it depends on before it reads them. In ladder
 * tests StartMode comes before the climbed count is set or the prizes are read, since both belong
 * to the chosen tier's run.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/streak/StreakRungList.h"
#include "app/shell/items/Booster.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Navigation.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/watersort/cheats/CheatManager.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/screens/BaseViewExt.h"
#include "games/watersort/screens/ScreenWidgets.h"
#include "games/watersort/screens/ShopIAPHandle.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/streak/StreakViewController.h"
#include "games/watersort/streak/WaterSortStreakPopup.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"
#include "tests/support/LadderLayout.h"

namespace CoreKavo {
namespace {

using Feature::Streak::StreakGameSession;
using namespace WaterSortProperty;

// Counts the phases it is told of.
class PhaseView : public BaseViewExt {
public:
    // Kept in the order of arrival, so the test can check the sequence as well as the calls.
    std::vector<std::string> phases;

protected:
    void OnShow() override {
        // The base class does its own work on show first; the phase is recorded after it returns.
        BaseViewExt::OnShow();
        phases.emplace_back("show");
    }
    void OnShowDone() override { phases.emplace_back("shown"); }
    void OnWillHide() override { phases.emplace_back("hiding"); }
    void OnHide() override { phases.emplace_back("hidden"); }
};

TEST(WaterSortViews, EachViewPhaseReachesItsHandler) {
    const Ref<View> view = Build(R"(
name: Lobby
View: {category: Test, name: Lobby}
)")
                               ->Get<View>();
    ASSERT_TRUE(view);
    // The handler joins a view that is already built, so this also checks that a component added
    // late still hears the phases.
    const Ref<PhaseView> phases = view->GetNode().Add<PhaseView>();
    // The four events are fired by hand, so neither navigation nor a show animation takes part.
    view->onShowStart();
    view->onShowFinish();
    view->onHideStart();
    view->onHideFinish();
    EXPECT_EQ(phases->phases, (std::vector<std::string>{"show", "shown", "hiding", "hidden"}));
}

TEST(WaterSortLevels, LabelsAndAnalyticsCountFromTheTutorialGroup) {
    // With a group of three, levels 1 to 3 share main number 1 and differ only in the in-game
    // label. After that the number is the level less 3 plus 1, so 4 gives 2 and 1002 gives 1000,
    // which the labels write with a thousands comma and analytics gets as a plain number.
    const LevelCounts counts{.levelTutGroup = 3, .loopLvFrom = 50, .loopLvTo = 100, .totalLevels = 100};
    // Level, in-game label, main label, analytics number.
    const std::vector<std::tuple<int, std::string, std::string, int>> cases = {
        {1, "1.1", "1", 1}, {2, "1.2", "1", 1}, {3, "1.3", "1", 1}, {4, "2", "2", 2}, {1002, "1,000", "1,000", 1000}};
    for (const auto& [level, ingame, main, reported] : cases) {
        EXPECT_EQ(ConvertToLevelString(level, counts), ingame) << level;
        EXPECT_EQ(MainLevelString(level, counts), main) << level;
        EXPECT_EQ(ConvertToLevelInt(level, counts), reported) << level;
    }
}

TEST(WaterSortLevels, PlayGoesRoundTheLoopPastItsEnd) {
    const LevelCounts counts{.levelTutGroup = 3, .loopLvFrom = 50, .loopLvTo = 100, .totalLevels = 100};
    // The loop from 50 to 100 has 51 levels. Level 101 goes back to 50, 151 is fifty further on
    // and reaches 100, and 152 starts again at 50.
    const std::vector<std::pair<int, int>> cases = {{7, 7}, {100, 100}, {101, 50}, {151, 100}, {152, 50}};
    for (const auto& [level, played] : cases) EXPECT_EQ(GetLevelLoop(level, counts), played) << level;
    // A loop of no levels stays on its end rather than dividing by nothing.
    EXPECT_EQ(GetLevelLoop(120, {.loopLvFrom = 101, .loopLvTo = 100}), 100);
}

TEST(WaterSortLevels, StepsStayWithinTheShippedLevels) {
    // Taken from the shipped counts, so the upper bound follows when levels are added.
    const int total = Counts().totalLevels;
    SetUserLevel(total);
    SetNextLevel();
    EXPECT_EQ(UserLevel(), total);
    SetUserLevel(1);
    SetPreviousLevel();
    EXPECT_EQ(UserLevel(), 1);
    SetNextLevel();
    EXPECT_EQ(UserLevel(), 2);
}

// One number stocks all three boosters and three numbers stock them in turn, with spaces around
// them ignored. Two or four numbers, a gap, a letter or a fraction gives no value at all rather
// than a partly filled stock.
TEST(WaterSortLadder, TheBoosterStringGivesOneStockForAllOrOneEach) {
    using Stock = std::optional<std::array<int, 3>>;
    const std::vector<std::pair<std::string, Stock>> cases = {
        {"3", std::array{3, 3, 3}}, {"1, 2,5", std::array{1, 2, 5}}, {" 4 ", std::array{4, 4, 4}},
        {"1,2", std::nullopt},      {"1,2,3,4", std::nullopt},       {"", std::nullopt},
        {"a", std::nullopt},        {"1,,3", std::nullopt},          {"2.5", std::nullopt}};
    for (const auto& [text, stock] : cases) EXPECT_EQ(StreakRules::ParseBoosterValues(text), stock) << text;
}

TEST(WaterSortLadder, ShippedTiersGiveEveryBoosterAStock) {
    for (int tier = 0; tier < 4; ++tier) {
        const auto* data = Feature::Streak::StreakConfig::Ins()->GetTier(GameModeEnum::WaterSort, tier);
        ASSERT_NE(data, nullptr) << tier;
        // This asks only whether the string could be read, not what it gives, so the stock can be
        // retuned without touching the test.
        EXPECT_TRUE(StreakRules::ParseBoosterValues(data->boosterValueString)) << tier;
    }
}

// The climbed count is the one before the win, so the rule compares the next rung with the list:
// with 3 in the list, the interstitial is due when climbed is 2.
TEST(WaterSortLadder, InterstitialsFollowTheFreeAndAdTiersOnly) {
    const std::vector<int> free = Feature::Streak::ParseRungList("3 6 9");
    const std::vector<int> rewarded = Feature::Streak::ParseRungList("4 8 10 12");
    std::vector<int> freeWins, rewardedWins, boughtWins;
    for (int climbed = 0; climbed < 15; ++climbed) {
        if (StreakRules::ShowAdsAfterWin(0, climbed, free, rewarded)) freeWins.push_back(climbed + 1);
        if (StreakRules::ShowAdsAfterWin(1, climbed, free, rewarded)) rewardedWins.push_back(climbed + 1);
        // Mode 2 and the value for no mode, -1, add to the same list, which must stay empty for
        // both.
        if (StreakRules::ShowAdsAfterWin(2, climbed, free, rewarded)) boughtWins.push_back(climbed + 1);
        if (StreakRules::ShowAdsAfterWin(-1, climbed, free, rewarded)) boughtWins.push_back(climbed + 1);
    }
    EXPECT_EQ(freeWins, (std::vector{3, 6, 9}));
    EXPECT_EQ(rewardedWins, (std::vector{4, 8, 10, 12}));
    EXPECT_TRUE(boughtWins.empty());
    // A malformed remote list keeps its good parts.
    EXPECT_TRUE(StreakRules::ShowAdsAfterWin(0, 1, Feature::Streak::ParseRungList("2  x 5"), {}));
    // The 5 stands after the unreadable part, so this shows that reading goes on past it instead
    // of stopping there.
    EXPECT_TRUE(StreakRules::ShowAdsAfterWin(0, 4, Feature::Streak::ParseRungList("2  x 5"), {}));
}

// Each ladder's rung list is read when first needed and kept for the visit: a remote value that changes meanwhile
// waits for the mode's scene to load again.
TEST(WaterSortLadder, TheInterstitialRungsAreReadOnceAndKeptUntilTheSceneLoadsAgain) {
    // The lists outlive a test, so one read earlier would otherwise hide the values fetched below.
    StreakManager::ForgetAdSteps();
    FetchRemoteValues({{"minigame_interstitial_ads_streak_1", "2"}, {"minigame_interstitial_ads_streak_2", "3"}});
    // Sets the session's mode and climbed count and then asks, as the check takes no arguments and
    // reads both from there.
    const auto dueAfter = [](int mode, int climbed) {
        StreakGameSession::selectedMode = mode;
        StreakGameSession::currentStreak = climbed;
        return StreakManager::CheckShowAds();
    };
    EXPECT_TRUE(dueAfter(0, 1)) << "the free ladder's second win";
    FetchRemoteValues({{"minigame_interstitial_ads_streak_1", "5"}, {"minigame_interstitial_ads_streak_2", "5"}});
    EXPECT_TRUE(dueAfter(0, 1)) << "kept";
    // The fifth win is due only under the new value, which the kept list doesn't have yet.
    EXPECT_FALSE(dueAfter(0, 4));
    EXPECT_TRUE(dueAfter(1, 4)) << "the rewarded ladder's list was first needed after the change";
    EXPECT_FALSE(dueAfter(2, 4));
    StreakManager::ForgetAdSteps();
    // With the lists forgotten, the free ladder reads 5: its fifth win is now due and its second
    // no longer is.
    EXPECT_TRUE(dueAfter(0, 4));
    EXPECT_FALSE(dueAfter(0, 1));
    // The fetched values go before the lists are forgotten again, so the next reader can't pick up
    // this test's rungs.
    FetchRemoteValues({});
    StreakManager::ForgetAdSteps();
    StreakGameSession::ResetAll();
}

TEST(WaterSortLadder, AStartAndAnEndClearBothPendingFlags) {
    const Ref<WaterSortStreakSaveData> save = WaterSortStreakSaveData::Ins();
    // Both flags are raised beforehand, so finding them down shows that StartMode cleared them and
    // not that they were never set.
    save->CachedCompleteStreak = save->CachedResetStreak = true;
    StreakManager::StartMode(2);
    EXPECT_EQ(save->SelectedMode, 2);
    EXPECT_FALSE(save->CachedCompleteStreak);
    EXPECT_FALSE(save->CachedResetStreak);
    // The bought tier's single number stocks all three boosters.
    for (const BoosterType type : {BoosterType::Undo, BoosterType::Shuffle, BoosterType::Tube}) {
        const Ref<Booster> booster = Booster::GetBooster(type);
        ASSERT_TRUE(booster);
        EXPECT_EQ(booster->Amount(), 3);
    }
    // Raised again because StartMode has just cleared them; otherwise the checks after the reset
    // would prove nothing.
    save->CachedCompleteStreak = save->CachedResetStreak = true;
    StreakManager::ResetStreak();
    EXPECT_EQ(save->SelectedMode, -1);
    EXPECT_FALSE(save->CachedCompleteStreak);
    EXPECT_FALSE(save->CachedResetStreak);
    // The run is held both in the save and in the session, and the reset has to end it in both.
    EXPECT_EQ(StreakGameSession::selectedMode, StreakGameSession::NoChallenge);
}

TEST(WaterSortLadder, ARungIsTakenOnceAndNeverPastTheTop) {
    StreakManager::StartMode(0);
    // Stands for a win whose rung is still to be taken. Taking it must lower the flag, or the same
    // win could be counted again.
    WaterSortStreakSaveData::Ins()->SetCachedCompleteStreak(true);
    StreakManager::CompleteCurrentTier();
    EXPECT_EQ(StreakGameSession::currentStreak, 1);
    EXPECT_EQ(WaterSortStreakSaveData::Ins()->CurrentStreak, 1);
    EXPECT_FALSE(WaterSortStreakSaveData::Ins()->CachedCompleteStreak);
    const int rungs =
        static_cast<int>(Feature::Streak::StreakConfig::Ins()->GetPrizes(GameModeEnum::WaterSort, 0).size());
    // Together with the call above this makes rungs + 4 attempts, yet the count stops at rungs +
    // 1, one past the number of prizes.
    for (int i = 0; i < rungs + 3; ++i) StreakManager::CompleteCurrentTier();
    EXPECT_EQ(StreakGameSession::currentStreak, rungs + 1);
}

TEST(WaterSortLadder, ThePayoutAndTheRunsEndAreSavedAsOne) {
    StreakManager::StartMode(0);
    StreakManager::CompleteCurrentTier();
    // Other tests may have changed the balance, so only the difference is checked.
    const double before = Cash::Value();
    StreakManager::PayAndEndRun(1000, "claim_streak");
    EXPECT_DOUBLE_EQ(Cash::Value(), before + 1000);
    // Reads the stored form instead of the live save object, so the end of the run must really
    // have been written along with the payout.
    const Value stored = zelto::LocalData::Stored<WaterSortStreakSaveData>();
    EXPECT_EQ(stored["SelectedMode"].AsInt(), -1);
    EXPECT_EQ(stored["CurrentStreak"].AsInt(), 0);
}

TEST(WaterSortStore, TheTwoLadderProductsStartTheBoughtTiers) {
    EXPECT_EQ(ShopIAPHandle::LadderOf("com.zeltos.tarnowvale.16_10m"), 2);
    EXPECT_EQ(ShopIAPHandle::LadderOf("com.zeltos.tarnowvale.24_10m"), 3);
    // A product that starts no ladder gives -1, which callers must tell apart from tier 0.
    EXPECT_EQ(ShopIAPHandle::LadderOf("com.zeltos.tarnowvale.noads"), -1);
}

TEST(WaterSortCheats, TheInputAddsThreeAndTheLevelIsSet) {
    using namespace Cheat;
    // The typed number has three added, giving 13 for 10. Text that isn't a number counts as 0, so
    // "ten" gives 3 and is not refused.
    EXPECT_EQ(ButtonCheatWithInput::InputValue(CheatValueType::Int, "10").intValue, 13);
    EXPECT_EQ(ButtonCheatWithInput::InputValue(CheatValueType::Int, "ten").intValue, 3);
    EXPECT_TRUE(CheatValue::Parse(CheatValueType::Bool, "On").boolValue);
    EXPECT_FALSE(CheatValue::Parse(CheatValueType::Bool, "yes").boolValue);
    EXPECT_DOUBLE_EQ(CheatValue::Parse(CheatValueType::Double, "2.5").GetAsDouble(), 2.5);
    EXPECT_TRUE(CheatValue::Parse(CheatValueType::Double, "2.5").IsDouble());
    EXPECT_FALSE(CheatValue::Parse(CheatValueType::Double, "2.5").IsFloat());
    // The checks that follow apply real cheats, so the test stops here if cheats are turned off.
    ASSERT_TRUE(CheatEnabled());
    EXPECT_TRUE(ApplyCheat(KeyCheat::Level, ButtonCheatWithInput::InputValue(CheatValueType::Int, "10")));
    EXPECT_EQ(UserLevel(), 13);
    // A key without an effect is only logged.
    EXPECT_FALSE(ApplyCheat(KeyCheat::Rating, {}));
    EXPECT_EQ(KeyName(KeyCheat::Rating), "Rating");
    EXPECT_EQ(KeyName(KeyCheat::BoosterTube), "BoosterTube");
    // The level is set as typed, past the last level too, where play goes round the loop.
    EXPECT_TRUE(ApplyCheat(KeyCheat::Level, ButtonCheatWithInput::InputValue(CheatValueType::Int, "497")));
    EXPECT_EQ(UserLevel(), 500);
    // The level is shared with the other tests, so it is brought back from 500.
    SetUserLevel(13);
    // The value as its own type.
    EXPECT_EQ(CheatValue::Parse(CheatValueType::String, "abc").Text(), "abc");
    EXPECT_EQ(CheatValue::Parse(CheatValueType::Int, "12").Text(), "12");
    EXPECT_EQ(std::get<bool>(CheatValue::Parse(CheatValueType::Bool, "true").GetValue()), true);
    // The last entry is a number outside the enum, which must fall back to the general prompt.
    const std::vector<std::pair<CheatValueType, std::string>> asks = {
        {CheatValueType::Int, "Enter int value"},       {CheatValueType::Float, "Enter float value"},
        {CheatValueType::Double, "Enter double value"}, {CheatValueType::Bool, "true / false"},
        {CheatValueType::String, "Enter text"},         {static_cast<CheatValueType>(9), "Value"}};
    for (const auto& [type, text] : asks) EXPECT_EQ(ButtonCheatWithInput::Placeholder(type), text);
}

TEST(WaterSortCheats, TheInputButtonAppliesItsTypedLevelOnlyBesideTheCheatManager) {
    using namespace Cheat;
    const Ref<Node> root = Build(R"(
children:
  - {name: Input, use: kit/text-field}
  - {name: Set, Button: {}, CoreKavo.Cheat.ButtonCheatWithInput: {data: {key: Level}, inputValue: "@Input",
                                                                   txtLabel: "@Set/Text", defaultValue: "7"},
     children: [{name: Text, use: kit/text}]}
)");
    const Ref<TextField> input = root->FindChild("Input")->Get<TextField>();
    const Ref<Button> set = root->FindChild("Set")->Get<Button>();
    // The default value is put into the field when the button is built, and the label takes the
    // name of the key, before anything is clicked.
    EXPECT_EQ(input->Text(), "7");
    EXPECT_EQ(root->FindDescendant("Text")->Get<Label>()->Text(), "Level");
    // Level 2 is neither 10, which the default 7 would give after the added three, nor the 13
    // expected later, so any cheat that gets through shows.
    SetUserLevel(2);
    set->onClick();
    EXPECT_EQ(UserLevel(), 2) << "no cheat manager, no cheat";
    const Ref<Node> manager = Build("CoreKavo.Cheat.CheatManager: {}");
    input->SetText("10");
    set->onClick();
    EXPECT_EQ(UserLevel(), 13);
    // The manager is what lets the button work, so it is removed before the level is put back and
    // doesn't stay for later tests.
    manager->Destroy();
    SetUserLevel(1);
}

// The label is read back only when the sprite prefix and a plain whole number are both there. A
// grouped amount such as $1,000 reads as 0, so a count that begins from it begins at nothing and
// not at 1000.
TEST(WaterSortLadder, TheMoneyLabelCountsFromWhatItReadsAndAGroupedAmountReadsAsNothing) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"<sprite name=money> $0", 0},     {"<sprite name=money> $999", 999},
        {"<sprite name=money> $1,000", 0}, {"", 0},
        {"<sprite name=money> $12x", 0},   {"$999", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(WaterSortStreakPopup::ReadBack(text), value) << text;
}

// Over the mode's main screen, on each tier's ladder at its first showing and at three shapes of screen: the panel
// ends where its rungs do, and the money and boosters above it stand clear of the screen's own bar and its title.
TEST(WaterSortLadder, ThePanelFitsItsRungsAndItsBarClearsTheMainScreensBarAndTitle) {
    Finish(Scenes::Load("WaterSort"));
    Instantiate("app/shell/services");
    Build("GameModeController: {mode: WaterSort}");
    // The services and the controller get two frames before the menu event is sent.
    RunFrames(2);
    GameEventBus::Send("GoToWSMainMenu");
    RunSeconds(8);
    const Ref<Node> mainBar = World::FindNode("MainView/TopBar");
    const Ref<Node> logo = World::FindNode("MainView/Title/Logo");
    // Both nodes are handed to the measuring below, so the test stops if the scene doesn't have
    // them.
    ASSERT_TRUE(mainBar && logo);
    // The ordinary 9:16 shape, a taller one that adds height, and a wider 3:4 one that has the
    // least height for its width.
    const std::pair<int, int> windows[] = {{540, 960}, {540, 1170}, {720, 960}};
    for (const auto& [width, height] : windows) {
        Screen::FitToWindow(width, height);
        for (const int tier : {0, 1, 2, 3}) {
            StreakManager::StartMode(tier);
            // The prizes are those of the tier just started, so they can be counted only after
            // StartMode.
            const auto rungs = static_cast<int>(StreakGameSession::Prizes().size());
            const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::Show({});
            // Show returns the shared popup type; the cast confirms that this mode's own ladder
            // opened, and also stops the test if none did.
            ASSERT_TRUE(dynamic_cast<WaterSortStreakPopup*>(popup.Get()));
            RunSeconds(4);
            const std::string where = fmt::format("tier {} at {}x{}", tier, width, height);
            const tests::LadderLayout look = tests::MeasureLadder(popup->GetNode(), {mainBar.Get(), logo.Get()},
                                                                  {"Reached", "Boosters"}, "IntroRows");
            tests::ExpectFitted(look, rungs, where);
            // Held under the top, the bar must still leave the tallest ladder's title in sight.
            const Rect plate = Canvas::ScreenRect(*popup->GetNode().FindDescendant("Frame/Plate"));
            for (const std::string_view part : {"Reached", "Boosters/Undo"}) {
                EXPECT_FALSE(Canvas::ScreenRect(*popup->GetNode().FindDescendant(part)).Overlaps(plate))
                    << part << " over the ladder's title, " << where;
            }
            // Hidden and given a second to leave, so the next tier is measured without the last
            // ladder beside it.
            popup->Hide();
            RunSeconds(1);
        }
    }
    // The window shape outlives the test, so the ordinary one is put back.
    Screen::FitToWindow(540, 960);
}

// A given-up ladder level: the ladder walks down over the level's screen, whose own row of the rung at stake stands
// where the ladder's money and boosters do, under the top of the screen.
TEST(WaterSortLadder, AGivenUpLevelsLadderBarClearsTheLevelsBarAndRung) {
    // The shell names the mode that shared events resolve by.
    Navigation::currentMode = [] { return std::string("WaterSort"); };
    Finish(Scenes::Load("WaterSort"));
    Instantiate("app/shell/services");
    Build("GameModeController: {mode: WaterSort}");
    RunFrames(2);
    GameEventBus::Send("GoToWSMainMenu");
    RunSeconds(8);
    // Two levels past the teaching group, so the level played is an ordinary one.
    SetUserLevel(Counts().levelTutGroup + 2);
    // The run is started before Play, which is why the level opens with a rung at stake.
    StreakManager::StartMode(0);
    WaterSortPhase::OnPlayButtonClick();
    RunSeconds(8);
    const Ref<Node> levelBar = World::FindNode("IngameView/TopBar");
    const Ref<Node> rung = World::FindNode("IngameView/MoneyRow");
    ASSERT_TRUE(levelBar && rung);
    // A row that is switched off couldn't collide with the ladder, and the measurement below would
    // pass without testing it.
    ASSERT_TRUE(rung->IsActive()) << "the level shows the rung at stake";
    FailedLevelPopup::GiveUp();
    RunSeconds(3);
    // Giving up opens the ladder by itself, so the popup is looked up in the world instead of
    // being returned by a call.
    const Ref<WaterSortStreakPopup> popup = World::Find<WaterSortStreakPopup>();
    ASSERT_TRUE(popup);
    const tests::LadderLayout look =
        tests::MeasureLadder(popup->GetNode(), {levelBar.Get(), rung.Get()}, {"Reached", "Boosters"});
    EXPECT_EQ(look.barCovers, "");
}

// In the mode's scene a won rung climbs from the level's tier into its row of the ladder: it shows the row's money all
// the way, is drawn over the ladder's panel, and lands on the row at the row's own size, though the tier's canvas draws
// through the scene's camera, before the ladder, and the ladder's through none. The top rung climbs wherever the
// ladder is shown.
TEST(WaterSortLadder, AWonRungClimbsIntoItsRowOfTheLadder) {
    Finish(Scenes::Load("WaterSort"));
    Instantiate("app/shell/services");
    Build("GameModeController: {mode: WaterSort}");
    RunFrames(2);
    const Ref<Node> tier = World::FindNode("StreakView/Row");
    ASSERT_TRUE(tier);
    const auto& tierView = *tier->Get<Feature::Streak::StreakMoneyTierView>();
    // The session is set directly, with eight rungs climbed, to reach a high rung without winning
    // the levels before it.
    StreakGameSession::selectedMode = 0;
    StreakGameSession::currentStreak = 8;
    // The level won presents its rung first, which the ladder then takes up.
    StreakViewController::Ins()->DoCompleteStreakTierAnimation({});
    RunSeconds(3);
    const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::ShowCompleteStreak({}, {});
    ASSERT_TRUE(dynamic_cast<WaterSortStreakPopup*>(popup.Get()));
    Ref<Node> row;
    // Stays empty until the tier and its row are both found, then holds the tier's place in the
    // last frame it was shown, which is where it landed.
    std::optional<Rect> landed;
    // The frames in which the tier is drawn where the panel is.
    int overPanel = 0;
    Rect place;
    // Ends once the tier has been measured and has then switched off. The 600 frames are a limit
    // for a climb that never starts or never ends.
    for (int frame = 0; frame < 600 && (!landed || tier->IsActive()); ++frame) {
        RunFrames(1);
        if (!tier->IsActive()) continue;
        // The row won, among those the ladder shows by the time the tier climbs.
        for (Node* each : popup->GetNode().FindDescendant("Rows")->Children()) {
            const auto* rung = each->Get<Feature::Streak::StreakMoneyTierView>().Get();
            // The row is picked by its money, not by its position among the children, and kept
            // from then on. Rows that are switched off are passed over, as the ladder may not show
            // them yet.
            if (!row && each->IsActive() && rung && rung->Money() == 500000) row = Ref<Node>(each);
        }
        if (!row) continue;
        landed = Canvas::ScreenRect(*tier);
        // Read again every frame because the ladder can still be moving, so the landing is
        // compared with the row's place in that same frame.
        place = Canvas::ScreenRect(*row);
        EXPECT_TRUE(Screen::Area().Contains(landed->Centre())) << "frame " << frame << " off the screen";
        EXPECT_EQ(tierView.Money(), 500000) << "frame " << frame;
        // Being apart from the panel is fine for part of the way, but wherever the two overlap the
        // tier must be the one on top.
        const std::string drawn = tests::AgainstPanel(popup->GetNode(), *tier);
        EXPECT_TRUE(drawn == "over" || drawn == "apart") << "frame " << frame << ": the panel covers " << drawn;
        overPanel += drawn == "over";
        // One bad frame is enough; going on could repeat the same failure for hundreds more.
        if (HasFailure()) break;
    }
    ASSERT_TRUE(landed) << "no row won, or the tier never climbed";
    // Without this, a tier that stayed clear of the panel the whole way would pass the drawing
    // check.
    EXPECT_GT(overPanel, 0) << "the tier never climbed over the panel";
    EXPECT_NEAR(glm::distance(landed->Centre(), place.Centre()), 0, 2);
    EXPECT_NEAR(landed->Width(), place.Width(), 1);
    EXPECT_NEAR(landed->Height(), place.Height(), 1);
}

// A run reopened after it has climbed (after the app's end, or home) shows its rungs won and Play at once; a run just
// chosen is introduced from its lowest rung.
TEST(WaterSortLadder, AReopenedRunShowsItsRungsWonAtOnceAndANewOneIsIntroduced) {
    Finish(Scenes::Load("WaterSort"));
    Instantiate("app/shell/services");
    Build("GameModeController: {mode: WaterSort}");
    RunFrames(2);
    GameEventBus::Send("GoToWSMainMenu");
    RunSeconds(8);
    // Popups that opened with the main screen are cleared at once, so only the ladder under test
    // is up.
    Popups::HideAll(Pace::Instant);
    RunFrames(2);
    for (const int climbed : {4, 0}) {
        StreakManager::StartMode(0);
        // Set after StartMode, which begins a run from its lowest rung and would undo it. Four
        // climbed stands for a reopened run, none for one just chosen.
        StreakGameSession::currentStreak = climbed;
        const Ref<Feature::Streak::StreakPopup> popup = Feature::Streak::StreakPopup::Show({});
        // Short enough that the new run's intro is still up when the rows are checked, while a
        // reopened run must already show everything.
        RunSeconds(1.5f);
        const Ref<Node> play = popup->GetNode().FindDescendant("Play");
        EXPECT_TRUE(play->IsActive()) << climbed;
        const Ref<Node> rows = popup->GetNode().FindDescendant("Rows");
        EXPECT_EQ(rows->IsActive(), climbed > 0) << "the intro stands in the ladder's place";
        if (climbed > 0) {
            const auto prizes = StreakGameSession::Prizes();
            for (Node* row : rows->Children()) {
                // Finds the rung's index by its money, so the order of the rows in the panel
                // doesn't matter.
                const auto rung = std::ranges::find(prizes, row->Get<Feature::Streak::StreakMoneyTierView>()->Money(),
                                                    &Feature::Streak::StreakPrizeData::money) -
                                  prizes.begin();
                const float tick = row->FindDescendant("Check")->Get<Image>()->GetColor().a;
                // Rungs count from 0, so with four climbed the ticks on rungs 0 to 3 are fully
                // opaque and the rest are invisible.
                EXPECT_EQ(tick, rung < climbed ? 1 : 0) << "rung " << rung;
            }
        }
        popup->Hide();
        RunSeconds(1);
    }
    StreakManager::ResetStreak();
}

TEST(WaterSortLevels, TheLevelLabelFollowsTheSavedLevelAtOnce) {
    const Ref<Node> root = Build(R"(
Label: {}
CoreKavo.UILevelDisplay: {levelStatId: 2044661672}
)");
    // No frame runs between setting the level and reading the label, so the change has to reach
    // the display directly and not through an update.
    SetUserLevel(2);
    EXPECT_EQ(root->Get<Label>()->Text(), "Level1")
        << "inside the teaching group, and no space after the default prefix";
    // Four levels past the group gives 4 + 1, the same count as in the level labels, whatever size
    // the shipped group has.
    SetUserLevel(Counts().levelTutGroup + 4);
    EXPECT_EQ(root->Get<Label>()->Text(), "Level5");
}

} // namespace
} // namespace CoreKavo
