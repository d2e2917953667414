/*
 * Checks the game's data layer: reading level files, choosing the next level, saving and restoring
 * a board, the money ladders, the shipped settings and shapes, text helpers, and timed routines.
 * Board data travels from cells and offered slots into a snapshot, through JSON text, and back
 * into cells and shapes. Shapes are saved by pool and place, so restoring needs the same pool
 * configuration. Some tests use shared instances reached through Ins or replace the level text
 * source, while the routine tests drive time by hand with RunSeconds and RunFrames.
 */
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/board/CoroutineExt.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/data/TQShapeCatalogue.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/data/Utility.h"
#include "tests/games/blockpuzzle/Shapes.h"
#include "tests/support/Harness.h"

namespace tevrinquass {
namespace {

using namespace tevrinquass::testing;
using ::testing::ElementsAre;

TEST(LevelFiles, NumbersAboveTheLoopWrapBackToTheFirstFile) {
    // Each entry is level, loop length and file. The wrap counts from 1, so 250 with a loop of 100
    // gives (250 - 1) mod 100 + 1 = 50, and 100 stays 100 instead of becoming 0. A loop of 0
    // switches wrapping off, and level 0 stays 0.
    const std::vector<std::tuple<int, int, int>> cases = {{1, 100, 1},    {100, 100, 100}, {101, 100, 1},
                                                          {250, 100, 50}, {101, 0, 101},   {0, 100, 0}};
    for (const auto& [level, loop, file] : cases) EXPECT_EQ(LevelJsonSystem::FileNumber(level, loop), file) << level;
    EXPECT_EQ(LevelJsonSystem::ResourceName("games/blockpuzzle/levels", "Level_", 7),
              "games/blockpuzzle/levels/Level_7");
}

TEST(LevelFiles, AMissingOrBrokenFileIsNoLevel) {
    // This stands in for the real files. It is asked by folder, prefix and number without an
    // extension, and no value means that the file does not exist. The text for L2 breaks off in
    // the middle of an array.
    LevelJsonSystem::SetTextSource([](const std::string& name) -> std::optional<std::string> {
        if (name == "Levels/L2") return "{\"tiles\": [1, 2";
        if (name == "Levels/L3") return "{\"level\": 3, \"target\": {\"TargetType\": 2, \"score\": 40}}";
        return std::nullopt;
    });
    // The capture has to exist before the loads, or the message about the missing file would not
    // be caught.
    const LogCapture log;
    EXPECT_EQ(LevelJsonSystem::LoadLevelJson(1, "Levels", "L", 100), nullptr);
    EXPECT_TRUE(log.Has("L1.json not found"));
    EXPECT_EQ(LevelJsonSystem::LoadLevelJson(2, "Levels", "L", 100), nullptr);
    // Level 103 wraps to file 3, so the wrap is applied inside the load. That file has no tiles,
    // which gives an empty list and not a failure.
    const std::shared_ptr<LevelJsonData> level = LevelJsonSystem::LoadLevelJson(103, "Levels", "L", 100);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->target.TargetType, 2);
    EXPECT_EQ(level->target.score, 40);
    EXPECT_TRUE(level->tiles.empty());
}

TEST(LevelFiles, TilesAreLaidOutByTheirRowAndColumn) {
    LevelJsonData level;
    level.tiles = {
        {0, 0, 2, true, 0},  // a colour
        {0, 1, 0, false, 3}, // a gem type on an empty cell
        {0, 2, 5, true, 2},  // a gem cell ignores its colour
        {8, 0, 1, true, 0},  // off the board
        {0, 3, 9, true, 0},  // a colour outside the palette
        {1, 1, 3, true, 0},  //
        {1, 1, 4, true, 0},  // a later tile of the same cell wins
    };
    // The last argument is the number of colours, so 0 to 6 are valid and colour 9 leaves its cell
    // blank.
    const BoardCells cells = LayOutLevel(&level, 8, 8, 7);
    EXPECT_EQ(cells[0][0], (BoardCell{true, 2, GoalItemType::None}));
    // A gem may sit on a cell that is not occupied. It keeps its type, but the cell adds nothing
    // to the occupancy.
    EXPECT_EQ(cells[0][1], (BoardCell{false, -1, GoalItemType::GemGreen}));
    EXPECT_EQ(cells[0][2], (BoardCell{true, -1, GoalItemType::GemPink}));
    EXPECT_EQ(cells[0][3], BoardCell{});
    EXPECT_EQ(cells[1][1].colorIndex, 4);
    // The occupied cells are (0, 0), (0, 2) and (1, 1). The repeated tile counts once, and the gem
    // on the empty cell not at all.
    EXPECT_EQ(OccupancyOf(cells).CountOccupied(), 3);
    // A null level gives an empty board, so the caller need not test for a failed load first.
    EXPECT_EQ(OccupancyOf(LayOutLevel(nullptr, 8, 8, 7)).CountOccupied(), 0);
}

TEST(LevelSelection, AWinMovesOnAndPoolsAvoidPlayedLevels) {
    EXPECT_EQ(LevelSelection::GetLevel(7, false), 8);
    // With the flag set the player stays on the same level, without it the number goes up by one.
    EXPECT_EQ(LevelSelection::GetLevel(7, true), 7);
    RandomStream random(3);
    LevelGroup group;
    group.Levels = {{4}, {5}, {6}};
    std::set<int> played{4, 5, 6};
    for (int i = 0; i < 20; ++i) {
        // A fresh copy for each round, because GetLevelNew empties the set once the whole group
        // has been played. The level just played, 5, is still avoided after that reset.
        std::set<int> all = played;
        EXPECT_NE(LevelSelection::GetLevelNew(5, &group, all, random), 5);
        EXPECT_TRUE(all.empty());
    }
    std::set<int> some{4};
    // With 4 played, only 5 and 6 are left to draw from, so the check holds for any draw.
    EXPECT_NE(LevelSelection::GetLevelNew(1, &group, some, random), 4);
    // Without a group the choice falls back to the next number, 9 + 1.
    EXPECT_EQ(LevelSelection::GetLevelNew(9, nullptr, some, random), 10);
    group.Levels = {{5}};
    // The only level of the group is also the current one, and it is returned again. Avoiding the
    // current level is a preference that gives way when nothing else is left.
    EXPECT_EQ(LevelSelection::GetLevelNew(5, &group, played, random), 5);
    // With nothing to choose from the answer is level 1, so a caller still gets a level number.
    EXPECT_EQ(LevelSelection::GetLevelInPool({}, 0, nullptr, random), 1);
    const std::set<int> pool{10, 11};
    // Both 10 and 11 are in the set of levels to avoid, so 12 is the only answer accepted.
    EXPECT_EQ(LevelSelection::GetLevelInPool({{10, 12}}, 3, &pool, random), 12);
}

// Two pools with known places: Small holds the dot at 0 and the bar at 1, Big holds the square at
// 0. The shapes are declared as members with initialisers, so they exist before the constructor
// body puts them into the pools.
struct Pools : ::testing::Test {
    Pools() {
        PoolShapeConfig small;
        small.ShapeType = ShapeType::Small;
        small.ShapeRatios = {ShapeRatio::Of(dot), ShapeRatio::Of(bar)};
        PoolShapeConfig big;
        big.ShapeType = ShapeType::Big;
        big.ShapeRatios = {ShapeRatio::Of(square)};
        config.PoolShapeConfigs = {small, big};
    }

