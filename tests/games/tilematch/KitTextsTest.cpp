// The modes' text widgets: the toast that drops what comes while it shows, labels and visibility that follow a stat,
// random picks that never repeat, the icon that shows its name or its amount, the lives look, links in a text and the
// countdown to an offer's deadline.
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/widgets/UIKitTexts.h"
#include "platform/device/Browser.h"
#include "tests/support/Harness.h"

namespace tilematch::widgets {
namespace {

TEST(TileMatchKitTexts, AToastRisesAndGoesAndDropsWhatComesMeanwhile) {
    const Ref<Node> node = Build(
        "{Ziriz2.UINotifyText: {notifyText: '@Text', moveDuration: 1, movePosY: 150}, "
        "children: [{name: Text, Label: {}}]}");
    const Ref<Label> text = node->FindChild("Text")->Get<Label>();
    EXPECT_FALSE(text->GetNode().IsActiveSelf());
    Ziriz2::UINotifyText::ShowNotify("You have full live!", 30, "FFFFFF");
    // Comes while the first is still up, so it is dropped and not queued: the first text stays,
    // and once it has gone nothing follows until a new call.
    Ziriz2::UINotifyText::ShowNotify("You have infinity live!", 30, "FFFFFF");
    EXPECT_EQ(text->Text(), "You have full live!");
    EXPECT_FLOAT_EQ(text->FontSize(), 30);
    RunSeconds(0.5f);
    EXPECT_TRUE(text->GetNode().IsActiveSelf());
    EXPECT_GT(text->GetNode().AnchoredPosition().y, 0);
    // Together with the half second before, this passes the moveDuration of 1, so the toast has
    // hidden itself; its node stays at the full rise of 150.
    RunSeconds(0.6f);
    EXPECT_FALSE(text->GetNode().IsActiveSelf());
    EXPECT_FLOAT_EQ(text->GetNode().AnchoredPosition().y, 150);
    Ziriz2::UINotifyText::ShowNotify("You have infinity live!", 30, "FFFFFF");
    EXPECT_EQ(text->Text(), "You have infinity live!");
}

TEST(TileMatchKitTexts, ALabelAndAVisibilityFollowTheirStat) {
    // A space comes only between parts that have words: an empty first or last part leaves none
    // behind, so 12 alone stays 12.
    for (const auto& [first, last, text] :
         {std::tuple{"Level", "", "Level 12"}, {"", "", "12"}, {"", "wins", "12 wins"}}) {
        EXPECT_EQ(PropertyText(first, "12", last), text);
    }
    UserProperty::Match3Level.Set(12);
    // The text goes through fmt, so doubled braces come out single and both widgets get the stat's
    // numeric id.
    const Ref<Node> node = Build(fmt::format(R"(
children:
  - {{name: Label, Label: {{}}, Match3.UIPropertyText: {{userStatId: {0}, firstString: Level}}}}
  - {{name: Badge, Match3.UIPropertiesActive: {{statId: {0}, activeValue: 13}}}}
)",
                                             int(UserProperty::Match3Level.id)));
    RunFrames();
    EXPECT_EQ(node->FindChild("Label")->Get<Label>()->Text(), "Level 12");
    EXPECT_FALSE(node->FindChild("Badge")->IsActiveSelf());
    UserProperty::Match3Level.Set(13);
    // Read with no frame run since the stat was set, so the label has to change within the call to
    // Set.
    EXPECT_EQ(node->FindChild("Label")->Get<Label>()->Text(), "Level 13");
    // Hidden, the badge heard nothing more: shown from outside, it looks again.
    EXPECT_FALSE(node->FindChild("Badge")->IsActiveSelf());
    node->FindChild("Badge")->SetActive(true);
    EXPECT_TRUE(node->FindChild("Badge")->IsActiveSelf());
}

TEST(TileMatchKitTexts, ARandomPickNeverRepeatsAndALoneEntryAlternatesWithNothing) {
    // The pick is random, so it is drawn 50 times with each index excluded in turn. With 1
    // excluded only 0 or 2 may come; an even pick among all three would slip through every round
    // with a chance of (2/3)^50, under two in a billion.
    for (int i = 0; i < 50; ++i) {
        const std::optional<size_t> pick = PickOtherThan(3, size_t(i % 3));
        ASSERT_TRUE(pick);
        EXPECT_NE(*pick, size_t(i % 3));
        EXPECT_LT(*pick, 3u);
    }
    EXPECT_EQ(PickOtherThan(1, std::nullopt), std::optional<size_t>(0));
    // A lone entry that was just shown leaves nothing to pick; after that empty turn there is
    // nothing to avoid, and it may come again.
    EXPECT_EQ(PickOtherThan(1, 0), std::nullopt);

    const Ref<Node> tips = Build("{Match3.UIGameTips: {}, children: [{name: A}, {name: B}]}");
    const Ref<Node> line = Build("{Label: {}, Ziriz2.UIRandomText: {lsTring: [Only]}}");
    // With two tips the one not shown is the only candidate, so the random choice is forced and
    // can be tested. The line starts on its text, so even rounds read Only and odd rounds nothing;
    // turning a node off and on makes it pick again.
    for (int i = 0; i < 4; ++i) {
        const auto shown = [&tips](const char* name) { return tips->FindChild(name)->IsActiveSelf(); };
        EXPECT_NE(shown("A"), shown("B")) << i;
        const bool wasA = shown("A");
        EXPECT_EQ(line->Get<Label>()->Text(), i % 2 == 0 ? "Only" : "") << i;
        tips->SetActive(false);
        tips->SetActive(true);
        EXPECT_NE(shown("A"), wasA) << i;
        line->SetActive(false);
        line->SetActive(true);
    }
    // A line that names a term shows the term's words.
    const Ref<Node> term = Build("{Label: {}, Ziriz2.UIRandomText: {lsTring: [$TXT_MATCH_WAITING_ALMOST]}}");
    EXPECT_EQ(term->Get<Label>()->Text(), "Almost there…");
}

TEST(TileMatchKitTexts, AnIconWithItsNameUpHidesItsAmount) {
    const Ref<Node> node = Build(R"(
Ziriz2.UIIcon: {icon: "@", nameText: "@Name", amountText: "@Amount"}
Image: {}
children: [{name: Name, Label: {}}, {name: Amount, Label: {}}]
)");
    EXPECT_TRUE(node->FindChild("Amount")->IsActiveSelf());
    // The amount is still up right after the build and goes within this wait, so a check made at
    // once would find it showing.
    RunSeconds(0.2f);
    EXPECT_FALSE(node->FindChild("Amount")->IsActiveSelf());
}

TEST(TileMatchKitTexts, TheLivesLookFollowsTheProtectionAndTheOfferCountsToMidnight) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    // Builds a new widget at each call, so the test checks the look chosen for the protection in
    // force at that moment, not a change under a widget already shown.
    const auto look = [] {
        return Build(
            "{Ziriz2.UILiveIconStatus: {normalLiveGroup: '@Normal', infinityLiveGroup: '@Infinite'}, "
            "children: [{name: Normal}, {name: Infinite}]}");
    };
    Ref<Node> node = look();
    EXPECT_TRUE(node->FindChild("Normal")->IsActiveSelf());
    EXPECT_FALSE(node->FindChild("Infinite")->IsActiveSelf());
    Finish(Ziriz2::GrowTimeHelper::UpdateTimeBySecond(Ziriz2::MatchSaveData::Ins()->healthProtectTime, 600));
    node = look();
    EXPECT_FALSE(node->FindChild("Normal")->IsActiveSelf());
    EXPECT_TRUE(node->FindChild("Infinite")->IsActiveSelf());

