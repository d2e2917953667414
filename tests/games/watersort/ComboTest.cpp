// The combo's tiers and totals, the frozen tier and the time-out.
#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "games/watersort/combo/CollectCashInTube.h"
#include "games/watersort/combo/CollectScoreIngame.h"
#include "games/watersort/combo/ComboSystem.h"
#include "games/watersort/combo/UIComboView.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/screens/ScreenWidgets.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Gives its tests two tiers: A from the first hit, kept for 5 s, and B from the third, whose
// keepTime of -1 means that it never runs out. Reload has to follow AddContent, so that Ins()
// gives these tiers.
class WaterSortCombo : public ::testing::Test {
protected:
    WaterSortCombo() {
        AddContent("test/ComboConfig.asset.yaml", R"(
class: CoreKavo.ComboConfig
configs:
  - {id: 1, name: A, hitRequired: 0, scorePerHit: 10, cashPerHit: 1, keepTime: 5}
  - {id: 2, name: B, hitRequired: 3, scorePerHit: 20, cashPerHit: 2, keepTime: -1}
)");
        ComboConfig::Reload();
    }
};

// AddHit returns the tier that paid, CurrentTierSafe the one held afterwards. Three hits at A's 10
// points and 1 cash make 30 and 3. The third reaches B but is still paid by A; the fourth is B's
// first, for 50 and 5.
TEST_F(WaterSortCombo, HitsArePaidByTheTierHeldBefore) {
    const ComboConfig* config = ComboConfig::Ins();
    ASSERT_TRUE(config);
    ComboSystem combo(config);
    std::vector<std::string> reached;
    combo.OnComboUpdated.Add(Owner(&combo), [&](const ComboRuntimeData& data) {
        if (data.flyFrom || data.hitCount > 0) reached.push_back(data.tier->name);
    });
    EXPECT_EQ(combo.AddHit(1, nullptr)->name, "A");
    combo.AddHit(1, nullptr);
    EXPECT_EQ(combo.AddHit(1, nullptr)->name, "A");
    EXPECT_FLOAT_EQ(combo.TotalScore(), 30);
    EXPECT_FLOAT_EQ(combo.TotalCash(), 3);
    EXPECT_EQ(combo.CurrentTierSafe()->name, "B");
    // Set up before the fourth hit, the one that is paid by B and whose lines are looked for.
    LogCapture log;
    EXPECT_EQ(combo.AddHit(1, nullptr)->name, "B");
    EXPECT_FLOAT_EQ(combo.TotalScore(), 50);
    EXPECT_TRUE(log.Has("Freeze Combo Tier"));
    EXPECT_TRUE(log.Has("Combo | Tier: B | Hit: 4 | Score: 50 | Cash: 5 | TimeLeft: -1.00s"));
    EXPECT_FALSE(combo.TimerRunning());
    combo.Tick(100);
    EXPECT_EQ(combo.HitCount(), 4) << "a frozen tier never times out";
    // An explicit reset clears the totals along with the hits, unlike a time-out, which leaves
    // them standing.
    combo.ResetCombo();
    EXPECT_FLOAT_EQ(combo.TotalScore(), 0);
    EXPECT_FLOAT_EQ(combo.TotalCash(), 0);
    EXPECT_EQ(combo.HitCount(), 0);
}

// 4.9 s of A's 5 leave 0.1, and the next 0.2 run past the end: the hits fall to 0 and the reset is
// told once. The next hit starts from A again.
TEST_F(WaterSortCombo, TheKeepAliveClearsTheCombo) {
    ComboSystem combo(ComboConfig::Ins());
    int resets = 0;
    combo.OnComboReset.Add(Owner(&combo), [&] { ++resets; });
    combo.AddHit(1, nullptr);
    combo.Tick(4.9f);
    EXPECT_EQ(combo.HitCount(), 1);
    EXPECT_NEAR(combo.TimeLeft(), 0.1f, 1e-4);
    combo.Tick(0.2f);
    EXPECT_EQ(combo.HitCount(), 0);
    EXPECT_EQ(resets, 1);
    EXPECT_FLOAT_EQ(combo.TotalScore(), 10) << "a time-out keeps the totals";
    EXPECT_EQ(combo.AddHit(1, nullptr)->name, "A");
}

