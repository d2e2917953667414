// The plain rules of the matching modes' side features: the piggy cycle, the lucky board's stages, the boards' score,
// names, badges and rows, the fortune path and the daily-puzzle calendar.
#include "games/tilematch/dailypuzzle/CalendarRules.h"
#include "games/tilematch/fortune/FortuneRules.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/luckybox/LuckyBoxRules.h"
#include "games/tilematch/piggy/PiggyRules.h"
#include "tests/support/Harness.h"

namespace tilematch {
namespace {

Match3::PiggyConfig Piggy(int id, float min, float max, int unlock) {
    Match3::PiggyConfig config;
    config.id = id;
    config.piggyValue = {.min = min, .max = max};
    config.unlockValue = unlock;
    return config;
}

TEST(TileMatchPiggyRules, LevelsCycleAndTheBankFills) {
    using namespace piggy;
    const std::vector<Match3::PiggyConfig> levels = {Piggy(1, 100.7f, 500.9f, 300), Piggy(2, 200, 800, 400),
                                                     Piggy(3, 300, 1200, 600)};
    PiggyState state{.value = 100};
    EXPECT_EQ(CurrentLevel(levels, state)->id, 1);
    // Bought, a day later, a day later again: A, B, C, then a new cycle at A.
    const std::tuple<int, float, std::vector<int>> steps[] = {
        {2, 200, {1}},
        {3, 300, {1, 2}},
        {1, 100, {}},
    };
    for (const auto& [id, value, used] : steps) {
        NextLevel(levels, state);
        EXPECT_EQ(CurrentLevel(levels, state)->id, id);
        EXPECT_FLOAT_EQ(state.value, value) << id;
        EXPECT_EQ(state.usedIds, used) << id;
    }

    // The cap is the whole max; a full bank takes nothing.
    state.value = 480;
    EXPECT_TRUE(AddCoins(levels, state, 50));
    EXPECT_FLOAT_EQ(state.value, 500);
    EXPECT_FALSE(AddCoins(levels, state, 50));
    EXPECT_FLOAT_EQ(state.value, 500);

    // On sale from the whole unlock value.
    const std::pair<float, bool> sale[] = {{100, false}, {299.9f, false}, {300, true}, {500, true}};
    for (const auto& [value, buyable] : sale) EXPECT_EQ(CanBuy(levels[0], value), buyable) << value;
    EXPECT_FLOAT_EQ(Fill(Piggy(9, 100, 500, 300), 300), 0.5f);
    EXPECT_FLOAT_EQ(Fill(Piggy(9, 100, 100, 100), 100), 0);

    // One level only: the value restarts from its min.
    const std::vector<Match3::PiggyConfig> one = {Piggy(5, 50, 90, 60)};
    PiggyState single{.value = 80};
    NextLevel(one, single);
    EXPECT_EQ(CurrentLevel(one, single)->id, 5);
    EXPECT_FLOAT_EQ(single.value, 50);
    EXPECT_EQ(CurrentLevel({}, single), nullptr);
}

TEST(TileMatchLuckyBoxRules, Stages) {
    using namespace luckybox;
    const std::tuple<std::vector<bool>, bool, Stage> cases[] = {
        {{false, false, false}, false, Stage::Fresh},      {{false, true, false}, false, Stage::FreePicked},
        {{false, true, false}, true, Stage::ExtraAllowed}, {{true, true, true}, true, Stage::Revealed},
        {{true, true, true}, false, Stage::Revealed},
    };
    for (const auto& [opened, extra, stage] : cases) EXPECT_EQ(BoardStage(opened, extra), stage);
    const std::vector<bool> board = {false, true, false, false};
    EXPECT_TRUE(PaidPick(board));
    EXPECT_EQ(RevealSlots(board), (std::vector<size_t>{0, 2, 3}));
    EXPECT_FALSE(PaidPick({false, false}));
}

TEST(TileMatchLeaderboardRules, ScoreCountsGemsThenTheWeek) {
    using namespace leaderboard;
    // gems, leaderboard, won -> gems, leaderboard, total
    const std::tuple<BoardLevels, int, BoardLevels, int> cases[] = {
        {{0, 0}, 0, {0, 0}, -1},      {{1, 0}, 1, {2, 0}, 1},       {{299, 0}, 1, {300, 0}, 299},
        {{300, 0}, 1, {301, 1}, 301}, {{301, 1}, 1, {301, 2}, 302}, {{301, 0}, 5, {301, 5}, 305},
    };
    for (auto [levels, won, after, total] : cases) {
        AddLevels(levels, won);
        EXPECT_EQ(levels.gems, after.gems);
        EXPECT_EQ(levels.leaderboard, after.leaderboard);
        EXPECT_EQ(Total(levels), total);
    }
    EXPECT_FALSE(Submits({.gems = 1}, true));
    EXPECT_TRUE(Submits({.gems = 2}, true));
    EXPECT_FALSE(Submits({.gems = 50}, false));

    // A chest a hundred levels; several at once when the sum passed several.
    const std::tuple<int, int, int, int> rewards[] = {{99, 100, 0, 100}, {100, 100, 1, 200}, {350, 100, 3, 400}};
    for (const auto& [sum, point, chests, next] : rewards) {
        const RewardSteps steps = RewardChests(sum, point);
        EXPECT_EQ(steps.chests, chests) << sum;
        EXPECT_EQ(steps.nextCheckPoint, next) << sum;
    }
    const std::pair<DayOfWeek, int> week[] = {
        {DayOfWeek::Sunday, 1}, {DayOfWeek::Monday, 7}, {DayOfWeek::Thursday, 4}, {DayOfWeek::Saturday, 2}};
    for (const auto& [day, days] : week) EXPECT_EQ(DaysToWeekEnd(day), days);
    EXPECT_FALSE(CountryBoard(""));
    EXPECT_EQ(CountryBoard("VN"), "VN");
}

TEST(TileMatchLeaderboardRules, Names) {
    using namespace leaderboard;
    const std::string_view list = "admin\r\nboss\n\rgod\rx\nmod,er/at'or";
    const std::tuple<Fork, const char*, NameCheck> cases[] = {
        {Fork::Triple, "", NameCheck::Empty},
        {Fork::Triple, "Lena", NameCheck::Accepted},
        {Fork::Triple, "Abc", NameCheck::Invalid},            // too short
        {Fork::Triple, "Abcdefghijklmn", NameCheck::Invalid}, // 14, too long
        {Fork::Triple, "Lena!", NameCheck::Invalid},          // a special character
        {Fork::Triple, "Le_na", NameCheck::Invalid},
        {Fork::Triple, " Lena", NameCheck::Invalid}, // an edge space
        {Fork::Triple, "Le na", NameCheck::Accepted},
        {Fork::Triple, "admin", NameCheck::Forbidden},     // an entry of the list, exactly
        {Fork::Triple, "Admin", NameCheck::Accepted},      // the triple mode minds case
        {Fork::Triple, "moderator", NameCheck::Forbidden}, // the entry without its marks
        {Fork::Triple, "superadmin", NameCheck::Accepted}, // only the whole name
        {Fork::Pair, "SuperAdmin", NameCheck::Forbidden},  // the pair mode looks inside, case-blind
        {Fork::Pair, "Max Power", NameCheck::Accepted},    // "x" is too short an entry to count
        {Fork::Pair, "GODzilla", NameCheck::Forbidden},
        {Fork::Triple, "Élodie", NameCheck::Accepted},          // UTF-16 length 6
        {Fork::Triple, "😀😀", NameCheck::Accepted},            // four UTF-16 units
        {Fork::Triple, "bossbossbossboss", NameCheck::Invalid}, // too long, not on the list
        {Fork::Pair, "bossbossbossboss", NameCheck::Forbidden}, // on the list and too long: not allowed
    };
    for (const auto& [fork, name, check] : cases) EXPECT_EQ(CheckName(fork, name, list, 4, 13), check) << name;
    EXPECT_EQ(NameWarning(NameCheck::Invalid, 4, 12),
              "The Name must be between 4 and 12 characters long and contains no special character!");
    EXPECT_EQ(NameWarning(NameCheck::Forbidden, 4, 12), "Sorry, this name is not allowed. Please choose another name");
    EXPECT_EQ(NameWarning(NameCheck::Accepted, 4, 12), "");
}

TEST(TileMatchLeaderboardRules, BadgesRanksAndRows) {
    using namespace leaderboard;
    const std::vector<Badge> group = {{1, 1, 100}, {2, 101, 200}, {3, 201, 299}, {4, 301, 400}};
    const std::vector<std::span<const Badge>> groups = {group};
    const std::pair<int, int> levels[] = {{0, 1}, {1, 1}, {150, 2}, {299, 3}, {300, 4}, {350, 4}, {999, 4}};
    for (const auto& [gem, id] : levels) {
        const Badge* badge = BadgeForLevel(groups, gem);
        ASSERT_NE(badge, nullptr) << gem;
        EXPECT_EQ(badge->id, id) << gem;
    }
    EXPECT_EQ(BadgeById(groups, 3, 10)->id, 3);
    // An unknown id falls back to the player's own level, and none for a level that no rule answers.
    EXPECT_EQ(BadgeById(groups, 42, 0)->id, 1);
    EXPECT_EQ(BadgeById(groups, 42, 50), nullptr);
    // A group of fewer than four badges has no top badge.
    const std::vector<Badge> small = {{1, 1, 100}};
    const std::vector<std::span<const Badge>> smallGroups = {small};
    EXPECT_EQ(BadgeForLevel(smallGroups, 500), nullptr);

    const std::pair<int, std::optional<size_t>> ranks[] = {
        {1, 0}, {3, 2}, {4, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [rank, look] : ranks) EXPECT_EQ(RankLook(rank, 3), look) << rank;

    const std::tuple<const char*, int, int> rows[] = {
        {R"({"avatarId":7,"gemsCollectionId":3})", 7, 3},
        {R"({"avatarId":7})", 7, 0},
        {"", 1, 1},
        {"not json", 1, 1},
        {"[1,2]", 1, 1},
        {R"({"avatarId":"seven"})", 1, 1},
    };
    for (const auto& [text, avatar, badge] : rows) {
        zelto::LeaderboardScore row{.metadata = text};
        const PlayerMetadata metadata = MetadataOf(row);
        EXPECT_EQ(metadata.avatarId, avatar) << text;
        EXPECT_EQ(metadata.gemsCollectionId, badge) << text;
    }
    zelto::LeaderboardScore written{.metadata = WriteMetadata({.avatarId = 12, .gemsCollectionId = 2})};
    EXPECT_EQ(MetadataOf(written).avatarId, 12);
}

TEST(TileMatchFortuneRules, LabelsAndProgress) {
    using namespace fortune;
    FortuneState state;
    EXPECT_EQ(NodeLabels(ShortPath, state, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(NodeLabels(LongPath, state, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(NodeLabels(7, state, 3).empty());
    // Once the short path's top passes the long path's, the long path moves on six, once a call.
    state.maxFortuneStreak = 9;
    EXPECT_EQ(NodeLabels(LongPath, state, 6), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(state.customFortuneStreak, 12);
    EXPECT_EQ(NodeLabels(LongPath, state, 6).back(), 12);

    const std::tuple<int, int, int, int, float> cases[] = {
        // shape, current, max, custom, progress
        {ShortPath, 0, 3, 6, 0},   {ShortPath, 2, 3, 6, 2.0f / 3}, {ShortPath, 4, 6, 6, 1.0f / 3},
        {LongPath, 3, 3, 6, 0.5f}, {LongPath, 7, 9, 12, 1.0f / 6}, {5, 3, 3, 6, 0},
    };
    for (const auto& [shape, current, max, custom, progress] : cases) {
        const FortuneState at{.curFortuneStreak = current, .maxFortuneStreak = max, .customFortuneStreak = custom};
        EXPECT_FLOAT_EQ(Progress(shape, at), progress) << shape << " " << current;
    }
}

TEST(TileMatchFortuneRules, TheBarStretchesEachStepOverItsNodes) {
    using namespace fortune;
    const std::vector<float> three{0.2f, 0.5f, 1.0f};
    const std::vector<float> six{0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const std::tuple<std::vector<float>, float, float> cases[] = {
        // nodes, path progress, bar fill
        {three, 0, 0},
        {three, 1.0f / 6, 0.1f},
        {three, 0.5f, 0.2f + (0.5f - 1.0f / 3) * 3 * 0.3f},
        // a third in single precision is the second node's segment, not the first's end
        {three, 1.0f / 3, 0.2f},
        {three, 2.0f / 3, 0.5f},
        {three, 0.99f, 0.5f + (0.99f - 2.0f / 3) * 3 * 0.5f},
        {three, 1, 1},
        {three, 1.2f, 1},
        {six, 0.25f, 0.1f + (0.25f - 1.0f / 6) * 6 * 0.1f},
        {six, 5.0f / 6, 0.8f},
        // neither three nor six nodes: the progress as it is
        {{0.1f, 0.2f, 0.3f, 0.4f}, 0.5f, 0.5f},
        {{}, 1.5f, 1.5f},
    };
    for (const auto& [nodes, progress, fill] : cases) {
        EXPECT_NEAR(AdjustPercent(progress, nodes), fill, 1e-6f) << nodes.size() << " nodes at " << progress;
    }
}

TEST(TileMatchFortuneRules, ChestsCycleByIdPerMode) {
    using namespace fortune;
    const std::tuple<Fork, std::vector<int>, std::vector<int>> cases[] = {
        // the triple mode counts ids from 1, the pair mode from 0; a cycle starts again after the last
        {Fork::Triple, {1, 2, 3}, {0, 1, 2, 0, 1}},
        {Fork::Pair, {0, 1, 2}, {0, 1, 2, 0, 1}},
        // an invalid id ends the cycle where it stands
        {Fork::Triple, {1, 0, 3}, {0, 0, 0}},
        {Fork::Pair, {0, -1}, {0, 0}},
    };
    for (const auto& [fork, ids, places] : cases) {
        FortuneState state;
        std::vector<int> taken;
        for (size_t i = 0; i < places.size(); ++i) {
            const int peek = PeekChest(fork, ids, state);
            taken.push_back(TakeChest(fork, ids, state));
            EXPECT_EQ(peek, taken.back());
        }
        EXPECT_EQ(taken, places);
    }

    // The triple previews from the last panel: the peeked place, then those before it; a place out of the list, or a
    // node without a panel, shows nothing.
    using Places = std::vector<std::optional<int>>;
    const std::vector<bool> all{true, true, true};
    EXPECT_EQ(PreviewPlaces(2, all, 5), (Places{0, 1, 2}));
    EXPECT_EQ(PreviewPlaces(0, all, 5), (Places{std::nullopt, 0, 1}));
    EXPECT_EQ(PreviewPlaces(1, all, 1), (Places{std::nullopt, 0, std::nullopt}));
    EXPECT_EQ(PreviewPlaces(2, {true, false, true}, 5), (Places{1, std::nullopt, 2}));

    // The pair previews from the first node: the short path shows the next chest everywhere; the long path shows the
    // chest just taken on opened nodes and the chests ahead on the others, wrapping past the end to the first.
    EXPECT_EQ(PairPreviewPlaces(ShortPath, 2, {true, false, false}, 3), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(PairPreviewPlaces(LongPath, 1, {true, true, false, false, false}, 3), (std::vector<int>{0, 0, 1, 2, 0}));
    EXPECT_EQ(PairPreviewPlaces(LongPath, 0, {true, false}, 3), (std::vector<int>{0, 0}));
    EXPECT_TRUE(PairPreviewPlaces(5, 0, {true}, 3).empty());
    // The pair's first rewards read a remote key by chest id; past the fourth chest there is none.
    EXPECT_STREQ(*FirstRewardKey(0), "fortune_path_reward_first");
    EXPECT_STREQ(*FirstRewardKey(3), "fortune_path_reward_fourth");
    EXPECT_FALSE(FirstRewardKey(4));
    EXPECT_FALSE(FirstRewardKey(-1));

    FortuneState state{.curFortuneStreak = 5,
                       .maxFortuneStreak = 6,
                       .customFortuneStreak = 12,
                       .lastFortuneProgress = 0.5f,
                       .preFortuneStreak = {1, 2},
                       .fortuneRewarded = {1},
                       .preFortuneFirstReward = {1}};
    FortuneState lost = state;
    LossReset(Fork::Triple, lost);
    EXPECT_EQ(lost.curFortuneStreak, 0);
    EXPECT_EQ(lost.maxFortuneStreak, 3);
    EXPECT_EQ(lost.customFortuneStreak, 6);
    EXPECT_FLOAT_EQ(lost.lastFortuneProgress, 0);
    EXPECT_TRUE(lost.preFortuneStreak.empty());
    EXPECT_EQ(lost.fortuneRewarded, std::vector<int>{1});
    EXPECT_EQ(lost.preFortuneFirstReward, std::vector<int>{1});
    FortuneState day = state;
    DailyRefresh(Fork::Pair, day);
    EXPECT_TRUE(day.fortuneRewarded.empty());
    EXPECT_TRUE(day.preFortuneFirstReward.empty());
    EXPECT_FLOAT_EQ(day.lastFortuneProgress, 0.5f);
}

TEST(TileMatchCalendarRules, MonthCells) {
    using namespace dailypuzzle;
    // December 2026 starts on a Tuesday; today is the 29th; the 3rd and the 28th are done.
    const DateTime today(2026, 12, 29, 10);
    const int done[] = {3, 28};
    const Month month = BuildMonth(today, today, done);
    const std::tuple<size_t, DayState, int> cells[] = {
        {0, DayState::Hidden, 0},       {1, DayState::Hidden, 0},       {2, DayState::Playable, 1},
        {4, DayState::Completed, 3},    {29, DayState::Completed, 28},  {30, DayState::Playable, 29},
        {31, DayState::NotReached, 30}, {32, DayState::NotReached, 31}, {33, DayState::Hidden, 0},
        {41, DayState::Hidden, 0},
    };
    for (const auto& [place, state, day] : cells) {
        EXPECT_EQ(month.cells[place].state, state) << place;
        EXPECT_EQ(month.cells[place].day, day) << place;
    }
    EXPECT_EQ(month.choice, 30u);

    // A past month has every day in reach; one all done has no choice.
    std::vector<int> all;
    for (int d = 1; d <= 28; ++d) all.push_back(d);
    EXPECT_EQ(BuildMonth(DateTime(2026, 2, 1), today, all).choice, std::nullopt);
    EXPECT_EQ(BuildMonth(DateTime(2026, 2, 1), today, {}).cells[27].day, 28);

    const std::pair<int, int> lengths[] = {{2024 * 100 + 2, 29}, {2026 * 100 + 2, 28}, {2026 * 100 + 12, 31}};
    for (const auto& [ym, days] : lengths) EXPECT_EQ(DaysInMonth(ym / 100, ym % 100), days);
}

TEST(TileMatchCalendarRules, MonthsPlaysAndMilestones) {
    using namespace dailypuzzle;
    const DateTime today(2026, 12, 29);
    const std::tuple<DateTime, bool, bool, bool> months[] = {
        // shown, previous arrow, next arrow, in reach
        {DateTime(2022, 3, 10), false, true, true},  {DateTime(2022, 4, 1), true, true, true},
        {DateTime(2022, 2, 1), false, true, false},  {DateTime(2026, 11, 30), true, true, true},
        {DateTime(2026, 12, 29), true, false, true}, {DateTime(2027, 1, 1), true, false, false},
    };
    for (const auto& [shown, previous, next, reach] : months) {
        EXPECT_EQ(ShowsPrevious(shown), previous) << shown.ToString();
        EXPECT_EQ(ShowsNext(shown, today), next) << shown.ToString();
        EXPECT_EQ(MonthInReach(shown, today), reach) << shown.ToString();
    }
    EXPECT_EQ(PreviousMonth(DateTime(2026, 3, 15)), DateTime(2026, 2, 28));
    EXPECT_EQ(NextMonth(DateTime(2026, 10, 31), today), DateTime(2026, 11, 30));
    EXPECT_EQ(NextMonth(DateTime(2026, 11, 30), today), DateTime(2026, 12, 29));

    EXPECT_TRUE(PlaysFree(false, today, 29, today));
    EXPECT_FALSE(PlaysFree(false, today, 28, today));
    EXPECT_FALSE(PlaysFree(false, DateTime(2026, 11, 29), 29, today));
    EXPECT_TRUE(PlaysFree(true, DateTime(2026, 11, 1), 3, today));
    EXPECT_EQ(PlayLabel(DateTime(2026, 3, 1), 5), "Play Mar 5");

    const std::pair<int, const char*> keys[] = {{3, "win_puzzle_3"}, {7, "win_puzzle_10"}, {25, "win_puzzle_30"}};
    for (const auto& [day, key] : keys) EXPECT_EQ(MilestoneKey(day), key);
    EXPECT_FALSE(MilestoneKey(10));
    const std::tuple<int, int, bool, ChestState> chests[] = {
        {2, 3, false, ChestState::NotReached}, {3, 3, false, ChestState::CanClaim}, {9, 7, true, ChestState::Claimed}};
    for (const auto& [done, day, claimed, state] : chests) EXPECT_EQ(Chest(done, day, claimed), state);

    const float thresholds[] = {3, 7, 25};
    const float fills[] = {0.2f, 0.5f, 1};
    const std::pair<float, float> bar[] = {{0, 0}, {1.5f, 0.1f}, {3, 0.2f}, {5, 0.35f}, {16, 0.75f}, {25, 1}, {30, 1}};
    for (const auto& [value, fill] : bar) EXPECT_FLOAT_EQ(BarFill(value, thresholds, fills, -1), fill) << value;
    // The pair's bar slides a 100-wide element in from -100 to its places.
    const float places[] = {-80, -50, 0};
    const std::pair<float, float> slide[] = {{0, -100}, {1.5f, -90}, {3, -80}, {5, -65}, {25, 0}, {30, 0}};
    for (const auto& [value, x] : slide) EXPECT_FLOAT_EQ(BarX(value, thresholds, places, 100, 7), x) << value;
}

} // namespace
} // namespace tilematch
