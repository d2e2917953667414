/*
 * Pins down how the block puzzle rates a board and picks the three shapes it offers next. Board
 * analysis comes first: free pockets suggest shapes that fill them, and trial placements score
 * filled cells, completed lines and holes. The spawner tests then go from occupancy to the kind of
 * offer, from score to pool weights, and from weighted draws to a set that can be placed or ends
 * with a rescue shape. The tests share no state, and those that draw seed their own random stream.
 */
#include "games/blockpuzzle/rules/BoardAnalyzer.h"
#include "games/blockpuzzle/rules/SmartBoardSim.h"
#include "games/blockpuzzle/rules/Spawner.h"
#include "tests/games/blockpuzzle/Shapes.h"
#include "tests/support/Harness.h"

namespace tevrinquass {
namespace {

using namespace tevrinquass::testing;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Owns the shapes and lists them again as the raw pointers the rules take, which stay valid only
// while something keeps the owned shapes alive.
struct Catalogue {
    Catalogue() {
        for (const auto& shape : owned) shapes.push_back(shape.get());
    }

    // Gives null for an unknown name, and the tests dereference the result at once, so the name
    // must be in the list below.
    const ShapeData* Named(const std::string& name) const {
        for (const ShapeData* shape : shapes) {
            if (shape->name == name) return shape;
        }
        return nullptr;
    }

