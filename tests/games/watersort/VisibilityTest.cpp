// Visibility by block reason: the last reason to block an object owns it.
#include "app/shell/player/UserProperty.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/watersort/widgets/CheckActiveVipObject.h"
#include "games/watersort/widgets/ProgressTargets.h"
#include "games/watersort/widgets/UIUserAttribute.h"
#include "games/watersort/widgets/UIUserStatExt.h"
#include "games/watersort/widgets/UIVisibilityByReason.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Both sits in two groups with opposite actions, so its state tells which reason owns it at the
// moment. Tip and Bar sit in one group, to show a plain restore and the effect of Clear.
TEST(WaterSortVisibility, TheLastReasonOwnsTheObject) {
    const Ref<Node> root = Build(R"(
CoreKavo.UIVisibilityByReason:
  groups:
    - {reason: Tutorial, action: HideWhenBlocked, targets: ["@Both", "@Tip"]}
    - {reason: Shuffle, action: ShowWhenBlocked, targets: ["@Both"]}
    - {reason: EndGame, action: HideWhenBlocked, targets: ["@Bar"]}
children: [{name: Both}, {name: Tip}, {name: Bar}]
)");
    UIVisibilityByReason& visibility = *root->Get<UIVisibilityByReason>();
    Node& both = *root->FindChild("Both");
    Node& bar = *root->FindChild("Bar");
    visibility.Unblock(UIBlockReason::Popup);
    EXPECT_TRUE(both.IsActiveSelf());
    visibility.Block(UIBlockReason::Tutorial);
    EXPECT_FALSE(both.IsActiveSelf());
    visibility.Block(UIBlockReason::Shuffle);
    EXPECT_TRUE(both.IsActiveSelf());
    // Tutorial no longer owns Both, so its release passes Both by. Tip has no other reason holding
    // it and comes back.
    visibility.Unblock(UIBlockReason::Tutorial);
    EXPECT_TRUE(both.IsActiveSelf()) << "the shuffle holds it";
    EXPECT_TRUE(root->FindChild("Tip")->IsActiveSelf());
    // A release applies the opposite of the owner's action, not the state from before the block:
    // Both was shown at the start, yet ends hidden because Shuffle's action shows.
    visibility.Unblock(UIBlockReason::Shuffle);
    EXPECT_FALSE(both.IsActiveSelf()) << "the opposite of shown";
    EXPECT_FALSE(visibility.IsLocked(both));
    // With the lock gone, a repeated release finds nothing to undo. If it still counted, the
    // opposite of HideWhenBlocked would show Both.
    visibility.Unblock(UIBlockReason::Tutorial);
    EXPECT_FALSE(both.IsActiveSelf());

    visibility.Block(UIBlockReason::EndGame);
    EXPECT_TRUE(visibility.IsLocked(bar));
    // Clear forgets the locks without touching the objects: Bar was hidden by EndGame and remains
    // so after the release.
    visibility.Clear();
    visibility.Unblock(UIBlockReason::EndGame);
    EXPECT_FALSE(bar.IsActiveSelf()) << "a cleared lock no longer restores";
}

TEST(WaterSortVisibility, AVipObjectFollowsTheVipStat) {
    // The stat outlives the test, so its value is kept here and written back at the end.
    const int before = UserProperty::Vip();
    // Set before Build, so that the two objects take their first state from level 2, which is
    // above zero and still not VIP.
    UserProperty::Vip.Set(2);
    const Ref<Node> root = Build(R"(
children:
  - {name: ForVip, CoreKavo.CheckActiveVipObject: {showWhenVip: true}}
  - {name: ForAds, CoreKavo.CheckActiveVipObject: {showWhenVip: false}}
)");
    Node& forVip = *root->FindChild("ForVip");
    Node& forAds = *root->FindChild("ForAds");
    EXPECT_FALSE(forVip.IsActiveSelf()) << "a level other than 1 is not VIP";
    EXPECT_TRUE(forAds.IsActiveSelf());
    UserProperty::Vip.Set(1);
    EXPECT_FALSE(forAds.IsActiveSelf()) << "hidden the moment the stat becomes 1";
    UserProperty::Vip.Set(before);
}