// Six hits meet both tiers, and the later in the list wins although it asks for less. Tiers
// therefore have to be listed from the lowest requirement up. One hit meets neither and gives
// null, which a caller must expect when no tier starts at 0.
TEST(WaterSortComboTiers, LastMetTierInListOrder) {
    AddContent("test/ComboConfig.asset.yaml", R"(
class: CoreKavo.ComboConfig
configs:
  - {id: 1, name: High, hitRequired: 5}
  - {id: 2, name: Low, hitRequired: 2}
)");
    ComboConfig::Reload();
    const ComboConfig* config = ComboConfig::Ins();
    EXPECT_EQ(config->GetTierByHit(1), nullptr);
    EXPECT_EQ(config->GetTierByHit(6)->name, "Low");
    EXPECT_EQ(config->First()->name, "High");
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

TEST(WaterSortComboBadge, ShowsTheTierAndHitsAndHidesForAHiddenTier) {
    const Ref<Node> badge = Build(R"(
CoreKavo.UIComboView: {txtCombo: "@Text", icon: "@Icon", progressor: "@Bar"}
children:
  - {name: Icon, Image: {}}
  - {name: Text, Label: {text: ""}}
  - {name: Bar, ProgressBar: {}}
)");
    UIComboView& view = *badge->Get<UIComboView>();
    ComboTierConfig great;
    great.name = "Great";
    great.icon = Sprite::Find("icon/star");
    ComboRuntimeData data;
    data.hitCount = 3;
    data.timeLeft = 2;
    data.maxTime = 8;
    // The data points at the tier and holds no copy, so the tier must outlive it, and the showUI
    // changed further down is seen by the second update without setting the data again.
    data.tier = &great;
    view.UpdateUI(data);
    EXPECT_EQ(view.txtCombo->Text(), "Great\nX3");
    EXPECT_TRUE(view.icon->GetNode().IsActiveSelf());
    // The bar shows the share of time left, 2 of 8 seconds.
    EXPECT_FLOAT_EQ(view.progressor->Progress(), 0.25f);
    // The icon goes by itself within this time, while the text stays for as long as the tier is
    // shown.
    RunSeconds(1.6f);
    EXPECT_FALSE(view.icon->GetNode().IsActiveSelf());
    EXPECT_TRUE(view.txtCombo->GetNode().IsActiveSelf());
    great.showUI = false;
    view.UpdateUI(data);
    EXPECT_FALSE(view.txtCombo->GetNode().IsActiveSelf());
    EXPECT_FALSE(view.progressor->GetNode().IsActiveSelf());
}

TEST(WaterSortHost, LaughsAtEachHitInTurnAndNeverAtTheKeepAlive) {
    Finish(Scenes::Load("WaterSortBench"));
    RunFrames(2);
    ComboSystem& combo = WaterSortManager::Ins()->Combo();
    const Ref<Node> host = Build(R"(
CoreKavo.UIIngameCharacter: {sounds: [WaterSort/giggle_1, WaterSort/giggle_2, WaterSort/giggle_3]}
)");
    const UIIngameCharacter& character = *host->Get<UIIngameCharacter>();
    // A copy taken before the first hit, since the character shuffles its own list once it has
    // been played through.
    const std::vector<AudioClip> listed = character.Sounds();
    combo.AddHit(1, host.Get());
    EXPECT_EQ(character.IndexSound(), 1);
    // The keep-alive tells every frame. Each frame is looked at: with three sounds a count comes round again.
    const float before = combo.TimeLeft();
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames(1);
        EXPECT_EQ(character.IndexSound(), 1) << "a keep-alive update starts no line";
    }
    EXPECT_LT(combo.TimeLeft(), before);
    // Takes the index from 1 to 2 and then round to 0. The order after the shuffle is not fixed,
    // so the check below asks just for the same sounds in some order.
    combo.AddHit(1, host.Get());
    combo.AddHit(1, host.Get());
    EXPECT_EQ(character.IndexSound(), 0) << "a round of the three ends and the next starts shuffled";
    EXPECT_TRUE(std::ranges::is_permutation(character.Sounds(), listed));
}

