// The triple mode's plain rules: the repeat rule and the remote lists, the level pick, the pool draw, the tray, the
// hint, the pile, the pour, the shuffle and the merge.
#include "games/tilematch/rules/CodeUtility.h"
#include "games/tilematch/rules/LevelList.h"
#include "games/tilematch/rules/LevelPick.h"
#include "games/tilematch/rules/LevelRun.h"
#include "games/tilematch/rules/Merge.h"
#include "games/tilematch/rules/Pile.h"
#include "games/tilematch/rules/TilePool.h"
#include "games/tilematch/rules/Tray.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

using tilematch::kMatch3;
using tilematch::kZiriz2;

TEST(TileMatchLevelList, RepeatRule) {
    struct Case {
        int level, size, start, place;
    };
    const Case cases[] = {
        {1, 100, 51, 1},    {100, 100, 51, 100}, {101, 100, 51, 51},   {150, 100, 51, 100},
        {151, 100, 51, 51}, {101, 100, 120, 51}, {150, 100, 120, 100}, {4, 3, 2, 2},
        {5, 3, 2, 3},       {6, 3, 2, 2},        {0, 10, 5, 1},        {-3, 10, 5, 1},
        {11, 10, 1, 1},     {12, 10, 0, 2},      {7, 1, 1, 1},         {5, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tilematch::RepeatedPlace(c.level, c.size, c.start), c.place)
            << "level " << c.level << " of " << c.size << " from " << c.start;
    }
}

TEST(TileMatchLevelList, SequenceGivesTheNumbersAndCountsWithItsOwnSize) {
    const std::vector<int> sequence{3, 1, 2};
    EXPECT_EQ(tilematch::LevelNumberToLoad(2, sequence, 100, 2), 1);
    EXPECT_EQ(tilematch::LevelNumberToLoad(3, sequence, 100, 2), 2);
    EXPECT_EQ(tilematch::LevelNumberToLoad(4, sequence, 100, 2), 1);
    EXPECT_EQ(tilematch::LevelNumberToLoad(4, {}, 100, 2), 4);
}

