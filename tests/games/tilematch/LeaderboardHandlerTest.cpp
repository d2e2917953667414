// The triple mode's weekly score: won levels climb the gem level to its top and then the board level, a named player
// with a score above 0 reaches both boards, and the reward every hundred levels opens one chest per checkpoint.
#include "app/shell/player/UserProperty.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/leaderboards/Leaderboard.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

namespace Match3::Feature::FLeaderboard {
namespace {

using zelto::LeaderboardTimespan;

TEST(TileMatchWeeklyScore, LevelsClimbTheGemLevelThenTheBoardLevel) {
    struct Case {
        int gems, board, won;
        int gemsAfter, boardAfter, total;
    };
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
    zelto::GlobalConfig::Ins()->SelectProfile();
    platform::Settings::Override("backend.rivals", 0);
    platform::Http::ServeLocally(std::string(platform::LocalBackend::Origin), [](const platform::HttpRequest& request) {
        return platform::LocalBackend::Instance().Handle(request);
    });
    zelto::UserData::SetUserId("weekly-me");
    UserProperty::SetCountryLeaderboardId("");
    const auto score = [](const std::string& board) {
        const zelto::ScoreRow row = Finish(zelto::Leaderboard::LoadMyScore(board, LeaderboardTimespan::Weekly));
        return row ? static_cast<int>(row->value) : -1;
    };
    UserProperty::curLeaderboardLevel.Set(0);
    Match3SaveData::Ins()->CurGemsLevel = 40;
    UserProperty::IsFirstChangeName.Set(0);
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

} // namespace
} // namespace Match3::Feature::FLeaderboard
