/*
 * Tests leaderboards from the REST calls through the cached rows to the lists and the climb
 * animation, against the backend in this process. Fill and Report write scores for any player
 * straight to the service, while Submit goes through Leaderboard as the player "me" and returns
 * the row it then loads. The views are built from text, run for some seconds, and compared with
 * ranks worked out from the scores that Fill gives. `requests` counts what reaches the backend,
 * which shows when loads are shared or not sent at all.
 */
#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/leaderboards/FakeName.h"
#include "framework/store/leaderboards/Leaderboard.h"
#include "framework/store/leaderboards/LeaderboardRestAPI.h"
#include "framework/store/leaderboards/views/RankUpAnimController.h"
#include "framework/store/leaderboards/views/UICenterLeaderboard.h"
#include "framework/store/leaderboards/views/UIRangeLeaderboardOSA.h"
#include "framework/store/leaderboards/views/UITopLeaderboardOSA.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/SampleRivals.h"
#include "platform/http/Http.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

namespace zelto {

// Three rows, and a further page that fails each time that it is asked for.
class FailingPages : public PagedScoreList {
public:
    // Shared by all lists of this class and never reset, so a second test that used the class
    // would have to count from the value it finds.
    static inline int asked = 0;

protected:
    Task<std::shared_ptr<ScoreList>> LoadFirstPage() override {
        auto page = std::make_shared<ScoreList>();
        for (int rank = 1; rank <= 3; ++rank) {
            // Ranks 1 to 3 get the values 9, 8 and 7.
            page->push_back(
                std::make_shared<LeaderboardScore>(LeaderboardScore{fmt::format("p{}", rank), "p", 10.0 - rank, rank}));
        }
        co_return page;
    }
    Task<ScoreList> LoadMoreScores() override {
        ++asked;
        // The failure comes a frame later, as a network error would, and not inside the call that
        // asked for the page.
        co_await NextFrame();
        throw std::runtime_error("the page broke");
    }
    // The list is told that more rows exist, so nothing but the failure can stop it from asking.
    bool HasAllScores() const override { return false; }
};

REGISTER_CLASS(FailingPages);

namespace {

using namespace platform;
using enum LeaderboardTimespan;

// The "@" names refer to nodes in ListRows, so a view that uses these fields needs those rows
// among its children.
const std::string ListFields = R"({content: "@Content", rowTemplate: "@Row"})";
const std::string ListRows = R"([{name: Content, children: [{name: Row, size: [100, 100], CanvasGroup: {}, Label: {},
                                  zelto.UILeaderboardRecord: {nameText: "@"}}]}])";

class Leaderboards : public testing::Test {
protected:
    Leaderboards() {
        GlobalConfig::Ins()->SelectProfile();
        UserData::SetUserId("me");
        Http::ServeLocally(std::string(LocalBackend::Origin), [this](const HttpRequest& request) {
            ++requests;
            return LocalBackend::Instance().Handle(request);
        });
    }

    // "p1" has 1000, "p2" 990, and so on.
    static void Fill(int players) {
        // Without this a new board is filled with rivals, and the ranks that the tests work out
        // would not hold.
        Settings::Override("backend.rivals", 0);
        for (int place = 1; place <= players; ++place) Report(fmt::format("p{}", place), 1010 - 10 * place);
    }
    static void Report(const std::string& userId, int score, bool isOverride = false) {
        // Goes past Leaderboard and its cached rows, and works for any user, not just the current
        // one.
        Finish(LeaderboardRestAPI::ReportScoreAsync(userId, "B", static_cast<uint64_t>(score), "", isOverride));
    }
    static ScoreRow Submit(uint64_t score, bool isOverride = false) {
        Finish(Leaderboard::SubmitScoreAsync("B", score, "", isOverride));
        // Tests hold on to this row and watch later name and metadata changes appear in it.
        return Finish(Leaderboard::LoadMyScore("B", AllTime));
    }
    static Ref<RankUpAnimController> PlayClimb() {
        const Ref<RankUpAnimController> climb = BuildClimb();
        // Long enough for the climb to load the board, play and finish.
        RunSeconds(4);
        return climb;
    }
    static Ref<RankUpAnimController> BuildClimb() {
        // "Me" carries both the player's row and the tween that the controller plays; autoPlay is
        // off so that the tween waits for the controller.
        const Ref<Node> root = Build(R"({zelto.RankUpAnimController: {leaderboardId: B, rankUpOSA: "@List",
                myScore: "@Me", myScoreAnimation: "@Me"}, children: [
            {name: Me, zelto.UILeaderboardRecord: {}, TweenAnimation: {kind: Scale, to: 1, autoPlay: false}},
            {name: List, size: [100, 400], zelto.UILeaderboardRankUpOSA: )" +
                                     ListFields + ", children: " + ListRows + "}]}");
        return root->Get<RankUpAnimController>();
    }