    std::shared_ptr<ShapeData> dot = MakeShape({"#"}, "Dot");
    std::shared_ptr<ShapeData> bar = MakeShape({"##"}, "Bar");
    std::shared_ptr<ShapeData> square = MakeShape({"##", "##"}, "Square");
    ShapeSpawnerConfig config;
};

TEST_F(Pools, ASavedSlotNamesTheVeryShapeByItsPoolAndPlace) {
    const ShapeSaveData slot = SaveShapeSlot(config, bar.get(), GoalItemType::GemRed, {1});
    EXPECT_EQ(slot.shapeType, ShapeType::Small);
    EXPECT_EQ(slot.shapeIndex, 1);
    // The pointer itself has to come back, not just a shape with equal cells.
    EXPECT_EQ(ResolveShapeSlot(config, slot), bar.get());
    // A shape of the same cells that is another asset is in no pool.
    const LogCapture log;
    const auto twin = MakeShape({"##"}, "Twin");
    // The search goes by identity. The twin has the bar's cells but lies in no pool, so its slot
    // is saved as None and a message is logged.
    EXPECT_EQ(SaveShapeSlot(config, twin.get(), GoalItemType::None, {}).shapeType, ShapeType::None);
    EXPECT_TRUE(log.Has("[ShapeConfigMissing] ShapeData 'Twin' not found in PoolShapeConfigs"));
    // An empty slot is saved with place -1, since 0 would name the first shape of a pool.
    EXPECT_EQ(SaveShapeSlot(config, nullptr, GoalItemType::None, {}).shapeIndex, -1);
}

TEST_F(Pools, ARestoreCountsOnlyTheSlotsThatResolve) {
    // The tile is here so that the data describes a real board. The count depends on the slots,
    // and only the first of the three can be found again.
    BoardData data;
    data.tiles = {{0, 0, 1, true, 0, false}};
    data.shapesSaveData = {{ShapeType::Small, 0, GoalItemType::None, std::nullopt},
                           {ShapeType::Line, 0, GoalItemType::None, std::nullopt}, // no such pool
                           {ShapeType::Big, 3, GoalItemType::None, std::nullopt}}; // no such place
    EXPECT_EQ(CountRestorableSlots(config, data), 1);
    // Slots with default values stand for used-up places and count as nothing to restore.
    data.shapesSaveData = {{}, {}, {}};
    EXPECT_EQ(CountRestorableSlots(config, data), 0);
}

TEST_F(Pools, ASnapshotSurvivesTheSaveFile) {
    BoardCells cells(8, std::vector<BoardCell>(8));
    cells[3][3] = {true, 2, GoalItemType::None, false};
    // A gem cell has no colour of its own, hence the -1.
    cells[3][4] = {true, -1, GoalItemType::GemPink, false};
    ScoreState score;
    score.totalScore = 120;
    score.cashTemp = 300;
    // A goal already at 0 is kept in the table, and the comparison after reading fails if saving
    // drops it.
    score.goalItemTargets = {{GoalItemType::GemPink, 2}, {GoalItemType::GemBlue, 0}};
    const std::vector<OfferedSlot> slots{{square.get(), GoalItemType::GemPink, {0, 3}}, {}};
    const BoardData data = BuildBoardData(config, 6, cells, slots, score, false);
    // Only two slots go in, but the snapshot is filled up to three, with None for the absent one.
    ASSERT_EQ(data.shapesSaveData.size(), 3u);
    EXPECT_EQ(data.shapesSaveData[2].shapeType, ShapeType::None);

    // Going through JSON text, and not just through a Value, also tests that numbers, enums and
    // missing values survive writing and parsing.
    const BoardData read = FromValue<BoardData>(Value::ParseJson(ToValue(data).ToJson()).value());
    EXPECT_EQ(read.level, 6);
    EXPECT_EQ(read.currentScore, 120);
    EXPECT_EQ(read.cash, 300);
    EXPECT_FALSE(read.canWatchAds);
    EXPECT_EQ(read.goalItems, score.goalItemTargets);
    EXPECT_EQ(ResolveShapeSlot(config, read.shapesSaveData[0]), square.get());
    EXPECT_EQ(read.shapesSaveData[0].itemIndexList, (std::vector<int>{0, 3}));
    // An empty slot keeps no list at all, which is distinct from a list without entries.
    EXPECT_EQ(read.shapesSaveData[1].itemIndexList, std::nullopt);
    // The whole board is compared, so the 62 blank cells must come back blank as well.
    EXPECT_EQ(RestoreTiles(read, 8, 8, 7), cells);

    TQSaveData run;
    run.AddLevelPlayed(4);
    run.BoosterAmounts = BoosterAmounts{{BoosterType::Reroll, 2}};
    run.MoneyModeEnum = MoneyModeEnum::M10M;
    TQSaveData back;
    // This form of FromValue fills an existing object, unlike the one above that returns a new
    // value.
    FromValue(Value::ParseJson(ToValue(run).ToJson()).value(), back);
    EXPECT_EQ(back.LevelPlayed, (std::set<int>{4}));
    EXPECT_EQ(back.BoosterAmounts, run.BoosterAmounts);
    EXPECT_EQ(back.MoneyModeEnum, MoneyModeEnum::M10M);
}

TEST(BoardSnapshot, CellsRoundTripAndBadTilesAreSkipped) {
    BoardCells cells(8, std::vector<BoardCell>(8));
    cells[0][0] = {true, 3, GoalItemType::None, false};
    cells[2][5] = {true, -1, GoalItemType::GemYellow, false};
    cells[7][7] = {true, -1, GoalItemType::None, true};
    cells[4][4] = {false, -1, GoalItemType::GemBlue, false};
    BoardData data;
    data.tiles = SaveTiles(cells);
    // Of 64 cells only these four are saved. A blank cell leaves no tile, but a gem on an
    // unoccupied cell does, or it would be lost on restore.
    EXPECT_EQ(data.tiles.size(), 4u);
    EXPECT_EQ(RestoreTiles(data, 8, 8, 7), cells);
    data.tiles.push_back({9, 0, 1, true, 0, false});
    data.tiles.push_back({1, 1, 12, true, 0, false});
    // Row 9 is off the board and colour 12 is outside the 7 colours. Both tiles are skipped one by
    // one, and the good tiles are still restored.
    EXPECT_EQ(RestoreTiles(data, 8, 8, 7), cells);
}

TEST(SavedRun, AClassicSaveLeavesTheRunAlone) {
    const Ref<TQSaveData> save = TQSaveData::Ins();
    MoneyAdventureData ladder;
    ladder.BombAmount = 2;
    // Starting a mode marks the run as in progress and takes the booster amounts from the ladder.
    save->StartMode(MoneyModeEnum::M1M, &ladder);
    EXPECT_TRUE(save->HasProgress);
    EXPECT_EQ(save->BoosterAmounts->at(BoosterType::Bomb), 2);
    // The flag is lowered first, so that a classic save which wrongly touched the run would raise
    // it and be noticed.
    save->SetHasProgress(false);
    save->SaveProgress(PlayMode::Classic, MoneyModeEnum::M500K, true, {{BoosterType::Bomb, 1}});
    EXPECT_FALSE(save->HasProgress);
    EXPECT_FALSE(save->IsInGame);
    EXPECT_EQ(save->MoneyModeEnum, MoneyModeEnum::M1M);
    // The same call in adventure mode does write: progress, being in a game, and the new money
    // mode all change.
    save->SaveProgress(PlayMode::Adventure, MoneyModeEnum::M5M, true, {});
    EXPECT_TRUE(save->HasProgress && save->IsInGame);
    EXPECT_EQ(save->MoneyModeEnum, MoneyModeEnum::M5M);

    // The return value is the count including this entry, so the first call gives 1. Counts are
    // kept per pair, so (1, 5) is still 0 after two entries for (1, 4).
    EXPECT_EQ(save->RecordMilestoneEntry(1, 4), 1);
    EXPECT_EQ(save->RecordMilestoneEntry(1, 4), 2);
    EXPECT_EQ(save->GetMilestoneEntryCount(1, 5), 0);
    // The reset is called with 5, yet the count under 4 is gone afterwards, so it reaches beyond
    // the exact pair it is given.
    save->ResetMilestoneTier(1, 5);
    EXPECT_EQ(save->GetMilestoneEntryCount(1, 4), 0);

    const Ref<BoardSaveData> boards = BoardSaveData::Ins();
    BoardData shapesOnly;
    shapesOnly.shapesSaveData = {{ShapeType::Small, 0, GoalItemType::None, std::nullopt}};
    boards->SaveClassic(shapesOnly);
    // A save with shapes but no tiles does not count as a classic board to go back to.
    EXPECT_FALSE(boards->HasClassic());
}

TEST(Ladders, LookupsAndTheirEdges) {
    MoneyAdventureConfig config;
    // Builds a ladder whose rungs are worth 1000, 2000 and so on, with anchors at the listed
    // indexes, counted from 0.
    const auto ladder = [](MoneyModeEnum mode, int rungs, std::vector<int> anchors) {
        MoneyAdventureData data;
        data.MoneyModeEnum = mode;
        for (int i = 0; i < rungs; ++i) {
            data.MilestoneDatas.push_back({1000 * (i + 1), std::ranges::find(anchors, i) != anchors.end()});
        }
        return data;
    };
    config.MoneyAdventureDatas = {ladder(MoneyModeEnum::M500K, 9, {2, 6}), ladder(MoneyModeEnum::M1M, 12, {}),
                                  ladder(MoneyModeEnum::M5M, 15, {}), ladder(MoneyModeEnum::M10M, 15, {})};
    // Two ladders have 15 rungs, and the first of them wins the tie. The test compares addresses
    // inside the config, so the list must not change while they are in use.
    EXPECT_EQ(config.MaxMilestoneDatas(), &config.MoneyAdventureDatas[2].MilestoneDatas);
    // Losing at rung 5 falls back to the anchor at 2, as the next one, at 6, has not been reached.
    // The 1M ladder has no anchors and falls back to rung 0.
    EXPECT_EQ(config.GetMilestoneLoseByIndex(5, MoneyModeEnum::M500K),
              &config.MoneyAdventureDatas[0].MilestoneDatas[2]);
    EXPECT_EQ(config.GetMilestoneLoseByIndex(5, MoneyModeEnum::M1M), &config.MoneyAdventureDatas[1].MilestoneDatas[0]);
    const LogCapture log;
    // A negative index gives null and a log message, not the first rung.
    EXPECT_EQ(config.GetMilestoneLoseByIndex(-1, MoneyModeEnum::M500K), nullptr);
    EXPECT_TRUE(log.Has("Invalid index: -1"));
    // Nine rungs have indexes 0 to 8, so 9 is past the end and is answered with no instead of
    // being read.
    EXPECT_FALSE(config.IsCheckPoint(MoneyModeEnum::M500K, 9));
    EXPECT_TRUE(config.IsCheckPoint(MoneyModeEnum::M500K, 6));
    // Default-built settings must answer too: the ad gap is 0 for a mode without an entry, and the
    // longest ladder of an empty config is null.
    EXPECT_EQ(MainMenuConfig().GetAdsGapByMoneyMode(MoneyModeEnum::M1M), 0);
    EXPECT_EQ(MoneyAdventureConfig().MaxMilestoneDatas(), nullptr);
    EXPECT_FLOAT_EQ(EffectConfig().ReviveDelay(8, 8), 2.22f);
}

// What the game ships: the settings, the shapes and the levels.
TEST(ShippedContent, TheSettingsHoldWhatTheGameNeeds) {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    ASSERT_TRUE(config);
    const MoneyAdventureConfig& money = *config->MoneyAdventureConfig;
    EXPECT_TRUE(money.NewAdventure);
    const std::vector<std::pair<MoneyModeEnum, size_t>> ladders{
        {MoneyModeEnum::M500K, 9}, {MoneyModeEnum::M1M, 12}, {MoneyModeEnum::M5M, 15}, {MoneyModeEnum::M10M, 15}};
    for (const auto& [mode, rungs] : ladders) {
        const MoneyAdventureData* data = money.GetMoneyAdventureData(mode);
        ASSERT_TRUE(data);
        ASSERT_EQ(data->MilestoneDatas.size(), rungs);
        for (size_t i = 0; i < rungs; ++i) {
            // Every third rung is an anchor. Counted from 0 these are 2, 5, 8 and so on, which
            // makes the top rung of each ladder an anchor, as 9, 12 and 15 divide by 3.
            EXPECT_EQ(data->MilestoneDatas[i].IsAnchorPoint, (i + 1) % 3 == 0) << i;
            // The amounts must rise strictly, so two neighbouring rungs cannot be worth the same.
            if (i > 0) EXPECT_GT(data->MilestoneDatas[i].Money, data->MilestoneDatas[i - 1].Money);
        }
        EXPECT_THAT((std::vector{data->EraseAmount, data->BombAmount, data->OneTileAmount, data->RerollAmount}),
                    ElementsAre(1, 1, 1, 1));
    }

    const TileColorConfig& colours = *config->TileColorConfig;
    EXPECT_GE(colours.ColorSprites.size(), 6u);
    for (size_t i = 0; i < colours.ColorSprites.size(); ++i) {
        EXPECT_TRUE(colours.ColorSprites[i].Tile);
        // Looking a tile up must lead back to its own place. Two entries with the same tile would
        // break this, because one lookup cannot return both places.
        EXPECT_EQ(colours.ColorIndexOf(colours.ColorSprites[i].Tile), static_cast<int>(i));
    }
    EXPECT_TRUE(colours.MoneyTile && colours.RainbowOutlineHorizontal && !colours.RainBowHorizontal.empty());
    // Gem types are numbered from 1, and 0 is left out of the loop because it means no gem.
    for (int gem = 1; gem <= kGemKinds; ++gem) {
        const TileGoalItem* item = colours.GoalItemOf(static_cast<GoalItemType>(gem));
        // The pointer is tested with ASSERT because the next line reads through it, and a plain
        // EXPECT would carry on into a null.
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->Tile && item->Icon);
    }