TEST(TileMatchLevelList, RemoteTokens) {
    struct Case {
        const char* text;
        std::vector<int> sequence;
        const char* logged;
    };
    const Case cases[] = {
        {"", {}, nullptr},
        {"3 1 2", {3, 1, 2}, nullptr},
        {" 12.0  4 ", {12, 4}, nullptr},
        {"3 x 2", {}, "Not int found: x"},
        {"3 12.5", {}, "Not int found: 12.5"},
        {"3 21", {}, "Level out of Maps: 21"},
        {"3 0 2", {}, "Level out of Maps: 0"},
        {"-1", {}, "Level out of Maps: -1"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(tilematch::ParseLevelSegment(c.text, 20), c.sequence) << c.text;
        if (c.logged) {
            EXPECT_TRUE(log.Has(std::string("LEVEL SEQMENT: ") + c.logged)) << c.text;
        } else {
            EXPECT_TRUE(log.lines.empty()) << c.text;
        }
    }
    EXPECT_EQ(tilematch::ParseLevelTimes("90 x 60 12.0 12.5"), (std::vector<int>{90, -1, 60, 12, -1}));
    EXPECT_TRUE(tilematch::ParseLevelTimes("").empty());
}

TEST(TileMatchLevelList, LevelTimeByTheModesIndex) {
    // Records numbered 1, 2, 2, 3; the list covers the first three places.
    const std::vector<int> numbers{1, 2, 2, 3};
    const std::vector<int> times{90, -1, 60};
    struct Case {
        const tilematch::ModeDescriptor* mode;
        int number;
        float seconds;
    };
    const Case cases[] = {
        {&kMatch3, 1, 90}, {&kMatch3, 2, 200}, {&kMatch3, 3, 200}, {&kMatch3, 9, 200},
        {&kZiriz2, 1, 90}, {&kZiriz2, 2, 200}, {&kZiriz2, 3, 60},  {&kZiriz2, 4, 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tilematch::LevelTime(*c.mode, numbers, c.number, times, 200), c.seconds)
            << c.mode->name << " " << c.number;
    }
}

TEST(TileMatchCodeUtility, InvariantParses) {
    struct Case {
        const char* text;
        bool isInt;
        int intValue;
        bool isDouble;
        double doubleValue;
    };
    const Case cases[] = {
        {"12", true, 12, true, 12},
        {"12.0", true, 12, true, 12},
        {"  12 ", true, 12, true, 12},
        {"12.5", false, 0, true, 12.5},
        {"1,000", false, 0, true, 1000},
        {"1,000.5", false, 0, true, 1000.5},
        {"-7", true, -7, true, -7},
        {"7-", false, 0, true, -7},
        {"1e2", true, 100, false, 0},
        {"", false, 0, false, 0},
        {"x", false, 0, false, 0},
        {"nan", false, 0, false, 0},
        {"99999999999", false, 0, true, 99999999999.0},
        {".", false, 0, false, 0},
        {"+.5", false, 0, true, 0.5},
    };
    for (const Case& c : cases) {
        int i = -99;
        double d = -99;
        EXPECT_EQ(CodeUtility::TryParseInt(c.text, i), c.isInt) << c.text;
        if (c.isInt) EXPECT_EQ(i, c.intValue) << c.text;
        EXPECT_EQ(CodeUtility::TryParseDouble(c.text, d), c.isDouble) << c.text;
        if (c.isDouble) EXPECT_DOUBLE_EQ(d, c.doubleValue) << c.text;
    }
    float f = 0;
    EXPECT_TRUE(CodeUtility::TryParseFloat("2.5e-1", f));
    EXPECT_FLOAT_EQ(f, 0.25f);
    EXPECT_EQ(CodeUtility::ParseInt(" 42"), 42);
    EXPECT_THROW(CodeUtility::ParseInt("4.0"), std::invalid_argument);
    EXPECT_THROW(CodeUtility::ParseFloat("four"), std::invalid_argument);
    EXPECT_DOUBLE_EQ(CodeUtility::ParseDouble("1,234.5"), 1234.5);
}

TEST(TileMatchLevelPick, GetLevel) {
    const std::vector<int> normal{1, 2, 3, 4, 5};
    const std::vector<int> streak{7, 8};
    const std::vector<std::string> rungs{"7", "8, 7", "0,0", "7,x", "9", " 0 , 8 "};
    struct Case {
        int number, match3Level, selectedMode, currentStreak;
        bool custom;
        LevelChoice choice;
    };
    using L = LevelChoice::List;
    const Case cases[] = {
        {4, 1, 0, 0, true, {L::Normal, 0}},  // level 1 plays record 1 even in a run
        {4, 2, -1, 0, true, {L::Normal, 3}}, // no run
        {4, 2, 0, 0, true, {L::Streak, 0}},  // the rung's one number
        {4, 2, 0, 0, false, {L::Normal, 3}}, // the tier has no custom sequences
        {4, 2, 0, 2, true, {L::Normal, 3}},  // "0,0" would draw for ever: the normal level
        {4, 2, 0, 3, true, {L::Normal, 3}},  // malformed: the normal level
        {4, 2, 0, 4, true, {L::Normal, 3}},  // no streak record of 9
        {4, 2, 0, 5, true, {L::Streak, 1}},  // 0 is drawn again, so 8
        {4, 2, 0, 6, true, {L::Normal, 3}},  // past the rungs
        {9, 2, -1, 0, false, {}},            // no record
    };
    for (const Case& c : cases) {
        RandomStream random(5);
        const StreakRun run{c.selectedMode, c.currentStreak, c.custom, rungs};
        EXPECT_EQ(GetLevel(c.number, c.match3Level, run, normal, streak, random), c.choice)
            << c.number << " at " << c.match3Level << " rung " << c.currentStreak;
    }
    // "8, 7" draws both at about equal chances.
    RandomStream random(1);
    int eights = 0;
    for (int i = 0; i < 1000; ++i) eights += *DrawCustomLevel("8, 7", random) == 8;
    EXPECT_NEAR(eights, 500, 60);
}

TEST(TileMatchLevelPick, DailyRecord) {
    const std::vector<int> days{1, 2, 3, 5};
    EXPECT_EQ(DailyRecordIndex(days, 5), 3);
    EXPECT_EQ(DailyRecordIndex(days, 4), 3);  // (4 - 1) % 4
    EXPECT_EQ(DailyRecordIndex(days, 31), 2); // (31 - 1) % 4
    EXPECT_EQ(DailyRecordIndex({}, 3), -1);
}

TEST(TileMatchTilePool, DetailsTakeThePoolInTurn) {
    struct Case {
        std::vector<DetailTile> details;
        std::vector<int> pool;
        std::vector<int> tiles;
    };
    const Case cases[] = {
        // The pool details take places 1 and 2, passing over the level's own 5.
        {{{5, 3}, {-1, 3}, {-1, 3}}, {9, 8, 5, 7}, {5, 8, 7}},
        {{{-1, 3}, {-1, 3}, {-1, 3}}, {4, 3, 2, 1}, {4, 3, 2}},
        // Passing over wraps back to the start.
        {{{-1, 3}, {-1, 3}, {2, 3}}, {4, 1, 2}, {4, 1, 2}},
        {{{1, 3}, {-1, 3}, {-1, 3}}, {0, 2, 1}, {1, 2, 0}},
        // More pool details than the pool: the place wraps in place of running off.
        {{{-1, 3}, {-1, 3}, {-1, 3}, {-1, 3}}, {6, 7}, {6, 7, 6, 7}},
        // No pool.
        {{{-1, 3}, {3, 3}}, {}, {-1, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawDetailTiles(c.details, c.pool), c.tiles);
}

// The tray as (key, tile, order, slot) rows.
std::vector<std::array<int, 4>> Rows(const TrayModel& tray) {
    std::vector<std::array<int, 4>> rows;
    for (const TrayObject& o : tray.Objects()) rows.push_back({o.key, o.tileId, o.realIndex, o.index});
    return rows;
}

TEST(TileMatchTray, OrderAndRemovalUnderASecondTap) {
    enum { A = 10, B = 11, C = 12 };
    TrayModel tray;
    tray.Insert(1, A, 6);
    tray.Insert(2, B, 6);
    // A goes after the last A, B moves one on.
    TrayInsert third = tray.Insert(3, A, 6);
    EXPECT_EQ(third.realIndex, 1);
    EXPECT_EQ(Rows(tray), (std::vector<std::array<int, 4>>{{1, A, 0, 0}, {2, B, 2, 2}, {3, A, 1, 1}}));
    third = tray.Insert(4, A, 6);
    EXPECT_EQ(third.index, 2);
    EXPECT_EQ(third.triple, (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(third.full);
    // B's order closes up at once; its slot waits for the removal's end.
    EXPECT_EQ(Rows(tray), (std::vector<std::array<int, 4>>{{2, B, 0, 3}}));
    // A tap during the removal: in order behind B, shown behind B's slot.
    const TrayInsert during = tray.Insert(5, C, 6);
    EXPECT_EQ(during.realIndex, 1);
    EXPECT_EQ(during.index, 4);
    tray.SettleSlots();
    EXPECT_EQ(Rows(tray), (std::vector<std::array<int, 4>>{{2, B, 0, 0}, {5, C, 1, 1}}));
    // Objects are known by key: two of one tile with one name would still be two.
    EXPECT_NE(tray.Find(2), nullptr);
    EXPECT_EQ(tray.Find(3), nullptr);
}

TEST(TileMatchTray, FullOnlyWithoutATriple) {
    TrayModel tray;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tray.Insert(i, i, 6).full);
    EXPECT_FALSE(tray.Insert(4, 0, 6).full);
    // The sixth slot taken by a new tile: full.
    TrayModel filled = tray;
    EXPECT_TRUE(filled.Insert(5, 9, 6).full);
    // The sixth makes a triple: it leaves first, so not full.
    const TrayInsert triple = tray.Insert(5, 0, 6);
    EXPECT_FALSE(triple.full);
    EXPECT_EQ(triple.triple.size(), 3u);
    EXPECT_EQ(tray.Count(), 3);
}

TEST(TileMatchTray, SlotsFromTheRemoteText) {
    struct Case {
        const char* text;
        int total, ads, playable;
    };
    // A count the tray can't hold, from none to one that would hang the level's entry, is no count.
    const Case cases[] = {
        {"7-1", 7, 1, 6},  {"5-3", 5, 3, 3},          {"10-0", 10, 0, 10},        {"x-2", 8, 2, 6},  {"9", 9, 1, 8},
        {"", 8, 1, 7},     {"3-0", 3, 0, 3},          {"3-3", 3, 3, 3},           {"2-0", 8, 0, 8},  {"0-0", 8, 0, 8},
        {"11-0", 8, 0, 8}, {"2000000000-1", 8, 1, 7}, {"99999999999-1", 8, 1, 7}, {"7--3", 7, 1, 6}, {"7-8", 7, 1, 6},
        {"-5", 8, 5, 3},   {"ten-one", 8, 1, 7},
    };
    for (const Case& c : cases) {
        const TraySlots slots = ParseTraySlots(c.text);
        EXPECT_EQ(slots.totalAmount, c.total) << c.text;
        EXPECT_EQ(slots.adsSlotAmount, c.ads) << c.text;
        EXPECT_EQ(slots.slotAmount, c.playable) << c.text;
    }
    EXPECT_FLOAT_EQ(SlotX(0, 7), -4.5f);
    EXPECT_FLOAT_EQ(SlotX(6, 7), 4.5f);
    EXPECT_FLOAT_EQ(TrayScale(100, 10), 1);
    EXPECT_FLOAT_EQ(TrayScale(10, 10), 10 / 15.5f);
    // The frame, drawn round seven slots, keeps their room at its ends round more.
    EXPECT_FLOAT_EQ(FrameStretch(3), 1);
    EXPECT_FLOAT_EQ(FrameStretch(7), 1);
    EXPECT_FLOAT_EQ(FrameStretch(10), 17.1f / 12.6f);
}

TEST(TileMatchTray, HintTarget) {
    const auto tray = [](std::vector<int> tiles) {
        std::vector<TrayObject> objects;
        for (size_t i = 0; i < tiles.size(); ++i) objects.push_back({static_cast<int>(i), tiles[i], 0, 0});
        return objects;
    };
    struct Case {
        std::vector<int> tiles;
        int playable;
        int first;
        std::array<int, 2> target;
    };
    const Case cases[] = {
        {{}, 6, 4, {4, 3}},
        {{}, 6, -1, {-1, 3}},
        {{1, 1, 2}, 6, 4, {1, 1}},
        {{1, 2, 3, 4, 5}, 6, 4, {-1, 0}},
        {{1, 2, 3, 4, 4}, 6, 4, {4, 1}},
        {{2, 1, 1}, 4, 4, {1, 1}},
        {{2, 3}, 6, 4, {2, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(HintTarget(tray(c.tiles), c.playable, 3, c.first), c.target);
}

TEST(TileMatchPile, PourTimingAndLoops) {
    struct Case {
        int objects;
        float seconds;
        bool fades;
        int repeats;
    };
    const Case cases[] = {
        {100, 2.5f, false, 2}, {65, 1.8f, true, 0}, {70, 1.9f, false, 0},
        {75, 2.0f, false, 0},  {0, 0.5f, true, 0},  {200, 4.5f, false, 12},
    };
    for (const Case& c : cases) {
        const float t = PourDuration(c.objects);
        EXPECT_FLOAT_EQ(t, c.seconds) << c.objects;
        EXPECT_EQ(PourSoundFades(t), c.fades) << c.objects;
        EXPECT_EQ(PourSoundRepeats(t), c.repeats) << c.objects;
    }
    EXPECT_EQ(BagTravels(2.5f, 1), 3);
    EXPECT_EQ(ReleasedByCounter(0, 10), 1);
    EXPECT_EQ(ReleasedByCounter(3.5f, 10), 4);
    EXPECT_EQ(ReleasedByCounter(10, 10), 10);
    const Vec3 straight = PourDirection({0, 1, 0}, 0, 0);
    EXPECT_NEAR(straight.y, 1, 1e-5f);
    const Vec3 bent = PourDirection({0, 0, 1}, 10, 0);
    EXPECT_NEAR(glm::length(bent), 1, 1e-5f);
    EXPECT_GT(bent.x, 0);
    EXPECT_GT(bent.y, 0);
}

TEST(TileMatchPile, PositionsStayInTheBasket) {
    RandomStream random(3);
    const BasketWalls walls{-20, 20, -30, 30};
    for (int i = 0; i < 200; ++i) {
        const Vec3 p = RandomItemPosition(1, 60, walls, std::nullopt, random);
        const float m = 0.2f;
        EXPECT_GE(p.x, 5 * (m - 4) - 1e-4f);
        EXPECT_LE(p.x, 5 * (4 - m) + 1e-4f);
        EXPECT_GE(p.z, 5 * (m - 6) - 1e-4f);
        EXPECT_LE(p.z, 5 * (6 - m) + 1e-4f);
        EXPECT_GE(p.y, 5 * m - 1e-4f);
        EXPECT_LE(p.y, 5 * (1.5f * 0.4f + 0.4f * 60 / 50) + 1e-4f);
        const Vec3 back = RandomItemPosition(1, 60, walls, 7.0f, random);
        EXPECT_GE(back.y, 7 - 1e-4f);
        EXPECT_LE(back.y, 7 + 5 * m + 1e-4f);
    }
}

TEST(TileMatchPile, ShufflePathTurnsMoreThanOnceAndEndsAtTheTarget) {
    RandomStream random(9);
    const Vec3 start(3, 1, 1.5f);
    const Vec3 end(0, 2, 4.5f);
    EXPECT_FLOAT_EQ(ShuffleAngle(start), 0);
    EXPECT_FLOAT_EQ(ShuffleAngle(end), 90);
    EXPECT_FLOAT_EQ(ShuffleAngle({0, 0, -1}), 270);
    const std::vector<Vec3> path = ShufflePath(start, end, random);
    // From 0 to 450 degrees: points at 45 .. 405, then the end.
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path.back(), end);
    // A quarter of the way (at 112.5) the path has risen by 5 and widened to 5; halfway it still stands there.
    EXPECT_NEAR(glm::length(glm::vec2(path[2].x, path[2].z - 1.5f)), 5, 1e-4f);
    EXPECT_NEAR(path[2].y, 6, 1e-4f);
    EXPECT_NEAR(path[0].y, 1 + 5 * 45 / 112.5f, 1e-4f);
    struct Case {
        float minY, maxY, startY, endY, wait, duration;
    };
    const Case cases[] = {
        {0, 0.4f, 0.4f, 0, 0, 2},   // within half a unit: all at once
        {0, 2, 2, 0, 0, 2 + 0 + 1}, // the highest starts first and lasts one chain more
        {0, 2, 0, 2, 1, 2 + 1 + 0}, // the lowest waits a chain
        {0, 2, 1, 5, 0.5f, 2 + 1 + 0.5f},
    };
    for (const Case& c : cases) {
        const ShuffleTiming timing = ShuffleTimes(c.minY, c.maxY, c.startY, c.endY, 2, 1);
        EXPECT_FLOAT_EQ(timing.wait, c.wait);
        EXPECT_FLOAT_EQ(timing.duration, c.duration);
    }
    EXPECT_FLOAT_EQ(ShuffleSettleDelay(0, 2, 2, 1), 5);
    EXPECT_FLOAT_EQ(ShuffleSettleDelay(0, 0.5f, 2, 1), 2);
    EXPECT_FLOAT_EQ(FlatWaveDelay(0, -10, 10, 0.4f), 0.2f);
}

TEST(TileMatchMerge, TripleTimeline) {
    using tilematch::MergeObject;
    using tilematch::MergeStep;
    const tilematch::MergeSettings defaults;
    // Given right, left, centre: the timeline orders them by x.
    const std::vector<MergeObject> objects{{{2, 0, 0}}, {{-2, 0, 0}}, {{0, 0, 0}, {0, 1, 0}, {2, 2, 2}}};
    const std::vector<MergeStep> steps = tilematch::MergeTimeline(kMatch3, objects, defaults);
    EXPECT_NEAR(tilematch::MergeEnd(steps), 1.63f, 1e-5f);
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].object, 1);
    EXPECT_EQ(steps[1].object, 2);
    EXPECT_EQ(steps[2].object, 0);
    EXPECT_NEAR(steps[3].at, 0.68f, 1e-5f);
    EXPECT_NEAR(steps[6].at, 1.18f, 1e-5f);
    EXPECT_NEAR(steps[8].at, 1.38f, 1e-5f);
    EXPECT_NEAR(steps[11].at, 1.53f, 1e-5f);
    EXPECT_EQ(steps[6].target, Vec3(0, 0.9f, 0));
    EXPECT_EQ(steps[10].target, Vec3(3));
    // A short swell still waits 0.15 s before the shrink.
    tilematch::MergeSettings quick;
    quick.scaleOutDuration = 0.01f;
    EXPECT_NEAR(tilematch::MergeTimeline(kMatch3, objects, quick)[11].at, 1.38f + 0.15f, 1e-5f);
    // Two objects shrink one after the other.
    const std::vector<MergeStep> two = tilematch::MergeTimeline(kMatch3, std::span(objects).first(2), defaults);
    EXPECT_NEAR(tilematch::MergeEnd(two), 0.3f, 1e-5f);
    // The pair mode's merge slides the outer two and squashes all.
    const std::vector<MergeStep> pair = tilematch::MergeTimeline(kZiriz2, objects, defaults, {0, 1, 0});
    EXPECT_NEAR(tilematch::MergeEnd(pair), 0.2f + 0.2f + 0.02f + 0.05f + 0.1f, 1e-5f);
    EXPECT_EQ(pair[0].target, Vec3(1.5f, 0, 0));
}

TEST(TileMatchBolt, PointsBendOnlySideways) {
    RandomStream random(2);
    const Vec3 start(0, 0, 5);
    const Vec3 head(10, 4, 5);
    for (int i = 0; i < 50; ++i) {
        const std::array<Vec3, 5> points = tilematch::BoltPoints(start, head, 0.2f, random);
        EXPECT_EQ(points[0], start);
        EXPECT_EQ(points[4], head);
        EXPECT_NEAR(points[2].x, 5, 0.2f + 1e-5f);
        EXPECT_NEAR(points[2].y, 2, 0.2f + 1e-5f);
        for (const Vec3& p : points) EXPECT_EQ(p.z, 5);
    }
}

TEST(TileMatchLevelRun, TimerTextRoundsHalvesToEven) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{90.5f, "01:30"}, {91.5f, "01:32"}, {90.4f, "01:30"},
                          {90.6f, "01:31"}, {0.5f, "00:00"},  {299.5f, "05:00"}};
    for (const Case& c : cases) EXPECT_EQ(LevelTimeText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(RoundHalfToEven(-0.5f), 0);
    EXPECT_EQ(RoundHalfToEven(-1.5f), -2);
}

TEST(TileMatchLevelRun, CountersAndTheEntryGate) {
    LevelCounters counters{2, 3, 40, 95.5f};
    counters.Reset();
    EXPECT_EQ(counters.actionNum, 0);
    // The seconds of play start again too, so that a milestone reports one level's time.
    EXPECT_EQ(counters.playTime, 0);
    LevelEntryGate gate;
    EXPECT_TRUE(gate.Request());
    // A double tap on play, with or without the loading screen: one entry.
    EXPECT_FALSE(gate.Request());
    gate.Started();
    EXPECT_TRUE(gate.Request());
}

} // namespace
} // namespace Match3
