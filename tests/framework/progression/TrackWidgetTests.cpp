/*
 * Builds progression widgets from short YAML layouts, changes a stat, fires an ad reward or claims
 * a prize, and then reads back labels, bar fills, scroll offsets and balances. Catalogue text is
 * set before the log-in and the widgets are built after it, so they find their groups and the
 * user's state in place. Animated results are read after enough seconds have run, and some tests
 * read halfway on purpose to pin the order of the steps. The geometry test needs no world, and its
 * worked numbers return in the track scroller's expected fill.
 */
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/ui/scrolling/RecyclingList.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/adoffers/UIRewardedAd.h"
#include "framework/progression/adoffers/UserRewards.h"
#include "framework/progression/arena/UserArena.h"
#include "framework/progression/arena/widgets/UIBattlePassFinalReward.h"
#include "framework/progression/tracks/UserProgress.h"
#include "framework/progression/tracks/widgets/TrackGeometry.h"
#include "framework/progression/tracks/widgets/UIHiddenRewardProgressor.h"
#include "framework/ui/collecting/CollectStatHandler.h"
#include "platform/storage/DiskWriter.h"
#include "tests/framework/progression/ProgressionWorld.h"

namespace zelto {
namespace {

using TrackWidgets = ProgressionWorld;

// Reads the label of a child found by name; a child that is missing or has no Label isn't handled,
// so the layout must declare it.
std::string TextOf(const Ref<Node>& root, const char* name) {
    return root->FindChild(name)->Get<Label>()->Text();
}

// Distances run from a row's middle, and the halfway value between two rows lies on their shared
// edge. For 180 between 100 and 200, the first 50 of value cross half of the first row, 50 units;
// the other 30 of 50 cross 60 of the second row's half of 100. That gives 110, still counted from
// row 0. The scale therefore changes at 150, because the rows differ in size.
TEST(TrackGeometry, TheValueCrossesHalfOfEachOfTwoRows) {
    using namespace TrackGeometry;
    const std::vector<Row> rows{{100, 100, 100}, {200, 100, 200}, {300, 0, 100}};
    const std::tuple<int, size_t, float> cases[]{{80, 0, -20}, {150, 0, 50}, {180, 0, 110}, {200, 1, 0}, {320, 2, 0}};
    for (const auto& [value, row, distance] : cases) {
        EXPECT_EQ(PointOf(rows, value).row, row) << value;
        EXPECT_FLOAT_EQ(PointOf(rows, value).distance, distance) << value;
    }
    // The first row's reach starts half a span before its value, 100 - 50 = 50, so 49 is still
    // before the track. The last row has no span after it, so 301 is already past. An empty track
    // counts as before.
    EXPECT_EQ(SideOf(rows, 49), Side::Before);
    EXPECT_EQ(SideOf(rows, 50), Side::Within);
    EXPECT_EQ(SideOf(rows, 301), Side::Past);
    EXPECT_EQ(SideOf({}, 0), Side::Before);
}

// An ad adds 2 to an offer that needs 3. The first leaves the count at 2 and pays nothing; the
// second makes 4, pays 7 and carries 4 - 3 = 1 over rather than dropping it.
TEST_F(TrackWidgets, AnAdOfferCarriesItsRemainderAndPaysAfterItsScreenHasClosed) {
    SetCatalogue("RewardedAdAsset", "groups: [{id: 1}]\ndatas: [{id: 2, groupId: 1, watchRequire: 3, reward: PAY(7)}]");
    LogIn();
    const auto offer = UserRewards::Ins()->FindByGroup(1).front();
    for (const auto [count, balance] : {std::pair(2, 0), std::pair(1, 7)}) {
        const Ref<Node> view = Build(R"(
Button: {}
zelto.ads.UIRewardAdsButton: {}
zelto.UIRewardedAd: {uIRewardAdsButton: "@", valueWatchAds: 2})");
        view->Get<UIRewardedAd>()->SetData(offer);
        view->Get<ads::UIRewardAdsButton>()->onAdsRewarded();
        // The view goes away before any time runs, so the count and the payment must not depend on
        // the widget still being alive.
        view->Destroy();
        RunSeconds(0.6f);
        EXPECT_EQ(offer->WatchAdCount(), count);
        EXPECT_EQ(Balance(), balance);
    }
}

// Losing one half of the change would either pay twice or swallow a reward, so the payment and the
// lowered count have to reach the disk in the same write.
TEST_F(TrackWidgets, AnAdOffersRewardAndTheCountItLeavesSurviveAKillTogether) {
    SetCatalogue("RewardedAdAsset", "groups: [{id: 1}]\ndatas: [{id: 2, groupId: 1, watchRequire: 3, reward: PAY(7)}]");
    EarlierRun([] {
        LogIn();
        const Ref<Node> view = Build(R"(
Button: {}
zelto.ads.UIRewardAdsButton: {}
zelto.UIRewardedAd: {uIRewardAdsButton: "@", valueWatchAds: 2})");
        view->Get<UIRewardedAd>()->SetData(UserRewards::Ins()->FindByGroup(1).front());
        view->Get<ads::UIRewardAdsButton>()->onAdsRewarded();
        RunSeconds(0.6f);
        // Gets the first ad's writes out of the way before the hook is set, so that the hook
        // counts jobs of the second ad.
        platform::DiskWriter::Drain();
        // The second ad pays; the kill strikes before a second write.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            // _exit ends the process on the spot, without destructors or flushing, so nothing
            // still in memory can be saved on the way out. The test itself continues, which means
            // the earlier run has to live in a process of its own.
            if (++jobs == 2) _exit(0);
        };
        view->Get<ads::UIRewardAdsButton>()->onAdsRewarded();
        RunSeconds(0.6f);
    });
    LogIn();
    // Both outcomes of the race are accepted as long as they agree: balance 7 with count 1, or no
    // payment with count 2.
    EXPECT_EQ(UserRewards::Ins()->FindByGroup(1).front()->WatchAdCount(), Balance() == 7 ? 1 : 2);
}

// The stat of 240 pays for level 1 (100) and level 2 (120), and leaves 20 of the 150 that the
// final level needs.
TEST_F(TrackWidgets, ThePassButtonWaitsForTheTokensAndThenFillsEveryLevelPassed) {
    SetCatalogue("ArenaAsset", R"(
requireStatId: 20
levels: [{level: 1, requireValue: 100}, {level: 2, requireValue: 120}]
finalLevel: {level: 3, requireValue: 150})");
    LogIn();
    UserData::SetStat(Xp, 40);
    const Ref<Node> button = Build(R"(
UIProgress: {progressText: "@Count"}
zelto.UIBattlePassButton: {levelText: "@Level", progress: "@", tokenCollect: "@Tokens"}
children:
  - {name: Level, Label: {}}
  - {name: Count, Label: {}}
  - {name: Tokens, active: false, zelto.CollectStatHandler: {}})");
    RunFrames();
    UserData::SetStat(Xp, 240);
    // The stat has already jumped to 240, yet the button keeps the old count until the collected
    // tokens report in.
    EXPECT_EQ(TextOf(button, "Count"), "40 / 100");

    button->FindChild("Tokens")->Get<CollectStatHandler>()->onProcess(1, 0.1f);
    RunSeconds(1.5f);
    EXPECT_EQ(TextOf(button, "Level"), "3");
    // Caught midway: the level text already reads 3 while the count is still running through level
    // 2's 120. Changing the animation's speed can move this moment.
    EXPECT_THAT(TextOf(button, "Count"), testing::EndsWith("/ 120"));
    RunSeconds(2);
    EXPECT_EQ(TextOf(button, "Count"), "20 / 150");
}

// The bar has to finish the old range of 100 before it takes the new one of 500; switching at once
// would make it appear to fall.
TEST_F(TrackWidgets, TheLevelBarFillsBeforeItMovesOnAndMarksTheLinkedSteps) {
    SetCatalogue("StatProgressAsset", R"(
groups:
  - {id: 22, statId: 22, progressId: 20, accumulatable: true, linkedProgress: true,
     progresses: [{id: 1}, {id: 2, statValue: 1, requireValue: 100}, {id: 3, statValue: 2, requireValue: 500}]}
  - {id: 20, statId: 20, type: Active, progresses: [{id: 4, requireValue: 100}, {id: 5, requireValue: 200},
                                                    {id: 6, requireValue: 300}, {id: 7, requireValue: 400}]})");
    LogIn();
    const Ref<Node> bar = Build(R"(
ProgressBar: {duration: 0.5}
zelto.UIUserProgressor: {stat: 22, autoUpdate: true, target: "@Level", prefix: "Lv ", lineContainer: "@Lines", cursor: "@Cursor"}
children:
  - {name: Level, Label: {}}
  - {name: Cursor}
  - {name: Lines, size: [400, 20], children: [{name: Line}]})");
    RunFrames();
    UserData::SetStat(Xp, 150);
    // 0.4 seconds is less than the bar's duration of 0.5, so the old maximum must still be there.
    RunSeconds(0.4f);
    EXPECT_EQ(bar->Get<ProgressBar>()->Max(), 100);
    RunSeconds(1);
    EXPECT_EQ(TextOf(bar, "Level"), "Lv 1");
    EXPECT_EQ(bar->Get<ProgressBar>()->Max(), 500);
    EXPECT_EQ(bar->Get<ProgressBar>()->Value(), 150);
    // The layout starts with one line, and the linked group 20 has four steps, so the missing
    // lines are added while the bar is set up.
    EXPECT_EQ(bar->FindChild("Lines")->ChildCount(), 4);
    EXPECT_EQ(bar->FindChild("Cursor")->AnchoredPosition().x, -100);
}

// The bar shows the stat's remainder by 100, so 250 reads 50 and 320 reads 20.
TEST_F(TrackWidgets, TheLoopBarWrapsAndClaimsWhatWaitsInOneEvent) {
    SetCatalogue("StatProgressAsset", R"(
groups:
  - {id: 20, statId: 20, type: Active, stepValue: 100,
     progresses: [{id: 7, requireValue: 260, reward: PAY(1)}, {id: 3, requireValue: 300, reward: PAY(20)}]})");
    LogIn();
    UserData::SetStat(Xp, 250);
    const Ref<Node> bar = Build(R"(
ProgressBar: {}
zelto.UIHiddenRewardProgressor: {stat: 20, autoClaim: true, useRatioDisplay: true, progressText: "@Count"}
children: [{name: Count, Label: {}}])");
    // Takes one entry for each event, the number of rewards in it, so two separate claims would
    // show as 1, 1 and not as 2.
    std::vector<size_t> granted;
    bar->Get<UIHiddenRewardProgressor>()->onClaimReward.Add(
        App, [&](std::shared_ptr<ConsumedRewards> rewards) { granted.push_back(rewards->list.size()); });
    RunSeconds(2);
    EXPECT_EQ(TextOf(bar, "Count"), "50/100");

    UserData::SetStat(Xp, 260);
    // No frame runs between the two changes, so the rewards at 260 and at 300 are both waiting
    // when the bar claims.
    UserData::SetStat(Xp, 320);
    RunSeconds(2);
    EXPECT_EQ(TextOf(bar, "Count"), "20/100");
    EXPECT_THAT(granted, testing::ElementsAre(2));
    // The claimed ids come back in ascending order, though id 7 has the lower requirement. The
    // balance is 1 + 20.
    EXPECT_THAT(UserProgress::Ins()->FindGroup(Xp)->Claimeds(), testing::ElementsAre(3, 7));
    EXPECT_EQ(Balance(), 21);
}

// Three levels of 10 and a final one of 50 make 80, the exact amount that completes the pass.
TEST_F(TrackWidgets, TheScrollerFollowsTheLevelToTheFinalCellWhoseHighlightIsNeverStale) {
    SetCatalogue("ArenaAsset", R"(
requireStatId: 20
levels: [{level: 1, requireValue: 10}, {level: 2, requireValue: 10}, {level: 3, requireValue: 10}]
finalLevel: {level: 4, requireValue: 50})");
    LogIn();
    const Ref<RecyclingList> list = Build(R"(
size: [100, 100]
UIBattlePassScroller: {content: "@Rows", rowTemplate: "@Row", finalCell: "@Final"}
children:
  - name: Rows
    children:
      - {name: Row, size: [100, 100], UIBattlePassCell: {}}
      - {name: Final, size: [100, 200], UIBattlePassFinalCell: {}})")
                                        ->Get<RecyclingList>();
    RunFrames();
    // The view is as high as one row, so the final cell has no live row until the list scrolls
    // near it.
    EXPECT_FALSE(list->RowAt(3));
    UserData::SetStat(Xp, 80);
    // Read without running a frame, so the list must be up to date right after the stat changes.
    // The rows above the final cell take 300, and an offset of 250 puts its top in the middle of
    // the view.
    EXPECT_EQ(list->Offset().y, 250);
    EXPECT_TRUE(list->RowAt(3)->Get<UIBattlePassFinalCell>()->CanClaimed());
    UserArena::Ins()->ClaimFinalReward();
    // Claiming must refresh the cell that is already on screen, again with no frame in between.
    EXPECT_FALSE(list->RowAt(3)->Get<UIBattlePassFinalCell>()->CanClaimed());
}

TEST_F(TrackWidgets, TheTrackScrollerFillsItsBarBetweenRowsOfDifferentTemplates) {
    AddContent("tall.yaml", "size: [100, 200]\nzelto.UIStatProgress: {}");
    SetCatalogue("StatProgressAsset", R"(
groups:
  - {id: 20, statId: 20, type: Active, progresses: [{id: 1, groupId: 20}, {id: 2, groupId: 20, requireValue: 100},
                                                    {id: 3, groupId: 20, requireValue: 200, customPrefab: tall}]})");
    LogIn();
    UserData::SetStat(Xp, 180);
    const Ref<Node> list = Build(R"(
size: [100, 400]
zelto.UIUserProgressorScroller: {stat: 20, content: "@Rows", rowTemplate: "@Row", fillBar: "@Bar"}
children:
  - {name: Bar, size: [10, 400], Image: {}}
  - {name: Rows, children: [{name: Row, size: [100, 100], zelto.UIStatProgress: {}}]})");
    RunFrames();
    // Row 2's middle lies at 100 + 50 = 150, and 180 reaches 110 beyond it, since the next row
    // uses the tall template of 200. The bar is 400 long, so 0.65 of it is filled.
    EXPECT_FLOAT_EQ(list->FindChild("Bar")->Get<Image>()->FillAmount(), (150 + 110) / 400.0f);
}

TEST_F(TrackWidgets, ABadgeOnSomethingThatIsNotHeldHides) {
    LogIn();
    // The element type is std::string because the layout text below is joined with +, which two
    // plain character pointers don't support.
    for (const std::string kind : {"Achievement", "QuestGroup", "BattlePass", "IAP", "Shop", "Quest"}) {
        const Ref<Node> badge = Build("zelto.UINotify: {notify: " + kind + "}");
        RunFrames();
        EXPECT_FALSE(badge->IsActive()) << kind;
    }
}

} // namespace
} // namespace zelto