// In each split the icons times their points plus the extra give the points back: 25 with a cap of
// 20 is 20 icons of 1 and 5 more on the last. Below the cap there is one icon a point. A cap of 0
// gives no icons.
TEST(WaterSortScoreCounter, PointsFlyInAtMostTheCapOfIconsAndAddUpOnLanding) {
    // Points, cap; icons, each, the last's extra.
    const std::vector<std::tuple<int, int, int, int, int>> cases = {
        {0, 20, 0, 0, 0}, {7, 20, 7, 1, 0}, {25, 20, 20, 1, 5}, {40, 20, 20, 2, 0}, {3, 0, 0, 0, 0}};
    for (const auto& [points, cap, count, each, extra] : cases) {
        const CollectScoreIngame::Split split = CollectScoreIngame::SplitScore(points, cap);
        EXPECT_EQ(split.flyCount, count) << points;
        EXPECT_EQ(split.scorePerFly, each) << points;
        EXPECT_EQ(split.remainder, extra) << points;
    }
    const Ref<Node> root = Build(R"(
CoreKavo.CollectScoreIngame: {scoreText: "@Text", toFly: "@Target", scorePrefab: games/watersort/score-star}
children:
  - {name: Text, Label: {}}
  - {name: Target, at: [300, 300]}
)");
    CollectScoreIngame& counter = *root->Get<CollectScoreIngame>();
    // The score is counted as the icons land, so it is still 0 after one second and whole after
    // four. Setting it by hand writes the label at once, with no flight.
    counter.OnCollectScore(25, Vec3(0));
    RunSeconds(1);
    EXPECT_EQ(counter.CurrentScore(), 0) << "nothing lands before its flight ends";
    RunSeconds(3);
    EXPECT_EQ(counter.CurrentScore(), 25);
    EXPECT_EQ(root->FindChild("Text")->Get<Label>()->Text(), "25");
    counter.SetScoreInit(0);
    EXPECT_EQ(root->FindChild("Text")->Get<Label>()->Text(), "0");
}

// Amounts are given in thousands: 1 and 5 are written out in full, 12 is shortened to 12K.
TEST(WaterSortCashPopUp, RisesFromTheTubeWithItsAmountFadesAndRestsHidden) {
    const std::vector<std::pair<int64_t, std::string>> texts = {{1, "+1,000"}, {5, "+5,000"}, {12, "+12K"}};
    for (const auto& [thousands, text] : texts) EXPECT_EQ(CollectCashInTube::ValueText(thousands, 4, 0), text);

    const Ref<Node> tube = Build(R"(
CoreKavo.CollectCashInTube: {target: "@Pop", txtValue: "@Pop/Text", image: "@Pop/Icon", moveFrom: "@From",
                             moveTo: "@To", moveTime: 0.6}
children:
  - {name: From, at: [0, 3, 0]}
  - {name: To, at: [0, 4, 0]}
  - name: Pop
    scale: 0.01
    children:
      - {name: Icon, Image: {}}
      - {name: Text, Label: {text: ""}}
)");
    CollectCashInTube& pop = *tube->Get<CollectCashInTube>();
    const Ref<Node> target = pop.target;
    // Init hides the pop-up and sets its scale to 0. The authored 0.01 has to be kept from before
    // that, as Play scales back up to it.
    pop.Init();
    EXPECT_FALSE(target->IsActiveSelf());
    EXPECT_EQ(target->LocalScale(), Vec3(0));
    const Sprite star = Sprite::Find("icon/star");
    pop.Setup(2, &star);
    pop.Play();
    EXPECT_TRUE(target->IsActiveSelf());
    EXPECT_EQ(pop.txtValue->Text(), "+2,000");
    EXPECT_NEAR(target->Position().y, 3, 1e-4f);
    // Half of the 0.6 s move from y = 3 to y = 4. The height is checked loosely, so the easing may
    // change without breaking the test.
    RunSeconds(0.3f);
    EXPECT_GT(target->Position().y, 3.05f);
    EXPECT_NEAR(target->LocalScale().x, 0.01f, 1e-4f) << "the scale-up reaches the authored size";
    // A second hit cuts the first short and starts again from the tube.
    pop.Play();
    EXPECT_NEAR(target->Position().y, 3, 1e-4f);
    // Counted from the second Play, 0.8 s covers the whole run. An end left over from the first
    // one must not have hidden the pop-up early or left it half scaled.
    RunSeconds(0.8f);
    EXPECT_FALSE(target->IsActiveSelf());
    EXPECT_EQ(target->LocalScale(), Vec3(0));

    LogCapture log;
    // With an end of the path missing, Play logs the fault and leaves the pop-up hidden; it
    // neither throws nor moves it.
    pop.moveTo = nullptr;
    pop.Play();
    EXPECT_TRUE(log.Has("CollectCashInTube: Missing reference"));
    EXPECT_FALSE(target->IsActiveSelf());
}

} // namespace
} // namespace CoreKavo
