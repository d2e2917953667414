// The modes' small widgets: the staged reveal's timing, the swap of visibility, the pool of copies, the one mask and
// the life button.
#include <set>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/widgets/CountDowns.h"
#include "games/tilematch/widgets/HomeButtons.h"
#include "games/tilematch/widgets/ProgressNodes.h"
#include "games/tilematch/widgets/UIKit.h"
#include "games/tilematch/widgets/UIKitTexts.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

// Builds small node trees from inline text, drives them with frames, seconds, clicks or direct
// calls, and checks what each widget leaves on its nodes: visibility, scale, fill, text, colour or
// sprite. Timed effects move only as the test runs the clock, so the order of RunFrames or
// RunSeconds and the checks is part of each case. Lives, the protection times and the level live
// in shared objects outside the tree, so a test that reads them sets them before it builds or
// checks. Tests that open a popup hide it again before they end.
TEST(TileMatchWidgets, AStagedRevealShowsNothingBeforeItsDelayThenGrowsEachStepInTurn) {
    const Ref<Node> root = Build(R"(
name: Steps
active: false
Match3.UIShowSteps: {steps: ["@A", "@B", "@C"], delayTime: 0.5}
children: [{name: A, scale: 2}, {name: B}, {name: C}])");
    root->SetActive(true);
    Node& a = *root->FindDescendant("A");
    Node& b = *root->FindDescendant("B");
    Node& c = *root->FindDescendant("C");
    RunSeconds(0.65f);
    // IsActiveSelf reads each node's own flag, so the active root does not count here. At 0.65 the
    // 0.5 delay has passed and A is still off; it comes on by 0.75, so the first step needs a
    // little more than the delay.
    EXPECT_FALSE(a.IsActiveSelf() || b.IsActiveSelf() || c.IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_TRUE(a.IsActiveSelf());
    EXPECT_FALSE(b.IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(b.IsActiveSelf());
    EXPECT_FALSE(c.IsActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(c.IsActiveSelf());
    // Growth ends at the scale each node was built with: 2 for A, 1 for C. A reveal that always
    // grew to 1 would shrink A.
    EXPECT_NEAR(a.LocalScale().x, 2, 1e-4);
    EXPECT_NEAR(c.LocalScale().x, 1, 1e-4);

    // Shown again, it starts over from nothing, and the remembered scale is the rest one.
    root->SetActive(false);
    root->SetActive(true);
    // The steps must go off in the activation itself, before any frame runs, or the finished
    // layout of the last showing would flash first.
    EXPECT_FALSE(a.IsActiveSelf());
    RunSeconds(2);
    // The second run must still end at 2. Taking the rest scale anew from a node that is hidden or
    // half grown would leave A smaller after each showing.
    EXPECT_NEAR(a.LocalScale().x, 2, 1e-4);
}

// Shown again and again, as the home is after each level, a tile still wobbles once: the wobble goes on while it is
// hidden, and a second one would turn it beside the first.
TEST(TileMatchWidgets, AWobbleShownAgainAndAgainStaysOne) {
    const Ref<Node> root = Build("{children: [{name: Tile, Match3.UIBubbleAnimation: {}}]}");
    const Ref<Node> tile = root->FindChild("Tile");
    RunSeconds(0.5f);
    // Five rounds of 0.3 seconds hidden and 0.3 shown give a wobble started on every activation
    // five chances to pile up beside the first.
    for (int i = 0; i < 5; ++i) {
        tile->SetActive(false);
        RunSeconds(0.3f);
        tile->SetActive(true);
        RunSeconds(0.3f);
    }
    RunSeconds(3);
    // Exactly one is asked for: 0 would mean that hiding had ended the wobble for good, 2 or more
    // that a new showing had added another.
    EXPECT_EQ(Tween::Of(tile).size(), 1u);
}

TEST(TileMatchWidgets, VisibilitySwapsBothWaysAndThePoolAppendsTheTemplateAndItsCopies) {
    const Ref<Node> root = Build(R"(
name: Root
children:
  - name: Swap
    active: false
    Match3.HideWhenEnable: {objectsToHide: ["@Shown"], objectsToEnableTogether: ["@Hidden"]}
    children: [{name: Shown}, {name: Hidden, active: false}]
  - name: Pool
    Match3.UIPoolingObjects: {poolingTransform: "@Parent", objectPool: "@Template"}
    children: [{name: Parent}, {name: Template}]
)");
    Node& swap = *root->FindDescendant("Swap");
    // Swap is built inactive, so this call is what triggers the exchange; Shown and Hidden still
    // have their authored flags until then.
    swap.SetActive(true);
    EXPECT_FALSE(root->FindDescendant("Shown")->IsActiveSelf());
    EXPECT_TRUE(root->FindDescendant("Hidden")->IsActiveSelf());
    swap.SetActive(false);
    // Both nodes are children of Swap, which is now inactive, so neither is visible on screen. The
    // check is about their own flags, which have to be back as authored for the next activation.
    EXPECT_TRUE(root->FindDescendant("Shown")->IsActiveSelf());
    EXPECT_FALSE(root->FindDescendant("Hidden")->IsActiveSelf());

    const Ref<UIPoolingObjects> pool = root->FindDescendant("Pool")->Get<UIPoolingObjects>();
    pool->Pooling(3, 0.5f);
    // Three copies and the template make 4 entries. The template sits at index 0, so code that
    // walks the list meets it before the copies.
    ASSERT_EQ(pool->objectPools.size(), 4u);
    EXPECT_EQ(pool->objectPools[0]->Name(), "Template");
    for (int i = 1; i < 4; ++i) {
        const Node& copy = *pool->objectPools[size_t(i)];
        // Copies are numbered from 0 while their list index starts at 1, so entry 1 is "Object -
        // 0" and entry 3 is "Object - 2".
        EXPECT_EQ(copy.Name(), fmt::format("Object - {}", i - 1));
        EXPECT_FALSE(copy.IsActiveSelf());
        // The size argument goes to x and y only; z becomes 0, not 0.5 and not the template's own
        // depth.
        EXPECT_EQ(copy.LocalScale(), Vec3(0.5f, 0.5f, 0));
        EXPECT_EQ(copy.Parent(), root->FindDescendant("Parent"));
    }
    EXPECT_FALSE(pool->objectPools[0]->IsActiveSelf());
    // A second call keeps the count and appends the set again.
    pool->Pooling(0, 1);
    // Passing 0 does not mean no copies: the count stays 3, so the call adds the template and
    // three copies again, 4 + 4 = 8. The list is not cleared, and the template is in it twice.
    EXPECT_EQ(pool->objectPools.size(), 8u);
}

TEST(TileMatchWidgets, TheFirstMaskStaysTheOneShown) {
    // Called before this tree exists, so the switch has to cope without any of this test's
    // handlers. It is not remembered for them either way: the call is made again once they are
    // built.
    MaskRaycastHandler::SetMask(true);
    const Ref<Node> root = Build(R"(
name: Root
children:
  - {name: First, Match3.MaskRaycastHandler: {maskRaycastImg: "@Mask"}, children: [{name: Mask, active: false}]}
  - {name: Second, Match3.MaskRaycastHandler: {maskRaycastImg: "@Mask"}, children: [{name: Mask, active: false}]}
)");
    // Both masks bear the same name, so the path through the parent is what tells them apart.
    Node& first = *root->FindDescendant("First/Mask");
    Node& second = *root->FindDescendant("Second/Mask");
    MaskRaycastHandler::SetMask(true);
    EXPECT_TRUE(first.IsActiveSelf());
    // Both handlers name a mask of their own, but the static switch reaches one only. The handler
    // built later must not take over from the first, or the call that hides would miss the mask
    // that is showing.
    EXPECT_FALSE(second.IsActiveSelf());
    MaskRaycastHandler::SetMask(false);
    EXPECT_FALSE(first.IsActiveSelf());
}

} // namespace
} // namespace Match3

namespace Match3 {
namespace {

// The pair mode's game node gives way to any popup; its element holder finds its parts; its animator helper switches.
TEST(TileMatchWidgets, ThePairGameNodeGivesWayToPopupsAndItsHoldersFindTheirParts) {
    // The popup has to be registered as content before Popups::Create can find it by its short
    // name, "Sheet".
    AddContent("test/Sheet.popup.yaml", "{Popup: {}}");
    const Ref<Node> root = Build(R"(
Ziriz2.HideWhenShowPopup: {gameNode: "@Game"}
Ziriz2.UIAnimatorHelper: {animator: "@Game"}
children:
  - {name: Game, Animator: {states: {rest: {}}}}
  - {name: Element, Ziriz2.UIElement: {}, children: [{name: Icon, Image: {}}, {name: Name, Label: {}}]}
)");
    const Ref<Node> game = root->FindChild("Game");
    const Ref<Popup> popup = Popups::Create<Popup>("Sheet");
    popup->Show(Queueing::AtOnce);
    RunFrames(2);
    // HideWhenShowPopup sits on the root and not on Game, so it stays active while the node it
    // hides is off and can bring it back afterwards.
    EXPECT_FALSE(game->IsActiveSelf());
    popup->Hide();
    // Hiding is given a whole second, against two frames for showing, because the game node is
    // expected back only once the popup has gone.
    RunSeconds(1);
    EXPECT_TRUE(game->IsActiveSelf());
    const Ref<Ziriz2::UIElement> element = root->FindChild("Element")->Get<Ziriz2::UIElement>();
    // The element's text names no parts, so both references must have been filled by the element
    // itself from its children Icon and Name.
    EXPECT_EQ(element->elementIcon, root->FindDescendant("Icon")->Get<Image>());
    EXPECT_EQ(element->elementNameText, root->FindDescendant("Name")->Get<Label>());
    root->Get<Ziriz2::UIAnimatorHelper>()->DisableAnimator();
    EXPECT_FALSE(game->Get<Animator>()->IsEnabled());
    root->Get<Ziriz2::UIAnimatorHelper>()->EnableAnimator();
    EXPECT_TRUE(game->Get<Animator>()->IsEnabled());
}

// A reach node is never hidden: unreached it shows its plain look with the reached one empty. A new fill run stops the
// one before it.
TEST(TileMatchWidgets, AReachNodeFillsItsReachedLookAndFadesFollowTheBar) {
    const Ref<Node> node = Build(R"(
Image: {}
Ziriz2.UIReachNode: {deactiveImage: "@", activeImage: "@Reached"}
children: [{name: Reached, active: false, Image: {}}]
)");
    const Ref<Ziriz2::UIReachNode> reach = node->Get<Ziriz2::UIReachNode>();
    const Ref<Image> reached = node->FindChild("Reached")->Get<Image>();
    reach->SetActive(false);
    // The reached image is built inactive, and SetActive(false) still switches it on. From then on
    // the fill alone tells the state: 0 is unreached, 1 is reached.
    EXPECT_TRUE(node->IsActiveSelf() && reached->GetNode().IsActiveSelf());
    EXPECT_EQ(reached->FillAmount(), 0);
    reach->SetActive(true);
    EXPECT_EQ(reached->FillAmount(), 1);
    int done = 0;
    reach->SetPercent(0, 1, 0, [&done] { ++done; });
    // This call follows the first with no frame between them. The first run has to be dropped
    // together with its callback, or both would write the same fill.
    reach->SetPercent(0.5f, 0.5f, 0.2f, [&done] { done += 10; });
    RunSeconds(0.15f);
    // At 0.15 the second run is still waiting out its 0.2, and the fill is still the 1 left by
    // SetActive(true). Had the first run gone on, it would already have lowered the fill towards
    // 0.
    EXPECT_EQ(reached->FillAmount(), 1);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(reached->FillAmount(), 0.5f);
    // 10 means that only the second callback ran, and once. A sum of 11 would show that the
    // stopped run had reported its end as well.
    EXPECT_EQ(done, 10);

    const Ref<Node> bar = Build(R"(
ProgressBar: {max: 4}
children:
  - {name: Shade, Image: {}, Ziriz2.ProgressTargetImageFade: {}}
  - {name: Hint, Image: {}, Ziriz2.ProgressTargetImageFade: {inverse: true}}
)");
    bar->Get<ProgressBar>()->SetValueAtOnce(1);
    // The alpha is the bar's share: 1 of 4 gives 0.25, and the inverse one gets 1 - 0.25 = 0.75.
    // SetValueAtOnce needs no frame before the check.
    EXPECT_FLOAT_EQ(bar->FindChild("Shade")->Get<Image>()->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(bar->FindChild("Hint")->Get<Image>()->GetColor().a, 0.75f);
}

TEST(TileMatchLifeButton, ShowsFullCountsDownToTheNextLifeOrTheInfiniteTimeAndFollowsEveryChange) {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // A protection that ends now leaves no infinite time. It is set before the build, since the
    // save is shared and the button reads it for its first look.
    save->healthProtectTime.SetLocalTime(Calendar::Now());
    Life::SetValue(5);
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - name: Life
    size: [200, 90]
    Button: {}
    Match3.UILifeButton: {liveImg: "@Heart", liveInfinityImg: "@Crown", uiCountDownTime: "@Timer",
                          availableNote: "@Plus", unavailableNote: "@Tick"}
    children:
      - {name: Heart, size: [10, 10]}
      - {name: Crown, size: [10, 10], active: false}
      - {name: Timer, use: kit/caption-text, size: [200, 40], text: "", Match3.UICountDownTimeExt: {}}
      - {name: Plus, size: [10, 10]}
      - {name: Tick, size: [10, 10]})");
    RunFrames(2);
    const auto shown = [&](std::string_view name) { return root->FindDescendant(name)->IsActiveSelf(); };
    const Label& timer = *root->FindDescendant("Timer")->Get<Label>();
    const UICountDownTimeExt& countdown = *root->FindDescendant("Timer")->Get<UICountDownTimeExt>();
    EXPECT_EQ(timer.Text(), "FULL");
    // The label has two sizes, 30 for the word and 22 for the running time, so a change of state
    // must set the size along with the text.
    EXPECT_FLOAT_EQ(timer.FontSize(), 30);
    // The count-down has to be off at full lives, or its next tick would write a time over "FULL".
    EXPECT_FALSE(countdown.IsEnabled());
    EXPECT_TRUE(shown("Heart") && shown("Tick") && !shown("Crown") && !shown("Plus"));

    // A life spent shows at once: no longer full, the count-down to the next one, and room to add.
    Life::SetValue(4);
    RunFrames(2);
    EXPECT_NE(timer.Text(), "FULL");
    EXPECT_FLOAT_EQ(timer.FontSize(), 22);
    EXPECT_TRUE(countdown.IsEnabled());
    EXPECT_TRUE(shown("Plus") && !shown("Tick"));

    // Infinite lives: the crown and the time they have left, and nothing to add.
    save->healthProtectTime.SetLocalTime(Calendar::Now().AddSeconds(600));
    GameBroker::Notify("UpdateLife");
    root->FindDescendant("Life")->Get<UILifeButton>()->SetLiveStatus();
    // No frame runs after SetLiveStatus, so the new look must be in place when it returns. The
    // tick stands here although only 4 lives are held, because infinite time leaves nothing to
    // add.
    EXPECT_TRUE(shown("Crown") && !shown("Heart") && shown("Tick"));
    // The allowance of 2 seconds covers the clock moving on between setting the end time and
    // reading what is left.
    EXPECT_NEAR(countdown.Seconds(), 600, 2);

    // Endless lives granted pop the button as every home button pops: from flat to 1.2 and back to its size.
    const Node& life = *root->FindDescendant("Life");
    SetInfinityLive::onSetInfinityLive();
    // The pop flattens z in the same call, before any frame. Then x nears 1.2 at 0.2 seconds and
    // is back at 1 by 0.6.
    EXPECT_FLOAT_EQ(life.LocalScale().z, 0);
    RunSeconds(0.2f);
    EXPECT_NEAR(life.LocalScale().x, 1.2f, 0.02f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(life.LocalScale().x, 1);
}

TEST(TileMatchLifeButton, ATapBelowFullOpensTheLivesShopAndOtherwiseOnlyTells) {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - {name: Life, size: [200, 90], Button: {}, Match3.UILifeButton: {}}
  - {name: Toast, Match3.UINotifyText: {notifyText: "@Text", moveDuration: 0.5, movePosY: 120},
     children: [{name: Text, use: kit/caption-text, size: [400, 40], text: ""}]})");
    RunFrames(2);
    Button& button = *root->FindDescendant("Life")->Get<Button>();
    const Label& toast = *root->FindDescendant("Toast/Text")->Get<Label>();
    // Lives, infinite for so many seconds, whether the lives shop opens, the toast's text otherwise.
    const std::tuple<int, int, bool, std::string_view> cases[] = {{5, 0, false, "You have full live!"},
                                                                  {4, 600, false, "You have infinity live!"},
                                                                  {4, 0, true, ""},
                                                                  {0, 0, true, ""}};
    for (const auto& [lives, infinite, opens, told] : cases) {
        Life::SetValue(lives);
        // Adding 0 seconds ends the protection of the case before. Without it the 600 seconds of
        // the second case would reach into the third and keep its shop closed.
        save->healthProtectTime.SetLocalTime(Calendar::Now().AddSeconds(infinite));
        // The toast keeps its last text, so it is emptied here; otherwise a case that tells
        // nothing would read the words of the one before.
        root->FindDescendant("Toast/Text")->Get<Label>()->SetText("");
        button.Click();
        EXPECT_EQ(toast.Text(), told) << lives << " " << infinite;
        if (!told.empty()) EXPECT_FLOAT_EQ(toast.FontSize(), 30);
        RunSeconds(1);
        const Ref<ShopLifePopup> shop = World::Find<ShopLifePopup>();
        // The find can come back empty when no shop has been opened, so the pointer is tested
        // before its state. With 4 lives, 600 protected seconds keep the shop closed and 0 open
        // it.
        EXPECT_EQ(shop && shop->IsActiveAndEnabled(), opens) << lives << " " << infinite;
        // Hidden at once and given two frames, so that a shop opened by this case is not found by
        // the next.
        Popups::HideAll(Pace::Instant);
        RunFrames(2);
    }
}

TEST(TileMatchHomeButtons, ThePlayButtonFollowsTheLevelAndTheSettingsButtonOpensTheSettings) {
    UserProperty::Match3Level.Set(4);
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - name: Play
    size: [200, 90]
    Button: {}
    Match3.UIPlayButton: {levelText: "@Text"}
    children: [{name: Text, use: kit/caption-text, size: [200, 40], text: ""}]
  - {name: Settings, size: [90, 90], Button: {}, Match3.UISettingButton: {}})");
    RunFrames(2);
    const Label& text = *root->FindDescendant("Play/Text")->Get<Label>();
    EXPECT_EQ(text.Text(), "Level 4");
    UserProperty::Match3Level.Set(5);
    // The test does not touch the button after changing the level; one frame is all it gets to
    // follow the value.
    RunFrames(1);
    EXPECT_EQ(text.Text(), "Level 5") << "a won level shows at once";

    root->FindDescendant("Settings")->Get<Button>()->Click();
    RunSeconds(1);
    EXPECT_EQ(Popups::LastShownName(), "Match3_Setting");
    Popups::HideAll(Pace::Instant);
}

TEST(TileMatchHomeButtons, TheComingSoonTextRisesFadesAndStartsOverEachTime) {
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - name: Anchor
    at: [100, 200]
    children:
      - {name: Soon, use: kit/caption-text, size: [300, 60], text: "Coming soon", active: false,
         Match3.ComingSoonText: {timeToMove: 0.5, timeToScale: 0.3, timeToFadeOut: 0.4,
                                 vectorMove: [0, 80, 0]}})");
    const Ref<Node> soon = root->FindDescendant("Soon");
    ComingSoonText& coming = *soon->Get<ComingSoonText>();
    // The anchor stands away from the origin at (100, 200), so a text that started from zero
    // instead of its parent would fail the check further down.
    const Vec3 start = root->FindDescendant("Anchor")->Position();
    coming.SetTextActive();
    RunSeconds(0.3f);
    EXPECT_GT(soon->Position().y, start.y + 10);
    EXPECT_GT(soon->LocalScale().x, 1.05f);
    // Shown again halfway, it starts over from its parent.
    coming.SetTextActive();
    // The text is restarted while running, then switched off and started once more, so the restart
    // has to work from a moving text and from a hidden one.
    soon->SetActive(false);
    coming.SetTextActive();
    RunFrames(1);
    // One frame of the new rise has already run, hence the tolerance of 15 rather than an exact
    // match. It is well below the full move of 80.
    EXPECT_NEAR(soon->Position().y, start.y, 15);
    EXPECT_NEAR(soon->Get<Label>()->GetColor().a, 1, 0.01f);
    // Move, scale and fade last 0.5, 0.3 and 0.4 seconds, 1.2 together, so the text is gone by now
    // even if they run one after another.
    RunSeconds(1.2f);
    EXPECT_FALSE(soon->IsActiveSelf()) << "faded out, it switches itself off";
    EXPECT_NEAR(soon->Get<Label>()->GetColor().a, 0, 0.01f);
}

} // namespace
} // namespace Match3