    const ScoreConfig& score = *config->ScoreConfig;
    ASSERT_FALSE(score.BonusScores.empty());
    EXPECT_EQ(score.BonusScores.front().Bonus, 2);
    EXPECT_EQ(score.ComboScores.front().Combo, 2);
    // The loop length has to match the numbered level files, since higher levels wrap back into
    // that range.
    EXPECT_EQ(config->LevelSelectionConfig->LevelToLoop, 100);
    EXPECT_EQ(config->GameplayConfig->CountStartRainbow, 3);
}

TEST(ShippedContent, EveryShapeOfferedLiesInAPoolAndIsTrimmed) {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    const TQShapeCatalogue* catalogue = TQShapeCatalogue::Ins();
    ASSERT_TRUE(config && catalogue);
    const ShapeSpawnerConfig& spawner = *config->ShapeSpawnerConfig;
    EXPECT_LE(spawner.PoolShapeConfigs.size(), 4u);
    std::set<ShapeType> kinds;
    for (const PoolShapeConfig& pool : spawner.PoolShapeConfigs) {
        EXPECT_NE(pool.ShapeType, ShapeType::None);
        // A saved slot names its pool by type alone. With two pools of one type it could not tell
        // which of them was meant.
        EXPECT_TRUE(kinds.insert(pool.ShapeType).second);
    }
    EXPECT_TRUE(std::ranges::is_sorted(spawner.ScorePerStages, {}, &ScorePerStageData::Score));

    // Collects the normal, rescue and ad shapes in a separate list, so that all three kinds meet
    // the same checks.
    std::vector<const ShapeData*> offered = catalogue->ShapeDatas();
    offered.insert(offered.end(), catalogue->ShapeRescues().begin(), catalogue->ShapeRescues().end());
    offered.insert(offered.end(), catalogue->ShapeWatchAds().begin(), catalogue->ShapeWatchAds().end());
    EXPECT_GT(catalogue->ShapeDatas().size(), 30u);
    for (const ShapeData* shape : offered) {
        // A shape outside the pools would be saved as None, and the player would lose it on
        // restoring the board.
        EXPECT_NE(SaveShapeSlot(spawner, shape, GoalItemType::None, {}).shapeType, ShapeType::None) << shape->name;
        EXPECT_GE(shape->GetCountNode(), 1);
        EXPECT_LE(shape->GetCountNode(), 9);
        // Trimmed: the last row and the last column each hold a cell.
        EXPECT_EQ(shape->Mask()->height, shape->rows) << shape->name;
        EXPECT_EQ(shape->Mask()->width, shape->columns) << shape->name;
    }
    EXPECT_EQ(SameShapeLines(catalogue->ShapeDatas()), std::vector<std::string>{});
    // The check names each pair of the same cells once, in order, and passes over a missing entry.
    const auto bar = testing::MakeShape({"###"}, "Bar");
    const auto again = testing::MakeShape({"###"}, "BarAgain");
    const auto tall = testing::MakeShape({"#", "#", "#"}, "Tall");
    const std::vector<const ShapeData*> listed{bar.get(), tall.get(), nullptr, again.get()};
    // The tall bar has three cells like the others but in another layout, so it is no match. Bar
    // and BarAgain give one line, not a second one the other way round.
    EXPECT_EQ(SameShapeLines(listed), std::vector<std::string>{"Bar same with BarAgain"});
    ASSERT_TRUE(catalogue->BoosterShape());
    EXPECT_EQ(catalogue->BoosterShape()->GetCountNode(), 1);
}

