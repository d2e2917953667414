// The shells' plain rules: the weekly cut, the first login, the protection grants, the daily puzzle's calendar, the
// tile pools, the lose-progress state, the countdown texts and the default name.
#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/views/GameEventBus.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/popups/PairLevelFailed.h"
#include "games/tilematch/shell/AdsCustomManager.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/CheckUserData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellRules.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"

namespace tilematch::shell {
namespace {

TEST(TileMatchShellRules, WeeklyCut) {
    struct Case {
        DateTime last, now;
        int level, expected;
    };
    // 2026-12-28 is a Monday.
    const Case cases[] = {
        {{2026, 12, 27}, {2026, 12, 28, 9}, 40, 20},  // Sunday to Monday: a new week
        {{2026, 12, 28}, {2026, 12, 29, 9}, 40, 40},  // Monday to Tuesday
        {{2026, 12, 20}, {2026, 12, 27, 9}, 40, 20},  // Sunday to the next Sunday
        {{2026, 12, 28}, {2026, 12, 28, 23}, 40, 40}, // the same day
        {{2026, 12, 21}, {2026, 12, 29, 9}, 15, 15},  // a level at or below the cut stays
        {{2026, 12, 21}, {2026, 12, 29, 9}, 20, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeeklyLevelCut(DaysSinceLogin(c.last, c.now), c.now.Date(), c.level, 20), c.expected)
            << c.last.ToString() << " " << c.now.ToString();
    }
}

TEST(TileMatchShellRules, ADefaultNameIsReplacedOnTheWayHomeAndAChosenOneKept) {
    const Ref<Node> checking = Build("{Match3.CheckUserData: {}}");
    for (const std::string before : {"New Player", ""}) {
        UserProperty::SetName(before);
        UserProperty::playerAvatarId.Set(0);
        GameEventBus::Send("GoToMain");
        const std::string after = UserProperty::Name();
        EXPECT_THAT(after, ::testing::MatchesRegex("User [0-9]{8}")) << before;
        EXPECT_GE(UserProperty::playerAvatarId(), 1);
        EXPECT_LE(UserProperty::playerAvatarId(), 8);
        // Named now, the next return leaves the name alone.
        GameEventBus::Send("GoToMain");
        EXPECT_EQ(UserProperty::Name(), after);
    }
    UserProperty::SetName("Marta");
    UserProperty::playerAvatarId.Set(3);
    EXPECT_FALSE(CheckFirstSubmit(8));
    EXPECT_EQ(UserProperty::Name(), "Marta");
    EXPECT_EQ(UserProperty::playerAvatarId(), 3);
}

TEST(TileMatchShellRules, FirstLogin) {
    const std::tuple<DateTime, DateTime, int> cases[] = {
        {{2026, 12, 28}, {2026, 12, 28, 20}, 0},
        {{2026, 12, 25}, {2026, 12, 28, 8}, 3},
        {{2026, 11, 28}, {2027, 1, 1, 0, 0, 1}, 34},
        // An older record kept a time of day: a later one than today's midnight counts a day more.
        {{2026, 12, 27, 10}, {2026, 12, 28, 8}, 1},
        {{2026, 12, 26, 10}, {2026, 12, 28, 8}, 2},
    };
    for (const auto& [last, now, days] : cases) EXPECT_EQ(DaysSinceLogin(last, now), days) << last.ToString();
}

TEST(TileMatchShellRules, ProtectionGrants) {
    const std::tuple<ProtectionGrants, int, ProtectionGrants> cases[] = {
        {{1, 0, 0, 1}, 900 + 28800, {0, 0, 0, 0}}, {{0, 2, 0, 0}, 1800, {0, 1, 0, 0}},
        {{0, 0, 0, 0}, 0, {0, 0, 0, 0}},           {{3, 1, 1, 1}, 900 + 1800 + 21600 + 28800, {2, 0, 0, 0}},
        {{-1, 0, 0, 0}, 0, {-1, 0, 0, 0}},
    };
    for (const auto& [pending, seconds, left] : cases) {
        const ProtectionGrant grant = TakeProtectionGrants(pending);
        EXPECT_EQ(grant.seconds, seconds);
        EXPECT_EQ(grant.left, left);
    }
}

TEST(TileMatchShellRules, DailyPuzzleKeys) {
    EXPECT_EQ(DailyPuzzleKey({2025, 3, 14}), "2025:3");
    EXPECT_EQ(DailyPuzzleKey({2026, 12, 1}), "2026:12");
    DailyPuzzleDays days;
    EXPECT_TRUE(AddDailyPuzzleDay(days, {2025, 3, 14}, 14));
    // A replayed day is not counted twice.
    EXPECT_FALSE(AddDailyPuzzleDay(days, {2025, 3, 20}, 14));
    EXPECT_TRUE(AddDailyPuzzleDay(days, {2025, 3, 20}, 2));
    EXPECT_TRUE(AddDailyPuzzleDay(days, {2025, 4, 1}, 14));
    EXPECT_EQ(days.at("2025:3"), (std::vector{14, 2}));
    EXPECT_EQ(days.at("2025:4"), (std::vector{14}));
}

TEST(TileMatchShellRules, PoolRepair) {
    struct Case {
        std::vector<int> pool;
        bool rebuilt;
    };
    const Case cases[] = {
        {{2, 0, 1, 3}, false},
        {{0, 1, 2}, true},       // too short
        {{0, 1, 2, 3, 4}, true}, // too long
        {{0, 1, 2, 4}, true},    // an id past the tiles
        {{0, 1, -1, 3}, true},   // a negative id
        {{0, 1, 1, 3}, true},    // a repeat leaves a tile out
        {{}, true},
    };
    for (const Case& c : cases) {
        std::vector<int> pool = c.pool;
        EXPECT_EQ(RepairPool(pool, 4), c.rebuilt);
        EXPECT_TRUE(IsSoundPool(pool, 4));
        if (!c.rebuilt) EXPECT_EQ(pool, c.pool);
    }
    // The shuffle moves from the front and reaches every order.
    Random::Seed(7);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 400; ++i) orders.insert(NewPool(3));
    EXPECT_EQ(orders.size(), 6u);
}

TEST(TileMatchShellRules, LoseProgress) {
    const std::tuple<int, int, ProgressState> cases[] = {
        {0, 3, ProgressState::NORMAL},    {2, 3, ProgressState::NORMAL},  {3, 3, ProgressState::MAX_ADS},
        {4, 3, ProgressState::THRESHOLD}, {0, 0, ProgressState::MAX_ADS},
    };
    for (const auto& [losses, threshold, state] : cases) EXPECT_EQ(LoseProgressState(losses, threshold), state);
}

TEST(TileMatchShellRules, CountdownTexts) {
    const double day = 86400 + 2 * 3600 + 3 * 60 + 4;
    const std::tuple<double, bool, const char*> plain[] = {
        {3599.5, false, "59m 59s"}, {3600, false, "1h 00m"}, {day, false, "2h 03m"},
        {day, true, "1d 2h"},       {0, false, "00m 00s"},   {-5, false, "00m 00s"},
    };
    for (const auto& [seconds, dayFormat, text] : plain) EXPECT_EQ(CountDownText(seconds, dayFormat), text);
    const std::pair<double, const char*> custom[] = {
        {day, "26h 3m"}, {5000, "1h 23m"}, {59.9, "00m 59s"}, {3 * 86400.0, "72h 0m"}};
    for (const auto& [seconds, text] : custom) EXPECT_EQ(CustomCountDownText(seconds), text);
}

TEST(TileMatchShellRules, InterstitialGate) {
    const std::tuple<int, int, bool> cases[] = {{1, 0, false}, {3, 0, false},  {4, 0, true},
                                                {40, 0, true}, {40, 1, false}, {40, 2, false}};
    for (const auto& [level, vip, wants] : cases) EXPECT_EQ(AdsLevelHandler::WantsInterstitial(level, vip), wants);
    // The triple mode's gate with no level: a player who pays, or an ad the ads don't allow, goes on at once.
    for (const int vip : {0, 1}) {
        UserProperty::Vip.Set(vip);
        int done = 0;
        Match3::CustomAdsManager::ShowInterstitialAds("end", {App, [&] { ++done; }});
        RunSeconds(1);
        EXPECT_EQ(done, 1) << vip;
    }
}

TEST(TileMatchShellRules, NativeAdDelay) {
    // Asked each time with the count moving: one let through, then the delay number held back, and again.
    const std::tuple<int, std::vector<bool>> cases[] = {{1, {false, true, false, true}},
                                                        {2, {false, true, true, false, true}}};
    for (const auto& [number, answers] : cases) {
        FetchRemoteValues({{"native_ad_delay_number", number}});
        const Ref<Node> node = Build("Ziriz2.AdsCustomManager: {}");
        Ziriz2::AdsCustomManager& ads = *node->Get<Ziriz2::AdsCustomManager>();
        EXPECT_EQ(ads.nativeAdDelayNumber, number);
        std::vector<bool> seen;
        for (size_t i = 0; i < answers.size(); ++i) {
            // A look without the flag changes nothing.
            EXPECT_EQ(ads.IsNativeAdDelaying(false), answers[i]);
            seen.push_back(ads.IsNativeAdDelaying(true));
        }
        EXPECT_EQ(seen, answers) << number;
        node->Destroy();
        RunFrames(1);
    }
}

} // namespace
} // namespace tilematch::shell