namespace Ziriz2 {
namespace {

// Copies of one animated object each draw their own wait on entering a state that names the hook, and hold their
// first pose until it has passed.
TEST(TileMatchAnimEnter, EachCopyWaitsItsOwnDelayFromATenthToOneSecond) {
    std::vector<Ref<Node>> copies;
    for (int i = 0; i < 6; ++i) {
        copies.push_back(Build(R"(
Animator:
  start: rest
  states: {rest: {loop: true, length: 2, ease: Linear, delayBy: Delay, onEnter: Ziriz2.OnAnimEnter.OnStateEnter,
                  tracks: {Wing.rotation: {0: 10, 2: 90}}}}
Ziriz2.OnAnimEnter: {}
children: [{name: Wing}])"));
    }
    RunFrames(1);
    std::set<float> delays;
    for (const Ref<Node>& copy : copies) {
        // The first frame enters the state, whose hook writes the drawn wait into the parameter
        // that delayBy names. Before that frame there is nothing to read.
        const float delay = copy->Get<Animator>()->GetFloat("Delay");
        EXPECT_GE(delay, 0.1f);
        EXPECT_LE(delay, 1.0f);
        delays.insert(delay);
        EXPECT_NEAR(copy->FindChild("Wing")->LocalEulerAngles().z, 10, 0.01);
    }
    EXPECT_GT(delays.size(), 1U) << "the copies start out of step";
    // Longer than the longest wait of 1 second, so that every copy has begun to turn.
    RunSeconds(1.05f);
    for (const Ref<Node>& copy : copies) {
        const float played = 1.05f - copy->Get<Animator>()->GetFloat("Delay");
        // The wing turns from 10 to 90 in 2 seconds, 40 degrees a second. A copy that waited 0.3
        // has played 0.75 and stands at 10 + 30 = 40. The tolerance of 2 degrees is worth 0.05
        // seconds.
        EXPECT_NEAR(copy->FindChild("Wing")->LocalEulerAngles().z, 10 + 40 * played, 2);
    }
}

// The pair mode's lives: an empty bottle and no number at 0, the full one and the count otherwise; the life button
// follows the pair mode's own protection.
TEST(TileMatchPairLives, ZeroLivesShowTheEmptyBottleAndNoNumber) {
    MatchSaveData::Ins()->healthProtectTime.SetLocalTime(Calendar::Now());
    Life::SetValue(0);
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - name: Life
    size: [260, 90]
    Ziriz2.UICurrencyLife: {currencyId: 1007, valueText: "@Amount", icon: "@Icon", emptySprite: icon/heart-empty,
                            fullSprite: icon/heart}
    Button: {}
    Ziriz2.UILifeButton: {liveImg: "@Bottle", uiCountDownTime: "@Timer", fullBottle: icon/heart,
                          emptyBottle: icon/heart-empty}
    children:
      - {name: Icon, size: [90, 90], Image: {}}
      - {name: Bottle, size: [90, 90], Image: {}}
      - {name: Amount, use: kit/caption-text, size: [100, 40], text: ""}
      - {name: Timer, use: kit/caption-text, size: [200, 40], text: "", Match3.UICountDownTimeExt: {}})");
    RunFrames(2);
    const auto sprite = [&](std::string_view name) {
        return root->FindDescendant(name)->Get<Image>()->GetSprite().Name();
    };
    const Ref<Node> amount = root->FindDescendant("Amount");
    // Two widgets are checked side by side: the currency display draws Icon and the life button
    // draws Bottle, each from sprites of its own.
    EXPECT_EQ(sprite("Icon"), "icon/heart-empty");
    EXPECT_EQ(sprite("Bottle"), "icon/heart-empty");
    EXPECT_FALSE(amount->IsActiveSelf());
    EXPECT_FLOAT_EQ(root->FindDescendant("Timer")->Get<Label>()->FontSize(), 22);

    Life::SetValue(3);
    RunFrames(2);
    EXPECT_EQ(sprite("Icon"), "icon/heart");
    EXPECT_EQ(sprite("Bottle"), "icon/heart");
    EXPECT_TRUE(amount->IsActiveSelf());
    EXPECT_EQ(amount->Get<Label>()->Text(), "3");

    // Infinite lives of the pair mode, not of the triple one.
    Match3::Match3SaveData::Ins()->healthProtectTime.SetLocalTime(Calendar::Now().AddSeconds(900));
    root->FindDescendant("Life")->Get<UILifeButton>()->SetLiveStatus();
    // The triple mode's save has just been given 900 seconds. The two saves use the same field
    // name, so reading the wrong one would go unnoticed without this check.
    EXPECT_NE(root->FindDescendant("Timer")->Get<Match3::UICountDownTimeExt>()->Seconds(), 900);
    MatchSaveData::Ins()->healthProtectTime.SetLocalTime(Calendar::Now().AddSeconds(600));
    // The status is read again by hand after the save changes. 600 differs from the 900 above, so
    // the value shows which save it came from.
    root->FindDescendant("Life")->Get<UILifeButton>()->SetLiveStatus();
    EXPECT_NEAR(root->FindDescendant("Timer")->Get<Match3::UICountDownTimeExt>()->Seconds(), 600, 2);
}

// The in-level button takes taps only while the level plays; the home's ignores the level.
TEST(TileMatchPairSettingsButton, InALevelItTakesTapsOnlyWhilePlaying) {
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  - {name: InLevel, size: [90, 90], Button: {}, Ziriz2.UISettingButton: {inGame: true}}
  - {name: Home, size: [90, 90], Button: {}, Ziriz2.UISettingButton: {}})");
    RunFrames(1);
    UISettingButton& inLevel = *root->FindDescendant("InLevel")->Get<UISettingButton>();
    UISettingButton& home = *root->FindDescendant("Home")->Get<UISettingButton>();
    const auto taps = [&](std::string_view name) { return root->FindDescendant(name)->Get<Button>()->Interactable(); };
    const std::tuple<void (UISettingButton::*)(), bool> steps[] = {
        {&UISettingButton::EnterLevel, false}, {&UISettingButton::PlayLevel, true}, {&UISettingButton::EndGame, false}};
    // Both buttons get the same calls in the order of a level: entering locks the in-level one,
    // playing frees it, the end locks it again. The home one must stay open through all three.
    for (const auto& [step, interactable] : steps) {
        (inLevel.*step)();
        (home.*step)();
        EXPECT_EQ(taps("InLevel"), interactable);
        EXPECT_TRUE(taps("Home"));
    }
    root->FindDescendant("Home")->Get<Button>()->Click();
    RunSeconds(1);
    // The pair mode opens a settings popup of its own, "Match_Setting", not the "Match3_Setting"
    // of the other mode.
    EXPECT_EQ(Popups::LastShownName(), "Match_Setting");
    Popups::HideAll(Pace::Instant);
}

} // namespace
} // namespace Ziriz2
