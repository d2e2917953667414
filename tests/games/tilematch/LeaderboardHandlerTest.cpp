// The weekly score: won levels climb the gem level to its top and then the board level, a named player with a score
// above 0 reaches both boards, the reward every hundred levels opens one chest per checkpoint, the country lookup, and
// the pair mode's week with its reset.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/device/ApplicationHelper.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/leaderboards/Leaderboard.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

namespace Match3::Feature::FLeaderboard {
namespace {

using zelto::LeaderboardTimespan;

void ServeBoards() {
    zelto::GlobalConfig::Ins()->SelectProfile();
    platform::Settings::Override("backend.rivals", 0);
    platform::Http::ServeLocally(std::string(platform::LocalBackend::Origin), [](const platform::HttpRequest& request) {
        return platform::LocalBackend::Instance().Handle(request);
    });
    zelto::UserData::SetUserId("weekly-me");
}

// Gives the player's weekly value on the named board, or -1 when there is no row, so a check for
// no score accepts anything up to 0.
int BoardScore(const std::string& board) {
    const zelto::ScoreRow row = Finish(zelto::Leaderboard::LoadMyScore(board, LeaderboardTimespan::Weekly));
    return row ? static_cast<int>(row->value) : -1;
}

TEST(TileMatchWeeklyScore, LevelsClimbTheGemLevelThenTheBoardLevel) {
    struct Case {
        int gems, board, won;
        int gemsAfter, boardAfter, total;
    };
    // Each total is the gem level plus the board level less one, as in 301 + 7 - 1 = 307. The win
    // that lifts the gem level from 300 to its top of 301 also lifts the board level to 1, so that
    // total is 301.
    const Case cases[] = {
        {0, 0, 0, 0, 0, -1},
        {1, 0, 1, 2, 0, 1},
        {300, 0, 1, 301, 1, 301},
        {301, 2, 5, 301, 7, 307},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        const Ref<Match3SaveData> save = Match3SaveData::Ins();
        save->CurGemsLevel = c.gems;
        save->dirty = false;
        UserProperty::curLeaderboardLevel.Set(c.board);
        LeaderboardHandler::AddLeaderboardScore(c.won);
        EXPECT_EQ(save->CurGemsLevel, c.gemsAfter);
        EXPECT_EQ(UserProperty::curLeaderboardLevel(), c.boardAfter);
        EXPECT_EQ(LeaderboardHandler::GetPlayerScore(UserProperty::curLeaderboardLevel()), c.total);
        // A moved gem level is written with the next save.
        EXPECT_EQ(save->dirty, c.gemsAfter != c.gems);
    }
}

TEST(TileMatchWeeklyScore, OnlyANamedPlayerWithAScoreReachesBothBoards) {
    ServeBoards();
    UserProperty::SetCountryLeaderboardId("");
    const auto score = BoardScore;
    UserProperty::curLeaderboardLevel.Set(0);
    Match3SaveData::Ins()->CurGemsLevel = 40;
    UserProperty::IsFirstChangeName.Set(0);
    // This win is not sent but still moves the gem level from 40 to 41, so the later call with no
    // levels won sends 41 + 0 - 1 = 40.
    LeaderboardHandler::AddLeaderboardScore(1);
    RunFrames(5);
    EXPECT_LE(score("quvWorld"), 0) << "no score before a profile is confirmed";
    UserProperty::IsFirstChangeName.Set(1);
    LeaderboardHandler::AddLeaderboardScore(0);
    RunFrames(5);
    EXPECT_EQ(score("quvWorld"), 40);
    // With no country known the mode's own country board counts.
    EXPECT_EQ(score("quv"), 40);
}

// The progress of 301 + 49 = 350 passes the checkpoints 100, 200 and 300, so the next one is 400.
// The text shows the plain sum, one more than the pattern of GetPlayerScore's totals in the first
// test would give.
TEST(TileMatchWeeklyScore, EachPassedCheckpointOpensOneChest) {
    Match3SaveData::Ins()->CurGemsLevel = 301;
    UserProperty::curLeaderboardLevel.Set(49);
    UserProperty::LBRewardCheckPoint.Set(100);
    const Ref<Node> root = Build(R"(
Match3.Feature.FLeaderboard.CheckLeaderboardProgress: {coinRewardText: "@Coins", ProgressText: "@Progress"}
children: [{name: Coins, Label: {}}, {name: Progress, Label: {}}]
)");
    RunFrames(1);
    EXPECT_EQ(UserProperty::LBRewardCheckPoint(), 400);
    EXPECT_EQ(root->FindChild("Progress")->Get<Label>()->Text(), "350/400");
    EXPECT_EQ(root->FindChild("Coins")->Get<Label>()->Text(),
              std::to_string(Match3GameConfig::Ins()->leaderboardCoinReward));
    root->Destroy();
    RunSeconds(1);
}

// The pair mode's count shows its gem level alone, and its chest pays Cash at fifty to the coin.
TEST(TileMatchWeeklyScore, ThePairRewardShowsTheGemLevelAndPaysCash) {
    // With the board level of 30 added the text would read 150/200 and the checkpoint would still
    // be 200, so it is the text that shows the board level is left out.
    Ziriz2::MatchSaveData::Ins()->CurGemsLevel = 120;
    UserProperty::curLeaderboardLevel.Set(30);
    UserProperty::LBRewardCheckPoint.Set(100);
    Cash::SetValue(0);
    const Ref<Node> root = Build(R"(
Ziriz2.Feature.FLeaderboard.CheckLeaderboardProgress: {ProgressText: "@Progress", coinRewardText: "@Coins"}
children: [{name: Progress, Label: {}}, {name: Coins, Label: {}}]
)");
    RunFrames(1);
    EXPECT_EQ(UserProperty::LBRewardCheckPoint(), 200);
    EXPECT_EQ(root->FindChild("Progress")->Get<Label>()->Text(), "120/200");
    EXPECT_EQ(root->FindChild("Coins")->Get<Label>()->Text(), "25000");
    // 500 coins at fifty each make 25000. The Cash is there after one frame, with no tap on the
    // chest.
    EXPECT_EQ(Cash::Value(), 500.0 * 50);
    RunSeconds(0.5);
    EXPECT_TRUE(World::Find<Ziriz2::ChestPopup>()) << "the pair mode's own chest";
    EXPECT_FALSE(World::Find<Match3::ChestPopup>());
    Popups::HideAll();
    root->Destroy();
    RunSeconds(1);
}

TEST(TileMatchWeeklyScore, TheCountryBoardIsTheLookedUpCountryOrTheModesOwn) {
    struct Case {
        const char* answer;
        std::string triple, pair;
    };
    // An empty country is no country: the service refuses an empty board id.
    const Case cases[] = {{"{country: PL}", "PL", "PL"}, {"{country: ''}", "quv", "qelo"}, {nullptr, "quv", "qelo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triple);
        ApplicationHelper::askGameService = [&](std::string) -> Task<Value> {
            if (!c.answer) throw std::runtime_error("no route");
            co_return Yaml(c.answer);
        };
        UserProperty::SetCountryLeaderboardId("old");
        Finish(Ziriz2::Feature::FLeaderboard::GetCountryLeaderboardId::GetCountry());
        EXPECT_EQ(UserProperty::CountryLeaderboardId(), c.pair);
        // Set again because both modes write this property: for PL the pair mode's result would
        // otherwise pass the triple mode's check even if its lookup wrote nothing.
        UserProperty::SetCountryLeaderboardId("old");
        Finish(GetCountryLeaderboardId::GetCountry());
        EXPECT_EQ(UserProperty::CountryLeaderboardId(), c.triple);
    }
}

TEST(TileMatchWeeklyScore, ThePairModeSavesItsGemLevelAtOnce) {
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    save->CurGemsLevel = 10;
    Ziriz2::Feature::FLeaderboard::LeaderboardHandler::AddLeaderboardScore(1);
    // A clear flag would also fit a change that was never marked, so the stored copy is read too
    // and must hold 10 + 1 = 11.
    EXPECT_FALSE(save->dirty);
    EXPECT_EQ(zelto::LocalData::Stored<Ziriz2::MatchSaveData>()["CurGemsLevel"].AsInt(), 11);
}

// Shared by the week tests. StartTimer is left to each test, because some must set the clock, the
// levels or the server hook before the timer's first frame acts on them.
class PairWeek : public ::testing::Test {
protected:
    PairWeek() {
        ServeBoards();
        UserProperty::SetCountryLeaderboardId("");
        // The week is only kept for a player who has played the pair mode.
        Ziriz2::MatchSaveData::Ins()->Save();
    }
    ~PairWeek() override {
        // Null when a test stops before StartTimer, as a failed ASSERT does.
        if (timer) timer->Destroy();
    }

    void StartTimer() { timer = Build("Ziriz2.Feature.FLeaderboard.CheckLeaderboardTime: {}"); }
    // A reference into the save, so a test can assign a default time, which the timer takes as a
    // passed deadline on its next frame.
    zelto::SynchronizableTime& Deadline() { return Ziriz2::MatchSaveData::Ins()->leaderboardTime; }

    Ref<Node> timer;
};

TEST_F(PairWeek, EndsAtTheStartOfTheNextMondayByTheUtcWeekday) {
    struct Case {
        int day;
        int days;
    };
    // 2026-12-27 is a Sunday.
    const Case cases[] = {{27, 1}, {28, 7}, {29, 6}, {30, 5}, {31, 4}, {32, 3}, {33, 2}};
    StartTimer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Calendar::SetUtcNow(DateTime(2026, 12, 27, 12).AddDays(c.day - 27));
        // The rows from Monday on all end on 4 January, so a deadline kept from the row before
        // would pass the check without being worked out again.
        Deadline() = zelto::SynchronizableTime();
        RunFrames(1);
        EXPECT_EQ(Deadline().LocalTime(), Calendar::Today().AddDays(c.days));
        EXPECT_EQ(UserProperty::curLeaderboardLevel(), 0);
    }
}

TEST_F(PairWeek, APassedWeekWithBoardLevelsResetsThemOnceAndSendsTheGemScore) {
    Calendar::SetUtcNow({2026, 12, 30, 12});
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    save->CurGemsLevel = 301;
    UserProperty::curLeaderboardLevel.Set(3);
    UserProperty::LBRewardCheckPoint.Set(600);
    UserProperty::IsFirstChangeName.Set(1);
    UserProperty::MatchLevel.Set(320);
    StartTimer();
    RunFrames(2);
    // The passed deadline and the board level of 3 bring the reset. The checkpoint drops from 600
    // to 400, the next hundred above the gem level of 301, and Wednesday 30 December plus 5 days
    // gives Monday 4 January.
    EXPECT_EQ(UserProperty::curLeaderboardLevel(), 0);
    EXPECT_EQ(UserProperty::MatchLevel(), 301);
    EXPECT_EQ(UserProperty::LBRewardCheckPoint(), 400);
    EXPECT_EQ(Deadline().LocalTime(), Calendar::Today().AddDays(5));
    RunFrames(5);
    // One below the gem level, 301 - 1 = 300, with none of the three board levels in it.
    EXPECT_EQ(BoardScore("qeloWorld"), 300);
    EXPECT_EQ(BoardScore("qelo"), 300);

    // Within the week nothing more happens; the next passed deadline starts a week without a reset.
    UserProperty::MatchLevel.Set(330);
    UserProperty::curLeaderboardLevel.Set(2);
    RunFrames(3);
    EXPECT_EQ(UserProperty::MatchLevel(), 330);
    Calendar::SetUtcNow({2027, 1, 4, 12});
    RunFrames(1);
    EXPECT_EQ(UserProperty::curLeaderboardLevel(), 0);
    EXPECT_EQ(UserProperty::MatchLevel(), 301);
    // The deadline is passed again but the board level is 0, so a week starts and MatchLevel keeps
    // its 340: the reset needs a board level above 0.
    UserProperty::curLeaderboardLevel.Set(0);
    Deadline() = zelto::SynchronizableTime();
    UserProperty::MatchLevel.Set(340);
    RunFrames(1);
    EXPECT_EQ(UserProperty::MatchLevel(), 340) << "a first week resets nothing";
    EXPECT_GT(Deadline().DiffSeconds(), 0);
}

TEST_F(PairWeek, WithServerDatesOneNewWeekWaitsForItsDeadlineAndAFailedOneIsAskedAgain) {
    ASSERT_TRUE(zelto::GlobalConfig::Ins()->ChooseProfile("services"));
    zelto::GlobalConfig::Ins()->SelectProfile();
    Calendar::SetUtcNow({2026, 12, 30, 12});
    std::vector<CompletionSource<double>> pushes;
    // Each call adds a source that stays pending until the test settles it, so the size of pushes
    // counts the requests.
    zelto::CloudHooks::pushDeadline = [&](std::string, int, zelto::PeriodConfig) {
        pushes.emplace_back();
        return pushes.back().GetTask();
    };
    UserProperty::curLeaderboardLevel.Set(2);
    UserProperty::MatchLevel.Set(320);
    StartTimer();
    RunFrames(5);
    ASSERT_EQ(pushes.size(), 1u) << "the deadline stays passed until the server answers";
    // The reset runs without waiting for the server and leaves the board level at 0, so the retry
    // has nothing to reset and keeps the 325 set below.
    EXPECT_EQ(UserProperty::curLeaderboardLevel(), 0);
    EXPECT_EQ(UserProperty::MatchLevel(), 301);

    UserProperty::MatchLevel.Set(325);
    pushes[0].Fail("Server down");
    RunFrames(5);
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(UserProperty::MatchLevel(), 325) << "the retry starts a week; the reset was done";
    // Five days are 432000 seconds; the check asks for more than 345600, so the few frames run
    // since do not matter.
    pushes[1].Complete(5 * 24 * 3600.0);
    RunFrames(5);
    EXPECT_EQ(pushes.size(), 2u);
    EXPECT_GT(Deadline().DiffSeconds(), 4 * 24 * 3600.0);
}

} // namespace
} // namespace Match3::Feature::FLeaderboard