TEST(WaterSortProgressTargets, AnObjectShowsByItsTestAndARectangleSlidesWithTheBar) {
    using enum ProgressCompareType;
    // Rows read as p against v. The pairs of 0.5 separate the strict tests from the inclusive
    // ones, 0.3 against 0.3001 bounds how loose Equal may be, and a type of 7 holds for nothing
    // even when the two numbers match.
    const std::vector<std::tuple<float, float, ProgressCompareType, bool>> tests = {
        {0.5f, 0.5f, Greater, false},
        {0.6f, 0.5f, Greater, true},
        {0.5f, 0.5f, GreaterOrEqual, true},
        {0.4f, 0.5f, Less, true},
        {0.5f, 0.5f, Less, false},
        {0.5f, 0.5f, LessOrEqual, true},
        {0.3f, 0.1f + 0.2f, Equal, true},
        {0.3f, 0.3001f, Equal, false},
        {0, 0, Equal, true},
        {0.5f, 0.5f, static_cast<ProgressCompareType>(7), false},
    };
    for (const auto& [p, v, type, holds] : tests) {
        EXPECT_EQ(ProgressTargetActiveExt::Compare(p, v, type), holds)
            << p << " " << v << " " << static_cast<int>(type);
    }

    const Ref<Node> bar = Build(R"(
ProgressBar: {}
children:
  - {name: Full, CoreKavo.ProgressTargetActiveExt: {target: "@Full/Mark", compareValue: 0.75}, children: [{name: Mark}]}
  - {name: Empty, CoreKavo.ProgressTargetActiveExt: {target: "@Empty/Mark", inverse: true, compareType: GreaterOrEqual,
     compareValue: 0.75}, children: [{name: Mark}]}
  - {name: Slider, CoreKavo.ProgressTargetTransformExt: {Transform: "@Slider", startPoint: [10, 0], endPoint: [110, 40]}}
)");
    ProgressBar& progress = *bar->Get<ProgressBar>();
    const Ref<Node> full = bar->FindDescendant("Full")->FindChild("Mark");
    const Ref<Node> empty = bar->FindDescendant("Empty")->FindChild("Mark");
    const Ref<Node> slider = bar->FindDescendant("Slider");
    // At 0.25 Full has not reached 0.75, Empty tests 1 - 0.25 = 0.75 and passes by equality, and
    // the slider stands at 10 + 0.25 * 100 = 35 and 0.25 * 40 = 10.
    progress.SetProgressAtOnce(0.25f);
    EXPECT_FALSE(full->IsActiveSelf());
    EXPECT_TRUE(empty->IsActiveSelf()) << "the inverse of a quarter is three quarters";
    EXPECT_EQ(slider->AnchoredPosition(), Vec2(35, 10));
    progress.SetProgressAtOnce(1);
    EXPECT_TRUE(full->IsActiveSelf());
    EXPECT_FALSE(empty->IsActiveSelf());
    EXPECT_EQ(slider->AnchoredPosition(), Vec2(110, 40));
}

TEST(WaterSortStatLabel, AStatShortBetweenItsTextsFollowsTheProfileWhileEnabled) {
    // The same number is written out in the three texts below, because a raw string can't take the
    // constant. Change them together.
    constexpr int MatchCount = 1721073981;
    const Ref<Node> plain = Build(R"(
{Label: {}, CoreKavo.UIUserStatExt: {target: "@", stat: 1721073981, prefix: "x", digit: 3}})");
    // The prefix here is a text key and shows as its text, Play, while the "x" of the label above
    // shows as written.
    const Ref<Node> spaced = Build(R"(
{Label: {}, CoreKavo.UIUserStatExt: {target: "@", stat: 1721073981, prefix: TXT_WS_PLAY, suffix: "!",
                                     spaceSeparator: true}})");
    const Ref<Node> empty = Build(R"({Label: {}, CoreKavo.UIUserStatExt: {target: "@", stat: 1721073981,
                                                                          spaceSeparator: true}})");
    // The labels are built before the stat is set, so the texts checked next come from the change
    // itself. With digit 3, 12345 shortens to 12K; without it the number is written in full with a
    // comma.
    zelto::UserData::SetStat(MatchCount, 12345);
    EXPECT_EQ(plain->Get<Label>()->Text(), "x12K");
    EXPECT_EQ(spaced->Get<Label>()->Text(), "Play 12,345 !");
    EXPECT_EQ(empty->Get<Label>()->Text(), " 12,345 ") << "the separators stand beside empty texts too";
    plain->SetActive(false);
    zelto::UserData::SetStat(MatchCount, 7);
    EXPECT_EQ(plain->Get<Label>()->Text(), "x12K");
    EXPECT_EQ(spaced->Get<Label>()->Text(), "Play 7 !");
}

TEST(WaterSortAttributeLabel, TheNameBetweenItsTextsOnTheChosenLabelAsTyped) {
    // Both nodes carry the two labels, so a name written to the wrong one would show. Without
    // useTextMeshPro the default picks tmpText; the second node turns it off and gets legacyText.
    const Ref<Node> rich = Build(R"(
CoreKavo.UIUserAttribute: {attribute: 678389507, tmpText: "@Rich", legacyText: "@Plain", prefix: "Hi, ", suffix: "!"}
children: [{name: Rich, Label: {}}, {name: Plain, Label: {}}]
)");
    const Ref<Node> plain = Build(R"(
CoreKavo.UIUserAttribute: {attribute: 678389507, useTextMeshPro: false, tmpText: "@Rich", legacyText: "@Plain"}
children: [{name: Rich, Label: {}}, {name: Plain, Label: {}}]
)");
    LogCapture log;
    zelto::UserData::SetUserName("<b>Ada</b>");
    EXPECT_EQ(rich->FindChild("Rich")->Get<Label>()->Text(), "Hi, <b>Ada</b>!");
    EXPECT_EQ(rich->FindChild("Plain")->Get<Label>()->Text(), "");
    EXPECT_EQ(plain->FindChild("Plain")->Get<Label>()->Text(), "<b>Ada</b>");
    EXPECT_EQ(plain->FindChild("Rich")->Get<Label>()->Text(), "");
    EXPECT_TRUE(log.Has("Update attribute [678389507] -> Hi, <b>Ada</b>!"));
    // Deactivation drops the subscription, so the later name reaches the other node and leaves
    // this one with the old text.
    rich->SetActive(false);
    EXPECT_TRUE(log.Has("Unsubscribe attribute [678389507]"));
    zelto::UserData::SetUserName("Bo");
    EXPECT_EQ(rich->FindChild("Rich")->Get<Label>()->Text(), "Hi, <b>Ada</b>!");
    EXPECT_EQ(plain->FindChild("Plain")->Get<Label>()->Text(), "Bo");
}

} // namespace
} // namespace CoreKavo