namespace Ziriz2 {
namespace {

TEST(TileMatchShellRules, PairLoseProgressReadsTheRemoteThreshold) {
    Build("Ziriz2.RemoteConfigManager: {}");
    FetchRemoteValues({{"threshold_lose", 2}});
    using tilematch::shell::ProgressState;
    const std::tuple<int, ProgressState> cases[] = {
        {1, ProgressState::NORMAL}, {2, ProgressState::MAX_ADS}, {3, ProgressState::THRESHOLD}};
    for (const auto& [losses, state] : cases) {
        UserProperty::userContLose.Set(losses);
        EXPECT_EQ(CodeUtility::GetCurrentLoseProgressState(), state) << losses;
    }
}

TEST(TileMatchShellRules, PairRemoteGate) {
    Build("Ziriz2.RemoteConfigManager: {}");
    const std::tuple<int, bool> levels[] = {{1, true}, {2, false}};
    for (const auto& [level, free] : levels) {
        UserProperty::MatchLevel.Set(level);
        EXPECT_EQ(RemoteConfigManager::IsContinueLevelFailFree(), free);
    }
    const std::tuple<int, bool> progress[] = {{4, false}, {5, true}};
    for (const auto& [level, done] : progress) {
        UserProperty::ProgressLevel.Set(level);
        EXPECT_EQ(RemoteConfigManager::IsCompleteNewUserTutorial(), done);
    }
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(Feature::FeatureUnlock::Piggy), 0);
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(Feature::FeatureUnlock::LuckyBox), 13);
    EXPECT_FLOAT_EQ(RemoteConfigManager::LevelBonusTime(), MatchGameConfig::Ins()->bonusTime);
    EXPECT_EQ(RemoteConfigManager::IsShopActive(), MatchGameConfig::Ins()->isShopActive);

    FetchRemoteValues(
        {{"free_level_continue_max", 3}, {"daily_puzzle_unlock", 9}, {"level_segment", "1 2 3"}, {"bonus_time", 12.5}});
    EXPECT_FLOAT_EQ(RemoteConfigManager::LevelBonusTime(), 12.5f);
    UserProperty::MatchLevel.Set(3);
    EXPECT_TRUE(RemoteConfigManager::IsContinueLevelFailFree());
    EXPECT_EQ(RemoteConfigManager::LevelSequence(), "1 2 3");
    // Off, the gate gives every default, and the unlock levels still follow the server.
    RemoteConfigManager::Ins()->remoteConfigEnabled = false;
    EXPECT_FALSE(RemoteConfigManager::IsContinueLevelFailFree());
    EXPECT_EQ(RemoteConfigManager::LevelSequence(), "");
    EXPECT_EQ(RemoteConfigManager::GetFeatureLevelUnlock(Feature::FeatureUnlock::DailyPuzzle), 9);
}

} // namespace
} // namespace Ziriz2