    int requests = 0;
};

TEST_F(Leaderboards, TheBestScoreStaysUnlessOverriddenAndATieGoesToTheEarlier) {
    Fill(3);
    // The board holds 1000, 990 and 980. A 990 ties with "p2", who was first, and lands third. The
    // 5 changes nothing until it is submitted as an override, which drops the player to fourth.
    EXPECT_EQ(Submit(990)->ToString(), "3:me:990");
    EXPECT_EQ(Submit(5)->ToString(), "3:me:990");
    EXPECT_EQ(Submit(5, true)->ToString(), "4:me:5");
}

TEST_F(Leaderboards, ANameMayComeBeforeTheScoreAndIsPatchedAtOnce) {
    UserData::SetUserName("Early");
    // The player has no score on "B" yet, so the service has to keep the name until the first one
    // comes.
    Finish(Leaderboard::UpdateName(std::vector<std::string>{"A", "B"}));
    const ScoreRow mine = Submit(1);
    EXPECT_EQ(mine->userName, "Early");
    EXPECT_GT(mine->rank, 100) << "a new board has rivals";
    UserData::SetUserName("Late");
    // Not awaited: the row already held must show the new name before any answer can arrive.
    Leaderboard::UpdateName("B");
    EXPECT_EQ(mine->userName, "Late");
}

TEST_F(Leaderboards, AWeekEndsAndBecomesTheLast) {
    // Sunday at 23:00, and then Monday at 01:00: two hours apart, but on either side of the week's
    // end.
    Calendar::SetUtcNow({2026, 1, 11, 23});
    Fill(1);
    Calendar::SetUtcNow({2026, 1, 12, 1});
    EXPECT_EQ(Finish(Leaderboard::LoadTopScores("B", Weekly))->size(), 0u);
    EXPECT_EQ(Finish(Leaderboard::LoadTopScores("B", Weekly, LeaderboardTimeForm::Last))->size(), 1u);
}

TEST_F(Leaderboards, LoadsShareARequestAndAFailureIsNotCached) {
    Http::SetReachable(false);
    // A failed load gives null. Were that kept, the loads below would return it instead of asking
    // again.
    EXPECT_EQ(Finish(Leaderboard::LoadTopScores("B", AllTime)), nullptr);
    Http::SetReachable(true);
    requests = 0;
    // Left running on purpose, so that the second load starts while the first is open. Both must
    // end with the same list object from one request.
    const auto first = Leaderboard::LoadTopScores("B", AllTime);
    const auto second = Finish(Leaderboard::LoadTopScores("B", AllTime));
    EXPECT_EQ(Finish(first), second);
    EXPECT_EQ(second->size(), 25u);
    EXPECT_EQ(requests, 1);
}

TEST_F(Leaderboards, AWindowPagesUntilAShortPage) {
    Fill(40);
    // Scores from 990 down to 700 belong to "p2" through "p31", which makes 30 rows. A full page
    // of 25 leaves the end unknown; the next brings 5, and a short page marks the window as
    // complete.
    EXPECT_EQ(Finish(Leaderboard::LoadScoresByRange("B", 700, 990))->size(), 25u);
    EXPECT_FALSE(Leaderboard::HasAllScoresByRange("B", 700, 990));
    EXPECT_EQ(Finish(Leaderboard::LoadMoreScoresByRange("B", 700, 990)).size(), 5u);
    EXPECT_TRUE(Leaderboard::HasAllScoresByRange("B", 700, 990));
}