    const Ref<Node> offer = Build("{Label: {}, Ziriz2.UICustomCountDownTime: {}, Ziriz2.UIShowTime: {day: 1}}");
    RunFrames();
    // From noon the deadline is 12 hours off, 43200 seconds. The countdown is fetched by its base
    // type, though the node names the mode's own class.
    const float left = offer->Get<zelto::UICountDownTime>()->Seconds();
    const float toMidnight =
        static_cast<float>(Calendar::Today().AddDays(1).UnixSeconds() - Calendar::UtcNow().UnixSeconds());
    EXPECT_NEAR(left, toMidnight, 2);
}

TEST(TileMatchKitTexts, ALinkInATextOpensItsAddressButThePublicDataNone) {
    std::vector<std::string> opened;
    platform::Browser::onOpen.Add(App, [&opened](const std::string& url) { opened.push_back(url); });
    const Ref<Node> node = Build(R"(
Canvas: {}
children:
  - name: Text
    size: [800, 100]
    Label: {text: "<link=https://tarnowvale.example/terms>Terms</link> <link=PublicWebData>Data</link>",
            fontSize: 40}
    Match3.HyperlinkTmpAuto: {}
)");
    RunFrames();
    const Ref<Node> text = node->FindChild("Text");
    const Rect rect = Canvas::ScreenRect(*text);
    PointerEvent click;
    // Clicks along the middle of the whole width in steps of 4, so the test need not know where
    // the letters of either link fall.
    for (float x = rect.min.x; x < rect.max.x; x += 4) {
        click.position = {x, rect.Centre().y};
        text->Get<Match3::HyperlinkTmpAuto>()->OnPointerClick(click);
    }
    // Without this the loop below would pass with nothing opened, as it would compare nothing.
    ASSERT_FALSE(opened.empty());
    for (const std::string& url : opened) EXPECT_EQ(url, "https://tarnowvale.example/terms");
    platform::Browser::onOpen.Remove(App);
}

} // namespace
} // namespace tilematch::widgets