TEST(Utility, NumberAndTimeTexts) {
    // Numbers below a million are grouped in thousands. From a million on they are shortened to
    // one decimal, which is dropped when it is zero: 1,234,567 becomes 1.2M and 2,000,000,000
    // becomes 2B.
    const std::vector<std::pair<int, std::string>> numbers = {
        {999, "999"},          {1000, "1,000"},   {999'999, "999,999"}, {1'500'000, "1.5M"},
        {2'000'000'000, "2B"}, {1'000'000, "1M"}, {1'234'567, "1.2M"},  {-5, "-5"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(Utility::FormatNumber(number), text);
    EXPECT_EQ(Utility::FormatNumber(12345, '.'), "12.345");
    // This form writes the number out in full however large it is, and a missing number reads as
    // 0.
    EXPECT_EQ(Utility::FormatNumberWithoutPostFix(1234567.0, ' '), "1 234 567");
    EXPECT_EQ(Utility::FormatNumberWithoutPostFix(std::nullopt, ','), "0");
    // 3725 seconds are 62 minutes and 5 seconds, or 1 hour, 2 minutes and 5 seconds. The minute
    // form has no hours, so its minutes run past 59.
    EXPECT_EQ(Utility::ToMinuteSecond(3725), "62:05");
    EXPECT_EQ(Utility::ToMinuteSecondText(3725), "62m05s");
    EXPECT_EQ(Utility::ToHourMinuteSecond(3725), "01:02:05");
    EXPECT_EQ(Utility::ToHourMinuteSecondText(3725), "01h02m05s");
    EXPECT_EQ(Utility::ToMinuteSecond(59), "00:59");
    EXPECT_EQ(Utility::ToHourMinuteSecond(3599), "00:59:59");
    // Key 1 occurs twice and the later amount, 5, replaces the 2 instead of being added to it.
    EXPECT_EQ(GoalItemDictToList(GoalItemListToDict({{1, 2}, {3, 4}, {1, 5}})),
              (std::vector<GoalItemEntry>{{1, 5}, {3, 4}}));
    MoneyModeEnum mode{};
    EXPECT_TRUE(Utility::TryParseEnum("M5M", mode));
    EXPECT_EQ(mode, MoneyModeEnum::M5M);
    // An unknown name is reported through the return value, not by an exception.
    EXPECT_FALSE(Utility::TryParseEnum("M7M", mode));
}

TEST(Utility, PointSetsForEffects) {
    RandomStream random(9);
    const auto circle = Utility::GetListRandomPosCircle2D({10, 10, 3}, 4, 5, 8, random);
    ASSERT_TRUE(circle);
    ASSERT_EQ(circle->size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Vec3 offset = (*circle)[i] - Vec3(10, 10, 3);
        // The distance from the centre may be 5 at most, and the small extra allows for float
        // rounding. The depth of the centre is kept.
        EXPECT_LE(std::hypot(offset.x, offset.y), 5.0001f);
        EXPECT_FLOAT_EQ(offset.z, 0);
    }
    // Directions 0 and 90 degrees: the first lies on the x axis, the second on the y axis.
    EXPECT_NEAR((*circle)[0].y, 10, 1e-4);
    EXPECT_NEAR((*circle)[1].x, 10, 1e-4);
    // Asking for no points gives no value, not an empty list.
    EXPECT_FALSE(Utility::GetListRandomPosCircle3D({}, 0, 1, 1, random));
    const auto spread = Utility::GetListRandomPos2D({}, 5, -100, 100, -100, 100, 20, random);
    ASSERT_TRUE(spread);
    for (size_t i = 0; i < spread->size(); ++i) {
        for (size_t j = i + 1; j < spread->size(); ++j) {
            const Vec3 d = (*spread)[i] - (*spread)[j];
            // Any two points must be at least 20 apart. Five points in a 200 by 200 area leave
            // ample room for that.
            EXPECT_GE(std::hypot(d.x, d.y), 20);
        }
    }
}

} // namespace
} // namespace tevrinquass

namespace tevrinquass {
namespace {

// A caller can rely on the first step having happened when the call returns, so the first checks
// come before any time has run. The callbacks hold references to local variables, which must still
// exist while a routine runs.
TEST(Routines, LoopsRepeatsAndConditionsStartInsideTheCall) {
    const Ref<Label> owner = Node::Create("Owner")->Add<Label>();
    int loops = 0;
    CoroutineExt::LoopWithInterval(*owner, [&] { ++loops; }, 1, 3);
    EXPECT_EQ(loops, 1);
    // Slightly more than the interval, so the second call does not hang on float rounding. The
    // later 3 seconds would allow more calls, but the limit of 3 stops them.
    RunSeconds(1.05f);
    EXPECT_EQ(loops, 2);
    RunSeconds(3);
    EXPECT_EQ(loops, 3);

    int none = 0;
    // Three ways to get no call at all: a count of 0, a stop condition that holds from the start,
    // and an interval of 0.
    CoroutineExt::LoopWithInterval(*owner, [&] { ++none; }, 1, 0);
    CoroutineExt::LoopWithInterval(*owner, [&] { ++none; }, 1, 5, [] { return true; });
    CoroutineExt::LoopWithInterval(*owner, [&] { ++none; }, 0, 5);
    RunSeconds(2);
    EXPECT_EQ(none, 0);

    std::vector<std::string> calls;
    CoroutineExt::RepeatEachFrame(*owner, 2, [&] { calls.push_back("call"); }, [&] { calls.push_back("done"); });
    EXPECT_EQ(calls.size(), 1u);
    RunFrames(3);
    // The first call ran inside RepeatEachFrame, the second on a later frame, and the end callback
    // follows once.
    EXPECT_EQ(calls, (std::vector<std::string>{"call", "call", "done"}));
    calls.clear();
    // With nothing to repeat, the end callback still runs, and at once, so work that waits for it
    // is not left hanging.
    CoroutineExt::RepeatEachFrame(*owner, 0, [&] { calls.push_back("call"); }, [&] { calls.push_back("done"); });
    EXPECT_EQ(calls, std::vector<std::string>{"done"});

    bool ready = true;
    int waited = 0;
    int ran = 0;
    // The condition already holds, so the action runs inside the call and the waiting callback is
    // not used.
    CoroutineExt::WaitForCondition(*owner, [&] { return ready; }, [&] { ++ran; }, [&] { ++waited; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(waited, 0);
    ready = false;
    CoroutineExt::WaitForCondition(*owner, [&] { return ready; }, [&] { ++ran; }, [&] { ++waited; });
    RunSeconds(0.25f);
    EXPECT_GE(waited, 2);
    // The condition is checked again at intervals, so the change takes effect at the next check
    // and not at this line. The 0.15 seconds leave time for one.
    ready = true;
    RunSeconds(0.15f);
    EXPECT_EQ(ran, 2);

    // On a parameter: each is handed it.
    std::vector<int> seen;
    int countdown = 2;
    CoroutineExt::WaitForCondition<int>(
        *owner, [&](const int& seven) { return seven == 7 && countdown == 0; }, 7,
        [&](const int& seven) { seen.push_back(seven); },
        [&](const int& seven) { seen.push_back(-seven), --countdown; });
    RunSeconds(0.35f);
    EXPECT_EQ(seen, (std::vector<int>{-7, -7, 7}));
}

TEST(Routines, SharedWaitsAreOnePerLengthAndTheCommonOnesReadyMade) {
    // Addresses are compared, since the point is that equal lengths share one object. A length of
    // 1 has to give the ready-made Wait1 and not a second object.
    EXPECT_EQ(&WaitTimeCache::Get(0.3f), &WaitTimeCache::Get(0.3f));
    EXPECT_NE(&WaitTimeCache::Get(0.3f), &WaitTimeCache::Get(0.35f));
    EXPECT_EQ(&WaitTimeCache::Get(1), &WaitTimeCache::Wait1);
    const std::pair<const SharedWait*, float> fixed[] = {
        {&WaitTimeCache::Wait0_1, 0.1f}, {&WaitTimeCache::Wait0_2, 0.2f}, {&WaitTimeCache::Wait0_25, 0.25f},
        {&WaitTimeCache::Wait0_5, 0.5f}, {&WaitTimeCache::Wait1, 1},      {&WaitTimeCache::Wait2, 2},
        {&WaitTimeCache::Wait3, 3},      {&WaitTimeCache::Wait5, 5},
    };
    for (const auto& [wait, seconds] : fixed) EXPECT_EQ(wait->Length(), seconds);

    // One wait shared by two delayed calls started half a second apart times each from its own start.
    const Ref<Label> owner = Node::Create("Owner")->Add<Label>();
    std::vector<std::string> calls;
    CoroutineExt::WaitThenExecute(*owner, 1, [&] { calls.push_back("first"); });
    RunSeconds(0.5f);
    CoroutineExt::WaitThenExecute(*owner, 1, [&] { calls.push_back("second"); });
    // 1.05 seconds have now passed for the first call but only 0.55 for the second. If the shared
    // wait kept the running time itself, the second call would come too early or the first too
    // late.
    RunSeconds(0.55f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    RunSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace tevrinquass