TEST_F(Leaderboards, AListPagesToItsEndWithoutRepeatsAndShowsNamesLiterally) {
    Fill(60);
    // The name looks like a rich text tag and must reach the label as plain characters.
    Finish(LeaderboardRestAPI::UpdateNameAsync("p1", "B", "<size=900>Hi"));
    const auto list = Build(R"({size: [100, 400], zelto.UITopLeaderboardOSA: {leaderboardId: B, content: "@Content",
                                rowTemplate: "@Row"}, children: )" +
                            ListRows + "}")
                          ->Get<UITopLeaderboardOSA>();
    RunSeconds(1);
    EXPECT_EQ(list->RowAt(0)->Get<Label>()->PlainText(), "<size=900>Hi");
    // Reaching the last row asks for the next page, so 60 rows arrive as 25, 50 and 60. The second
    // 60 shows that scrolling to the true end adds nothing.
    for (const int rows : {25, 50, 60, 60}) {
        ASSERT_EQ(list->ItemCount(), rows);
        list->ScrollTo(rows - 1);
        RunSeconds(1);
    }
    int rank = 0;
    // Ranks that rise by exactly one from row to row leave no room for a repeated or missing one.
    for (const ScoreRow& row : list->Scores()) EXPECT_EQ(row->rank, ++rank);
}

TEST_F(Leaderboards, AFurtherPageThatFailsEndsTheListsPaging) {
    const LogCapture log;
    const auto list =
        Build(R"({size: [100, 400], zelto.FailingPages: {content: "@Content", rowTemplate: "@Row"}, children: )" +
              ListRows + "}")
            ->Get<FailingPages>();
    RunSeconds(1);
    // Three rows of 100 fit into the height of 400, so the last one is bound without scrolling and
    // the further page has already been asked for once.
    ASSERT_EQ(list->Scores().size(), 3u);
    EXPECT_EQ(FailingPages::asked, 1);
    // Shown again, its last row is bound again.
    list->GetNode().SetActive(false);
    list->GetNode().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(FailingPages::asked, 1) << "the list asked again for a page that had failed";
}

TEST_F(Leaderboards, AClimbEndsOnTheNewRankAndStandingStillShowsNone) {
    Fill(30);
    // Gives the player a known old rank, 31st behind the 30 others, for the first climb to start
    // from.
    Submit(1);
    // In place near the foot of the board, then scrolling.
    for (const auto& [score, rank] : {std::pair{715u, 30}, {975u, 4}}) {
        // 715 falls between 720 and 710, so the player moves from 31 to 30. 975 falls between 980
        // and 970 and carries them on to 4.
        Finish(Leaderboard::SubmitScoreAsync("B", score, "", false));
        const Ref<RankUpAnimController> climb = PlayClimb();
        EXPECT_TRUE(climb->HaveRankUp());
        EXPECT_EQ(climb->GetNode().FindChild("Me")->Get<UILeaderboardRecord>()->Score()->rank, rank);
    }
    // No score came in since the last climb, so the rank is unchanged and the controller hides its
    // node.
    EXPECT_FALSE(PlayClimb()->GetNode().IsActiveSelf());
}

TEST_F(Leaderboards, TheCentreShowsThePlayersNeighboursAndFollowsTheChosenSpan) {
    Fill(30);
    // 855 lies between "p15" with 860 and "p16" with 850, so the player is 16th. Five rows around
    // that are ranks 14 to 18, with the player at index 2.
    Submit(855);
    const auto centre = Build(R"({zelto.UICenterLeaderboard: {leaderboardId: B, container: "@Rows", prefab: "@Row",
                                  maxRow: 5}, children: [{name: Rows},
                                  {name: Row, active: false, zelto.UILeaderboardRecord: {}}]})")
                            ->Get<UICenterLeaderboard>();
    RunSeconds(1);
    std::vector<int> ranks;
    std::vector<std::string> players;
    for (const ScoreRow& row : centre->List()) {
        ranks.push_back(row->rank);
        players.push_back(row->userId);
    }
    EXPECT_EQ(ranks, (std::vector<int>{14, 15, 16, 17, 18}));
    EXPECT_EQ(players.at(2), "me");
    EXPECT_EQ(centre->UIList().at(2)->Score()->userId, "me");

    // Nobody has played this week: an empty board shows no rows.
    Calendar::SetUtcNow(Calendar::UtcNow().AddDays(8));
    // Choosing the span has to reload the rows by itself, as the view is not built again.
    centre->SetTimeSpan(Weekly);
    RunSeconds(1);
    EXPECT_TRUE(centre->List().empty());
}