    // The order matters: tests pick shapes by index, 0 for Dot, 1 for Bar2 and 10 for Square3.
    std::vector<std::shared_ptr<ShapeData>> owned = {MakeShape({"#"}, "Dot"),
                                                     MakeShape({"##"}, "Bar2"),
                                                     MakeShape({"###"}, "Bar3"),
                                                     MakeShape({"#", "#", "#"}, "Col3"),
                                                     MakeShape({"##", "#."}, "CornerA"),
                                                     MakeShape({"##", ".#"}, "CornerB"),
                                                     MakeShape({"#.", "##"}, "CornerD"),
                                                     MakeShape({"##", "##"}, "Square2"),
                                                     MakeShape({"###", "###"}, "Block2x3"),
                                                     MakeShape({"##", "##", "##"}, "Block3x2"),
                                                     MakeShape({"###", "###", "###"}, "Square3"),
                                                     MakeShape({"###", "#..", "#.."}, "Corner5"),
                                                     MakeShape({"#.", "#.", "##"}, "L4")};
    std::vector<const ShapeData*> shapes;
};

std::vector<std::string> Names(const std::vector<const ShapeData*>& shapes) {
    std::vector<std::string> names;
    for (const ShapeData* shape : shapes) names.push_back(shape->name);
    return names;
}

TEST(BoardAnalyzer, PocketsSuggestTheShapesThatFillThem) {
    const Catalogue catalogue;
    const auto suggest = [&](const std::vector<TileAddress>& free) {
        return Names(BoardAnalyzer::AnalyzeBoardAndSuggestShapes(FullBoardBut(free), catalogue.shapes));
    };
    // An empty board is one region of 64; a single cell is too small.
    EXPECT_TRUE(Names(BoardAnalyzer::AnalyzeBoardAndSuggestShapes(BoardMatrix::Empty(), catalogue.shapes)).empty());
    EXPECT_TRUE(suggest({{2, 2}}).empty());
    // Bar2 would cover two of these three cells, 67 %, and is still not expected: in a pocket this
    // small a share over 65 % is not enough.
    EXPECT_THAT(suggest({{0, 0}, {0, 1}, {0, 2}}), ElementsAre("Bar3"));
    // An L pocket takes only the same L, the same way round.
    EXPECT_THAT(suggest({{3, 3}, {3, 4}, {4, 3}}), ElementsAre("CornerA"));
    // Nine cells take what lies inside and covers 65 %: not the 2x2 (44 %).
    std::vector<TileAddress> nine;
    for (int r = 5; r < 8; ++r) {
        for (int c = 5; c < 8; ++c) nine.push_back({r, c});
    }
    // The 2 by 3 covers 6 of 9 cells, 67 %, and passes; Corner5 covers 5, 56 %, and drops out.
    EXPECT_THAT(suggest(nine), UnorderedElementsAre("Block2x3", "Block3x2", "Square3"));
    // Two pockets of one pattern suggest twice.
    EXPECT_THAT(suggest({{0, 0}, {0, 1}, {0, 2}, {7, 0}, {7, 1}, {7, 2}}), ElementsAre("Bar3", "Bar3"));
}

TEST(BoardAnalyzer, RegionsAreFoundRowByRowAndGrownBreadthFirst) {
    const BoolGrid free = {{true, true, false}, {true, false, false}, {false, false, true}};
    const std::vector<BoardAnalyzer::Region> regions = BoardAnalyzer::GetFreeRegions(free);
    ASSERT_EQ(regions.size(), 2u);
    // From (0, 0) the cell below comes before the one to the right, so the order in which
    // neighbours are visited is checked too.
    EXPECT_THAT(regions[0], ElementsAre(TileAddress{0, 0}, TileAddress{1, 0}, TileAddress{0, 1}));
    const BoolGrid mask = BoardAnalyzer::NormalizeRegion(regions[0]);
    // The signature is the mask's size, then its cells row by row. The False is (1, 1), which the
    // region leaves out of its 2 by 2 box.
    EXPECT_EQ(BoardAnalyzer::GenerateRegionSignature(mask), "2x2|TrueTrueTrueFalse");
    EXPECT_FLOAT_EQ(BoardAnalyzer::GetBestFitScore({{1, 1}, {1, 0}}, 3, {{1, 1}}), 2.0f / 3);
    EXPECT_FLOAT_EQ(BoardAnalyzer::GetBestFitScore({{1, 1}, {1, 0}}, 3, {{1, 1}, {1, 0}}), 1);
}

TEST(BoardAnalyzerBeauty, AFullerBoardWithLinesAndWithoutHolesScoresHigher) {
    const Catalogue catalogue;
    // The fill is worth 10 times the occupied share of the board: four cells give 40 / 64 = 0.625.
    EXPECT_FLOAT_EQ(BoardAnalyzerBeauty::GetBestBeautyScore(BoardMatrix::Empty(), *catalogue.Named("Square2")), 0.625f);
    // Completing row 7 scores 100 and the fill.
    const BoardMatrix almost =
        MakeBoard({"........", "........", "........", "........", "........", "........", "........", "#####..."});
    // Five cells and the bar's three make 8, hence 80 / 64: the fill is counted before the
    // completed row is cleared.
    EXPECT_FLOAT_EQ(BoardAnalyzerBeauty::GetBestBeautyScore(almost, *catalogue.Named("Bar3")), 100 + 80.0f / 64);
    // A free inner cell with three occupied neighbours costs 5; on the edge it costs nothing.
    const IntGrid dot{{1}};
    const BoardMatrix pocket =
        MakeBoard({"........", "..#.....", ".#......", "........", "........", "........", "........", "........"});
    EXPECT_FLOAT_EQ(BoardAnalyzerBeauty::EvaluatePlacementVirtual(pocket, dot, 5, 5, 8, 8), 30.0f / 64);
    // Here the dot becomes the third occupied neighbour of (2, 2), after (1, 2) and (2, 1).
    EXPECT_FLOAT_EQ(BoardAnalyzerBeauty::EvaluatePlacementVirtual(pocket, dot, 2, 3, 8, 8), 30.0f / 64 - 5);
    const BoardMatrix edge =
        MakeBoard({".#......", "#.......", "........", "........", "........", "........", "........", "........"});
    // The dot closes in the corner (0, 0), whose two neighbours on the board are then both
    // occupied, and still nothing is taken off.
    EXPECT_FLOAT_EQ(BoardAnalyzerBeauty::EvaluatePlacementVirtual(edge, dot, 1, 1, 8, 8), 30.0f / 64);
    const std::vector<const ShapeData*> best =
        BoardAnalyzerBeauty::AnalyzeBoardAndSuggestBeautifulShapes(almost, catalogue.shapes);
    EXPECT_EQ(best.size(), 10u);
    // The 3 by 3 completes the row and fills the most.
    EXPECT_EQ(best[0]->name, "Square3");
}

TEST(Spawner, OccupancyChoosesTheKindOfOffer) {
    const ShapeSpawnerConfig defaults;
    // The counts sit on both sides of each change of kind: 19 cells are 0.297 of the board and 20
    // are 0.3125, 38 are 0.594 and 39 are 0.609, 51 are 0.797 and 52 are 0.8125.
    const std::vector<std::pair<int, ShapeSpawnType>> cases = {
        {19, ShapeSpawnType::Normal},     {20, ShapeSpawnType::OneBeauty}, {38, ShapeSpawnType::OneBeauty},
        {39, ShapeSpawnType::TwoBeauty},  {51, ShapeSpawnType::TwoBeauty}, {52, ShapeSpawnType::ThreeBeauty},
        {64, ShapeSpawnType::ThreeBeauty}};
    for (const auto& [cells, type] : cases) {
        const float occupancy = static_cast<float>(cells) / 64;
        EXPECT_EQ(Spawner::OfferTypeOf(occupancy, defaults, Spawner::OfferRule::TurnFlow), type) << cells;
        EXPECT_EQ(Spawner::OfferTypeOf(occupancy, defaults, Spawner::OfferRule::Spawner), type) << cells;
    }
    // Where the settings leave a gap, the turn flow asks for one beauty and the spawner for the next kind.
    ShapeSpawnerConfig gap;
    // With this limit 0.55 is too full for one beauty but still below the range for two, which is
    // where the two rules part.
    gap.MaxOccupiedOfferOneBeauty = 0.5f;
    EXPECT_EQ(Spawner::OfferTypeOf(0.55f, gap, Spawner::OfferRule::TurnFlow), ShapeSpawnType::OneBeauty);
    EXPECT_EQ(Spawner::OfferTypeOf(0.55f, gap, Spawner::OfferRule::Spawner), ShapeSpawnType::TwoBeauty);
    EXPECT_EQ(Spawner::OfferTypeOf(1.5f, defaults, Spawner::OfferRule::Spawner), ShapeSpawnType::OneBeauty);
    EXPECT_THAT((std::vector{Spawner::RegionReplacements(ShapeSpawnType::Normal),
                             Spawner::RegionReplacements(ShapeSpawnType::TwoBeauty),
                             Spawner::RegionReplacements(ShapeSpawnType::Perfect)}),
                ElementsAre(0, 2, 0));
}

TEST(Spawner, WeightsFollowTheScoreStageAndNeverFallBelowTheFloor) {
    const std::vector<ScorePerStageData> stages{{500}, {1000}};
    // A score equal to a limit already belongs to the next stage, a score past the last limit
    // stays at the last index, and an empty list gives 0.
    EXPECT_THAT((std::vector{Spawner::StageOf(stages, 0), Spawner::StageOf(stages, 499), Spawner::StageOf(stages, 500),
                             Spawner::StageOf(stages, 5000), Spawner::StageOf({}, 10)}),
                ElementsAre(0, 0, 1, 1, 0));
    ShapeSpawnerConfig shared;
    shared.ScorePerStages = stages;
    PoolShapeConfig falling;
    // A score of 700 is stage 1, so this weight becomes 1 - 1 * 2 = -1 and is raised to the floor
    // of 0.1; the rising pool gets 1 + 1 * 0.5 = 1.5.
    falling.WeightPoolClassic = {1, GrowType::Decrease, 2};
    PoolShapeConfig rising;
    rising.WeightPoolClassic = {1, GrowType::Increase, 0.5f};
    PoolShapeConfig odd;
    odd.Weight = 4;
    // With a growth kind outside the enum's named values the pool keeps the weight it had, 4.
    odd.WeightPoolClassic = {1, static_cast<GrowType>(9), 1};
    shared.PoolShapeConfigs = {falling, rising, odd};
    ShapeSpawnerConfig copy = shared;
    Spawner::CalculateWeightBasedOnScore(copy, shared, 700);
    EXPECT_FLOAT_EQ(copy.PoolShapeConfigs[0].Weight, 0.1f);
    EXPECT_FLOAT_EQ(copy.PoolShapeConfigs[1].Weight, 1.5f);
    EXPECT_FLOAT_EQ(copy.PoolShapeConfigs[2].Weight, 4);
    // The shared settings keep theirs.
    EXPECT_FLOAT_EQ(shared.PoolShapeConfigs[0].Weight, 0);
}

TEST(Spawner, PoolsAreDrawnByTheirWeights) {
    const Catalogue catalogue;
    ShapeSpawnerConfig config;
    PoolShapeConfig light, heavy, empty;
    light.Weight = 1;
    light.ShapeRatios = {ShapeRatio::Of(catalogue.owned[0])};
    heavy.Weight = 3;
    // Both entries are the same shape, so only the choice of pool is measured, not the draw inside
    // it.
    heavy.ShapeRatios = {ShapeRatio::Of(catalogue.owned[1]), ShapeRatio::Of(catalogue.owned[1])};
    config.PoolShapeConfigs = {light, heavy, empty};
    RandomStream random(11);
    int heavies = 0;
    for (int i = 0; i < 4000; ++i) heavies += config.GetRandomShapeByWeight(random) == catalogue.shapes[1] ? 1 : 0;
    // Weight 3 out of 4 gives 0.75. Over 4000 draws the standard deviation is about 0.007, so the
    // band allows for chance but not for wrong weights.
    EXPECT_NEAR(heavies / 4000.0, 0.75, 0.03);
    EXPECT_EQ(ShapeSpawnerConfig().GetRandomShapeByWeight(random), nullptr);
}

TEST(Spawner, OffersAreFeasibleOrEndWithARescue) {
    const Catalogue catalogue;
    ShapeSpawnerConfig shared;
    PoolShapeConfig pool;
    pool.ShapeType = ShapeType::Big;
    pool.Weight = 1;
    pool.ShapeRatios = {ShapeRatio::Of(catalogue.owned[10])};
    shared.PoolShapeConfigs = {pool};
    const std::vector<const ShapeData*> rescues{catalogue.shapes[0]};
    const Spawner::Catalogue lists{catalogue.shapes, rescues, rescues};
    RandomStream random(2);

    const LogCapture log;
    ShapeSpawnerConfig copy = shared;
    Spawner::Upcoming upcoming = Spawner::CreateSmartShape(copy, shared, lists, BoardMatrix::Empty(), 0, random);
    EXPECT_TRUE(log.Has("Found valid set after 0 attempts"));
    EXPECT_TRUE(SmartBoardSim::IsSequencePossible(BoardMatrix::Empty(), upcoming));

    // No room for three squares of 3 by 3: six tries, then slot 2 takes the rescue.
    const BoardMatrix tight =
        MakeBoard({".#######", "#.######", "##.#####", "###.####", "####.###", "#####.##", "######.#", "#######."});
    // Only the diagonal is free, so no square fits while Dot does. The rescue replaces the last
    // slot alone; the two squares before it stay.
    upcoming = Spawner::CreateSmartShape(copy, shared, lists, tight, 0, random);
    EXPECT_THAT(Names({upcoming.begin(), upcoming.end()}), ElementsAre("Square3", "Square3", "Dot"));

    // Every full offer of the real draw is feasible on boards with room.
    for (int trial = 0; trial < 20; ++trial) {
        BoardMatrix board = BoardMatrix::Empty();
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) board(r, c) = random.Unit() < 0.35f ? 1 : 0;
        }
        // The random fill may complete a row or column, which is cleared before the offer is made.
        SimulateClearLines(board);
        ShapeSpawnerConfig wide = shared;
        wide.PoolShapeConfigs[0].ShapeRatios.clear();
        for (const auto& shape : catalogue.owned) wide.PoolShapeConfigs[0].ShapeRatios.push_back(ShapeRatio::Of(shape));
        ShapeSpawnerConfig wideCopy = wide;
        const Spawner::Upcoming offer =
            Spawner::CreateShapesFollowType(Spawner::OfferTypeOf(board.Occupancy(), wide, Spawner::OfferRule::TurnFlow),
                                            wideCopy, wide, lists, board, 0, random);
        // An offer that can be placed passes. One that cannot must carry Dot, the only rescue in
        // the lists, in its last slot.
        if (SmartBoardSim::IsSequencePossible(board, offer)) continue;
        // Only the rescue is untested.
        EXPECT_EQ(offer[2], catalogue.shapes[0]);
    }
}