TEST_F(Leaderboards, ARangeListWaitsForItsWindowThenPagesWithinIt) {
    Fill(40);
    // The reports made by Fill are counted too, so the number after them is the baseline.
    const int filled = requests;
    const auto list = Build(R"({size: [100, 400], zelto.UIRangeLeaderboardOSA: {leaderboardId: B, content: "@Content",
                                rowTemplate: "@Row"}, children: )" +
                            ListRows + "}")
                          ->Get<UIRangeLeaderboardOSA>();
    int told = 0;
    list->onViewUpdated.Add(App, [&told](const LeaderboardViewHolder&) { ++told; });
    RunSeconds(1);
    // Until a score range is set, the list has nothing to ask for and sends no request.
    EXPECT_EQ(requests, filled);
    list->SetScoreRange(700, 990, true);
    RunSeconds(1);
    // The window holds 30 of the 40 players: 25 rows, then 30, and still 30 after another scroll
    // to the end.
    for (const int rows : {25, 30, 30}) {
        ASSERT_EQ(list->ItemCount(), rows);
        list->ScrollTo(rows - 1);
        RunSeconds(1);
    }
    for (const ScoreRow& row : list->Scores()) {
        EXPECT_GE(row->value, 700);
        EXPECT_LE(row->value, 990);
    }
    EXPECT_EQ(told, 0) << "a window's rows are told to no one";
}

// The old rank is unknown and the board can't be had: the popup that hosts the climb closes on the report instead of
// waiting out its time-out.
TEST_F(Leaderboards, WithoutTheServiceThereIsNoClimbAndItSaysSo) {
    Http::SetReachable(false);
    // BuildClimb and not PlayClimb, because the listener has to be added before any frame runs.
    const Ref<RankUpAnimController> climb = BuildClimb();
    int reports = 0;
    climb->onReadyDone.Add(climb, [&reports] { ++reports; });
    RunSeconds(4);
    // Exactly one report, even though no board was loaded and no animation played.
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(climb->HaveRankUp());
    EXPECT_FALSE(climb->GetNode().IsActiveSelf());
}

// A small record for the metadata text. Describe ties the key "stars" to the field, and as the key
// is optional, "{}" gives a record with 0 stars.
struct Badge {
    void Describe(Fields& f) { f.Optional("stars", stars); }
    int stars = 0;
};

TEST_F(Leaderboards, MetadataAndANameReachTheCachedRowAtOnceAndTheServerToo) {
    Fill(3);
    const ScoreRow mine = Submit(995);
    EXPECT_EQ(mine->GetMetaObject<Badge>(), nullptr) << "a row without metadata has no record";
    // The record is written into the row that the test already holds, so `mine` shows it without
    // another load.
    Finish(Leaderboard::UpdateMetaData("B", Badge{3}));
    EXPECT_EQ(mine->GetMetaObject<Badge>()->stars, 3);

    UserData::SetUserName("Ada");
    Finish(Leaderboard::UpdateUserData("B", R"({"stars": 5})"));
    EXPECT_EQ(mine->userName, "Ada");
    // Read from the service and not from the cached rows, to prove that the name and the metadata
    // were both sent. Four players are on the board, so the ten rows asked for include "me".
    const LeaderboardDataInternal server = Finish(LeaderboardRestAPI::LoadScores("B", AllTime, 0, 10));
    const auto row = std::ranges::find(server.scores, std::string("me"), [](const ScoreRow& r) { return r->userId; });
    ASSERT_NE(row, server.scores.end());
    EXPECT_EQ((*row)->userName, "Ada");
    EXPECT_EQ((*row)->GetMetaObject<Badge>()->stars, 5);
}

TEST(LeaderboardRows, MetadataThatIsNoObjectOrDoesNotFitGivesNoRecord) {
    const std::pair<const char*, int> cases[] = {{R"({"stars": 4})", 4}, {"{}", 0},      {"", -1},
                                                 {"not json", -1},       {"[1, 2]", -1}, {R"({"stars": "four"})", -1}};
    for (const auto& [text, stars] : cases) {
        LeaderboardScore row{.metadata = text};
        const Badge* badge = row.GetMetaObject<Badge>();
        // -1 stands for no record at all, which keeps it apart from a record with 0 stars. A
        // "stars" of the wrong type loses the whole record, not just the field.
        EXPECT_EQ(badge ? badge->stars : -1, stars) << text;
    }
}

TEST(FakeNames, AreDrawnFromTheRivalsNicknames) {
    std::set<std::string> drawn;
    // A set drops repeated names, so more than 10 entries after 50 draws show that the names vary.
    for (int i = 0; i < 50; ++i) drawn.insert(FakeName::RandomName());
    EXPECT_GT(drawn.size(), 10u);
    const Value::List& names = backend::Nicknames();
    for (const std::string& name : drawn) EXPECT_NE(std::ranges::find(names, Value(name)), names.end()) << name;
}

} // namespace
} // namespace zelto