TEST(Spawner, GemsGoOnlyToGoalsStillOpenAndOnlyInAdventure) {
    RandomStream random(4);
    const GoalTable open{{GoalItemType::GemRed, 0}, {GoalItemType::GemBlue, 2}};
    const GoalTable done{{GoalItemType::GemRed, 0}};
    int blue = 0;
    // Red has nothing left to collect and must not appear, while blue takes two draws in three and
    // the rest give no gem. The finished table and classic mode must give none in each round.
    for (int i = 0; i < 3000; ++i) {
        const GoalItemType gem = Spawner::DrawSlotGem(PlayMode::Adventure, open, random);
        ASSERT_TRUE(gem == GoalItemType::None || gem == GoalItemType::GemBlue);
        blue += gem == GoalItemType::GemBlue ? 1 : 0;
        ASSERT_EQ(Spawner::DrawSlotGem(PlayMode::Adventure, done, random), GoalItemType::None);
        ASSERT_EQ(Spawner::DrawSlotGem(PlayMode::Classic, open, random), GoalItemType::None);
    }
    EXPECT_NEAR(blue / 3000.0, 2.0 / 3, 0.03);
}

TEST(Spawner, ReviveShapesFitOrFallBackUntested) {
    const Catalogue catalogue;
    const std::vector<const ShapeData*> revive{catalogue.shapes[0], catalogue.shapes[1]};
    const Spawner::Catalogue lists{catalogue.shapes, revive, revive};
    RandomStream random(8);
    EXPECT_EQ(Spawner::GetShapeWatchAds(BoardMatrix::Empty(), lists, random).size(), 3u);
    // Nothing fits a full board, yet three shapes still come back, so a caller cannot take them as
    // placeable.
    const std::vector<const ShapeData*> none = Spawner::GetShapeWatchAds(FullBoardBut({}), lists, random);
    EXPECT_EQ(none.size(), 3u);
    // Bar2 has no place in the single free cell, which makes the turn hard. The null stands for an
    // empty slot.
    EXPECT_TRUE(Spawner::IsHardTurn(FullBoardBut({{0, 0}}), {catalogue.shapes[0], catalogue.shapes[1], nullptr}));
    // Each dot fits the free cell when taken by itself, so the turn is not hard although there is
    // one cell for two dots.
    EXPECT_FALSE(Spawner::IsHardTurn(FullBoardBut({{0, 0}}), {catalogue.shapes[0], catalogue.shapes[0], nullptr}));
}

} // namespace
} // namespace tevrinquass
