/*
 * Builds small node trees from inline YAML, drives them with frames, seconds, clicks and finger
 * input, and checks what the player would see. In the YAML "@" means the node itself and "@Name" a
 * node of that name, which is how a widget gets its label, marker or target. Many checks fall just
 * before or just after a moment in an animation, so a changed duration or delay shows up here as a
 * failed expectation. Balances, stats, the clipboard, the language and the remote settings outlive
 * a test, so tests set the values they depend on first.
 */
#include "app/shell/counters/CashTextIncreaseAnim.h"
#include "app/shell/counters/UICustomCurrency.h"
#include "app/shell/counters/UIMatchCount.h"
#include "app/shell/developer/TakePictureOfPrefab.h"
#include "app/shell/developer/UILogText.h"
#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/leaderboard/NumberImageControl.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/sequences/CustomTweenAnimations.h"
#include "app/shell/sequences/GlimmerUI.h"
#include "app/shell/widgets/ClickEffectSpawner.h"
#include "app/shell/widgets/CollectTimeHandler.h"
#include "app/shell/widgets/ProgressTargetRectTransform.h"
#include "app/shell/widgets/ProgressTargetTextFade.h"
#include "app/shell/widgets/UIChangeLanguageImg.h"
#include "app/shell/widgets/UICustomTabItem.h"
#include "app/shell/widgets/UIIAPPackageExt.h"
#include "app/shell/widgets/UIProgressBar_Custom.h"
#include "app/shell/widgets/UIRewardAdsButton_Custom.h"
#include "engine/content/Terms.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/particles/Particles.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/ads/Ads.h"
#include "framework/ads/InstallAds.h"
#include "framework/core/definitions/config/ThirdPartyConfig.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/store/purchases/IAPManager.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

// The new balance is 1,000 + 123,456,789 = 123,457,789. A float steps by 8 at that size and cannot
// hold this number, so a roll that ended on a float would show a different one.
TEST(CashCounter, HoldsTheOldBalanceThenRollsToTheExactNewOne) {
    const Ref<zelto::Currency> cash = zelto::UserCurrency::Get(1001);
    cash->SetValue(1000);
    const Ref<Node> node = Build("{Label: {}, UICustomCurrency: {currencyId: 1001, valueText: '@'}}");
    const auto counter = node->Get<UICustomCurrency>();
    const auto label = node->Get<Label>();
    EXPECT_EQ(label->Text(), "1,000");

    cash->AddValue(123'456'789);
    // Called in the same frame as the gain, so the label goes on showing the old balance until the
    // roll is asked for.
    counter->ShowLastValue(true);
    RunSeconds(1);
    EXPECT_EQ(label->Text(), "1,000");
    counter->ShowCurrentValue(false);
    // The roll starts from the old value: nothing jumps in the frame that asks for it.
    EXPECT_EQ(label->Text(), "1,000");
    RunSeconds(0.7f);
    EXPECT_EQ(label->Text(), "123,457,789");
}

TEST(FlyingIcons, LaunchNoMoreThanTheLimitAndReturnToThePool) {
    const Ref<Node> node = Build(R"(
UIObjectFlyingAnimation: {objectPrefab: app/shell/flying/coin, container: "@", icon: "@", curvePoint: "@", maxStarAnimAmount: 5}
)");
    int hits = 0;
    // Ten icons are asked for and maxStarAnimAmount allows five. The callback runs once for each
    // icon launched, hence five hits and not ten.
    node->Get<UIObjectFlyingAnimation>()->AnimateStar({0, 0, 9}, {3, 3, 0}, 10, {App, [&] { ++hits; }});
    RunSeconds(4);
    EXPECT_EQ(hits, 5);
    for (const Node* icon : node->Children()) EXPECT_FALSE(icon->IsActiveSelf());
}

TEST(CustomProgressBar, FlipsOnlyAboveZeroAndLabelsTheUnclampedValue) {
    const Ref<Node> node = Build(R"(
Image: {}
UIProgressBar_Custom: {image: "@", progressText: "@Text", inverse: true}
children: [{name: Text, Label: {}}]
)");
    // The fill is clamped and, above zero, flipped: 0.25 fills 0.75. An empty bar stays empty
    // instead of flipping to full, and -1 fills nothing. The text is taken from the percent as
    // given, before the flip and the clamp.
    const std::tuple<float, float, const char*> cases[] = {{0, 0, "0%"}, {0.25f, 0.75f, "25%"}, {-1, 0, "-100%"}};
    for (const auto& [percent, fill, text] : cases) {
        node->Get<UIProgressBar_Custom>()->SetPercent(percent);
        EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), fill);
        EXPECT_EQ(node->GetInChildren<Label>()->Text(), text);
    }
}

TEST(LogConsole, FiltersWhatItKeepsAndCopiesTheNewest) {
    const Ref<Node> node = Instantiate("app/shell/developer/console", {}, Activation::Inactive);
    node->SetActive(true);
    RunFrames(2);
    const auto console = node->Get<UILogText>();
    // 201 lines are one more than the console keeps, so POCKET 0 has to fall out. The full stop
    // after the number keeps "POCKET 1." from matching POCKET 10 or 100.
    for (int i = 0; i < 201; ++i) console->ShowLogText(LogLevel::Info, fmt::format("POCKET {}.", i));
    // The filter works before the limit: had this line taken a place among the 200, POCKET 1 would
    // have been pushed out as well.
    console->ShowLogText(LogLevel::Info, "other");
    console->OnCopyLogClick();
    using testing::HasSubstr, testing::Not;
    EXPECT_THAT(Clipboard::Text(),
                AllOf(HasSubstr("] POCKET 1.\n"), Not(HasSubstr("POCKET 0.")), Not(HasSubstr("other"))));
}

TEST(Screenshots, ANameCannotLeaveTheFolder) {
    // The name is used as a file name only. Its "../" parts must not change the folder that the
    // picture is written to.
    EXPECT_EQ(TakePictureOfPrefab::FileFor("../../x").parent_path(), TakePictureOfPrefab::FileFor("x").parent_path());
}

TEST(CashGain, ShowsTheGainThenRisesFadesAndGoes) {
    const Ref<Node> node = Build("{Label: {}, CashTextIncreaseAnim: {text: '@', richTextCashSprite: '$'}}");
    const auto gain = node->Get<CashTextIncreaseAnim>();
    gain->SetValue(250);
    EXPECT_EQ(node->Get<Label>()->Text(), "+250 $");
    const float startY = node->Position().y;
    gain->AnimUIText();
    RunSeconds(1.6f);
    // The node removes itself at the end, so it has to be alive here before its position is read.
    // At 1.6 s it is still rising or fading; by 2.2 s it is destroyed and the reference tests
    // false.
    ASSERT_TRUE(node);
    EXPECT_GT(node->Position().y, startY);
    RunSeconds(0.6f);
    EXPECT_FALSE(node);
}

// A strip waits unseen, with alpha 0, for the 1.5 s of its frequency and then sweeps. Built a
// second apart, the two are out of step: after 1.7 s the first is sweeping, while the second, at
// 0.7 s, still waits.
TEST(Glimmer, StripsRestartedTogetherSweepTogether) {
    const auto strip = [] {
        return Build(
            "{size: [400, 80], GlimmerUI: {glimmer: '@Strip', frequency: 1.5},"
            " children: [{name: Strip, size: [60, 80], Image: {}}]}");
    };
    const Ref<Node> first = strip();
    RunSeconds(1.0f);
    const Ref<Node> second = strip();
    const auto x = [](const Ref<Node>& row) { return row->FindChild("Strip")->AnchoredPosition().x; };
    const auto alpha = [](const Ref<Node>& row) { return row->FindChild("Strip")->Get<Image>()->GetColor().a; };
    RunSeconds(0.7f);
    EXPECT_EQ(alpha(first), 1) << "the first sweeps";
    EXPECT_EQ(alpha(second), 0) << "the second still waits";
    first->Get<GlimmerUI>()->Restart();
    second->Get<GlimmerUI>()->Restart();
    // Far less than the 1.5 s wait, so the strip being visible shows that Restart begins with a
    // sweep and not with the wait.
    RunSeconds(0.25f);
    EXPECT_EQ(alpha(second), 1);
    EXPECT_FLOAT_EQ(x(first), x(second));
}

TEST(ComponentSwitches, EachEntryActsAtItsOwnMomentOnlyOnTheNamedClass) {
    const Ref<Node> node = Build(R"(
Image: {}
Label: {}
OnOffComponentHandler:
  components:
    - {component: Image, node: "@", active: false, call: OnCreate}
    - {component: Label, node: "@", active: false, call: OnDisable}
    - {component: Image, node: "@", active: true, call: OnEnable}
)",
                                 {});
    // Both Image entries have run by now, OnCreate switching it off and OnEnable switching it on
    // again. In the other order it would end up off. The Label's entry has yet to act.
    EXPECT_TRUE(node->Get<Image>()->IsEnabled());
    EXPECT_TRUE(node->Get<Label>()->IsEnabled());
    node->SetActive(false);
    EXPECT_FALSE(node->Get<Label>()->IsEnabled());
    // Disabling runs only the Label's entry; the Image on the same node keeps its state.
    EXPECT_TRUE(node->Get<Image>()->IsEnabled());
}

TEST(ProgressTargets, MoveAndFadeWithTheBarFromTheirStartingPose) {
    const Ref<Node> node = Build(R"(
ProgressBar: {max: 10}
children:
  - {name: Mover, ProgressTargetRectTransform: {sizeBy: [100, 0], scaleBy: 1, moveBy: [0, 40],
                                                 startPosition: [10, 20], startSize: [100, 50]}}
  - {name: Fader, Label: {color: "#ffffff"}, ProgressTargetTextFade: {inverse: true}}
)");
    const Ref<Node> mover = node->FindChild("Mover");
    const auto bar = node->Get<ProgressBar>();
    // Half of the bar gives half of each change: y is 20 + 40 × 0.5 = 40, the width 100 + 100 ×
    // 0.5 = 150 and the scale 1 + 0.5 = 1.5. The inverse fade takes 1 - 0.5.
    bar->SetValueAtOnce(5);
    EXPECT_EQ(mover->AnchoredPosition(), Vec2(10, 40));
    EXPECT_EQ(mover->SizeDelta(), Vec2(150, 50));
    EXPECT_FLOAT_EQ(mover->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(node->FindChild("Fader")->Get<Label>()->GetColor().a, 0.5f);
    bar->SetValueAtOnce(10);
    EXPECT_FLOAT_EQ(node->FindChild("Fader")->Get<Label>()->GetColor().a, 0);

    // The pose of a full bar becomes that of no progress.
    mover->Get<ProgressTargetRectTransform>()->OnResetData();
    // The reset took the full bar's pose, y 60 and width 200, as the new start. An empty bar
    // therefore leaves the mover there instead of returning it to 20 and 100.
    bar->SetValueAtOnce(0);
    EXPECT_EQ(mover->AnchoredPosition(), Vec2(10, 60));
    EXPECT_EQ(mover->SizeDelta(), Vec2(200, 50));
}

TEST(CustomTabs, TheSelectedTabShowsItsOtherMarker) {
    const Ref<Node> node = Build(R"(
UICustomTabItem: {normalNote: "@Normal", selectedNote: "@Selected"}
children: [{name: Normal}, {name: Selected, active: false}]
)");
    const auto tab = node->Get<UICustomTabItem>();
    // Selected comes first because the tree is built in the unselected pose, so both passes have
    // to change the markers.
    for (const bool selected : {true, false}) {
        tab->SetSelected(selected);
        EXPECT_EQ(node->FindChild("Selected")->IsActiveSelf(), selected);
        EXPECT_EQ(node->FindChild("Normal")->IsActiveSelf(), !selected);
    }
}

TEST(DigitPictures, ShowOnePictureADigitAndShrinkLongNumbers) {
    const Ref<Node> node = Build(R"(
NumberImageControl:
  numberTrans: "@Digits"
  numberPrefab: "@Digit"
  numberSprites: [kit/circle, kit/coin, kit/chip, kit/knob, kit/cross, kit/dot, kit/down, kit/left, kit/bulb,
                  kit/minus]
children: [{name: Digits}, {name: Digit, active: false, Image: {}}]
)");
    const auto digits = node->Get<NumberImageControl>();
    // Reads the digits from left to right by the names of their pictures. The template Digit lies
    // outside Digits and so is not counted.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<Image>& image : node->FindChild("Digits")->GetAllInChildren<Image>()) {
            names.push_back(image->GetSprite().Name());
        }
        return names;
    };
    // Each digit is an index into numberSprites: 2 is the chip, 0 the circle, 5 the dot and 1 the
    // coin. Four digits shrink the whole node to 0.7.
    digits->SetupNumber(2051);
    EXPECT_EQ(shown(), (std::vector<std::string>{"kit/chip", "kit/circle", "kit/dot", "kit/coin"}));
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.7f);
    // A negative number is shown as 0. The pictures of the longer number must be gone and the
    // scale back at 1, since the same control is set up again.
    digits->SetupNumber(-3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"kit/circle"}));
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
}

TEST(CameraFinder, BindsACanvasWithoutACameraOfItsOwnToTheNamedOneWhenEverThereIsOne) {
    const Ref<Node> canvas = Build("{Canvas: {}, FindCamera: {cameraName: Board}}");
    // A camera of another name is there first: the canvas must wait for Board and not take
    // whichever camera exists.
    Build("{name: Other, Camera: {}}");
    RunFrames(2);
    const Ref<Node> board = Build("{name: Board, Camera: {}}");
    RunFrames(2);
    EXPECT_EQ(canvas->Get<Canvas>()->WorldCamera(), board->Get<Camera>());
    // Gone, it is looked for again, and a camera that the canvas was given meanwhile stays.
    board->Destroy();
    RunFrames(1);
    const Ref<Node> again = Build("{name: Board, Camera: {}}");
    RunFrames(2);
    EXPECT_EQ(canvas->Get<Canvas>()->WorldCamera(), again->Get<Camera>());
    const Ref<Node> given = Build("{name: Given, Camera: {}}");
    // The earlier Board is still alive, so the canvas has a camera when this one replaces it.
    // Another Board appearing afterwards must not win it back.
    canvas->Get<Canvas>()->SetWorldCamera(given->Get<Camera>());
    Build("{name: Board, Camera: {}}");
    RunFrames(2);
    EXPECT_EQ(canvas->Get<Canvas>()->WorldCamera(), given->Get<Camera>());
}

TEST(NodeNames, AreCopiedOneToALineOnlyWhenSwitchedOn) {
    // The clipboard is shared by the whole run, so a known text is put there to show that the
    // first component, without enable, leaves it alone.
    Clipboard::SetText("before");
    Build(R"({GetInGamePrefabsName: {objects: ["@A"]}, children: [{name: A}]})");
    RunFrames(2);
    EXPECT_EQ(Clipboard::Text(), "before");
    Build(R"({GetInGamePrefabsName: {enable: true, objects: ["@A", "@B"]}, children: [{name: A}, {name: B}]})");
    RunFrames(2);
    // The last name ends with a line break too.
    EXPECT_EQ(Clipboard::Text(), "A\nB\n");
}

// The deadline's owner announces a change under the deadline's id.
TEST(DeadlineGains, AnIconFliesInOnlyWhenTheDeadlineMovesForward) {
    AddContent("framework/core/UserPropertyAsset.asset.yaml", R"(
class: zelto.UserPropertyAsset
properties: {stats: [{id: 2131416274, name: Vip}], times: [{id: 5, name: Gift, displayIcon: kit/star}]})");
    const Ref<Node> node = Build(R"(
CollectTimeHandler: {timeId: 5}
children: [{name: Icon}, {name: Drop, zelto.AnimDropConfig: {target: "@Icon", maxUnit: 1}}]
)");
    int flights = 0;
    node->Get<CollectTimeHandler>()->onStart.Add(App, [&] { ++flights; });
    zelto::SynchronizableTime& gift = *zelto::UserData::Time(5);
    // Sets the deadline to so many seconds from now, announces it under its id and leaves time for
    // an icon to take off.
    const auto move = [&](int seconds) {
        Finish(gift.UpdateTimeBySecond("gift", seconds));
        zelto::UserData::Ins()->Notify({"5"});
        RunSeconds(2);
    };
    move(600);
    EXPECT_EQ(flights, 1);
    // The seconds replace the deadline and are not added to it: 60 from now is earlier than the
    // 600 set before, so nothing flies. 6000 is later again and brings the second flight.
    move(60);
    EXPECT_EQ(flights, 1);
    move(6000);
    EXPECT_EQ(flights, 2);
}

TEST(ShellPackages, ThePriceTakesItsOwnColour) {
    // The price comes from the store's product, so the manager is started and given some frames
    // before the package is built.
    zelto::IAPManager::Ins()->Init();
    RunFrames(10);
    const Ref<Node> node = Build(R"(
UIIAPPackageExt: {packageId: {groupId: 7000, id: 7002}, priceText: "@Price", colorPriceTextHex: ffd700}
children: [{name: Price, Label: {}}]
)");
    RunFrames(3);
    // The hex is configured without its "#", which the widget puts in when it wraps the price in
    // the colour tag.
    EXPECT_EQ(node->FindChild("Price")->Get<Label>()->Text(), "<color=#ffd700>$0.99</color>");
}

TEST(ClickEffect, EveryPressPlaysTheEffectThereAndIsTold) {
    // With an orthographic size of 4.8 the 960 pixels of height cover 9.6 units, so 100 pixels are
    // one unit. The middle, (270, 480), is the world's origin and the top right corner, (540,
    // 960), is (2.7, 4.8).
    Screen::FitToWindow(540, 960);
    const Ref<Node> scene = Build(R"(
children:
  - {name: Camera, Camera: {orthographicSize: 4.8}, at: [0, 0, -10]}
  - {name: Effect, Particles: {duration: 0.2, bursts: [{count: 3}], lifetime: 0.2}}
  - {name: Spawner, ClickEffectSpawner: {effect: "@Effect", mainCam: "@Camera"}})");
    int clicks = 0;
    tevrinquass::GameEvents::onClickScreen.Add(scene, [&] { ++clicks; });
    // Each input gets a frame of its own, so that a press and its release are not handled
    // together.
    const auto finger = [](FingerAction action, Vec2 at, int id = 0) {
        Input::Post(FingerInput{action, at, id});
        RunFrames(1);
    };
    // The middle of the screen, then its top right; a second finger and a drag add nothing.
    finger(FingerAction::Down, {270, 480});
    // The same effect is checked again after the second counted press: it is moved to the finger
    // and played again.
    const Ref<Particles> effect = World::Find<Particles>();
    EXPECT_NEAR(effect->GetNode().Position().x, 0, 0.01f);
    EXPECT_TRUE(effect->IsAlive());
    finger(FingerAction::Down, {540, 960}, 1);
    finger(FingerAction::Move, {300, 500});
    finger(FingerAction::Up, {300, 500});
    finger(FingerAction::Up, {540, 960}, 1);
    finger(FingerAction::Down, {540, 960});
    finger(FingerAction::Up, {540, 960});
    // Only the two presses of finger 0 count. Finger 1 went down in the corner while finger 0 was
    // held.
    EXPECT_EQ(clicks, 2);
    EXPECT_NEAR(effect->GetNode().Position().x, 2.7f, 0.01f);
    EXPECT_NEAR(effect->GetNode().Position().y, 4.8f, 0.01f);
    // The count is this test's own.
    tevrinquass::GameEvents::onClickScreen.Remove(scene);
}

TEST(ClickEffect, AnEffectOnItsOwnCanvasShowsUnderTheFingerOverTheScreens) {
    Screen::FitToWindow(540, 960);
    Build(R"(
children:
  - {name: Camera, Camera: {orthographicSize: 4.8}, at: [0, 0, -10]}
  - {name: Screen, Canvas: {sortingOrder: 0}, children: [{name: Back, Image: {}, anchor: fill}]}
  - name: Sparks
    Canvas: {sortingOrder: 100}
    children: [{name: Effect, Particles: {duration: 0.2, bursts: [{count: 3}], lifetime: 0.2}}]
  - {name: Spawner, ClickEffectSpawner: {effect: "@Effect", mainCam: "@Camera"}})");
    const Ref<Particles> effect = World::Find<Particles>();
    // The second press is far from the first, so the effect has to be moved again and not only
    // placed once.
    for (const Vec2& at : {Vec2(100, 200), Vec2(500, 900)}) {
        Input::Post(FingerInput{FingerAction::Down, at, 0});
        RunFrames(1);
        // The world camera would put it behind the opaque screen, 10 units away; the canvas puts it under the finger.
        const Vec2 shown = Canvas::WorldToScreen(effect->GetNode(), effect->GetNode().Position());
        EXPECT_NEAR(shown.x, at.x, 0.5f);
        EXPECT_NEAR(shown.y, at.y, 0.5f);
        EXPECT_TRUE(effect->IsAlive());
        Input::Post(FingerInput{FingerAction::Up, at, 0});
        RunFrames(20);
    }
}

TEST(LanguagePictures, TheScreenAndTheWorldPictureFollowTheLanguage) {
    // Both classes change the sprite of an Image, so one tree serves both; the trace names the
    // class that failed.
    for (const char* className : {"UIChangeLanguageImg", "UIChangeLanguageRender"}) {
        SCOPED_TRACE(className);
        Terms::SetLanguage("en");
        const Ref<Node> node =
            Build(std::string("{Image: {}, ") + className + ": {enImg: kit/case-teal, ruImg: kit/case-gold}}");
        RunFrames(1);
        const auto image = node->Get<Image>();
        EXPECT_EQ(image->GetSprite().Name(), "kit/case-teal");
        Terms::SetLanguage("ru");
        // No frame is run after the change: the picture follows the language within the call
        // itself.
        EXPECT_EQ(image->GetSprite().Name(), "kit/case-gold");
        // Going back shows that the widget still listens after one change, and it leaves English
        // set for what runs next.
        Terms::SetLanguage("en");
        EXPECT_EQ(image->GetSprite().Name(), "kit/case-teal");
    }
}

TEST(GamesPlayed, CountsFromNoneAndShortensLargeCounts) {
    // Before any game the record is not loaded yet, and the stat alone would say -1.
    const Ref<Node> node = Build("{Label: {}, UIMatchCount: {}}");
    EXPECT_EQ(node->Get<Label>()->Text(), "0");
    // The stat runs one ahead of the games played, so 2 shows 1. 10,000 is 9999 games, still
    // written in full, and 10,001 is the first count to be shortened.
    for (const auto& [stat, shown] : {std::pair{2, "1"}, {10'000, "9999"}, {10'001, "10K"}}) {
        UserProperty::MatchCount.Set(stat);
        // The label is written when the node is enabled, so it is switched off and on to read the
        // new stat.
        node->SetActive(false);
        node->SetActive(true);
        EXPECT_EQ(node->Get<Label>()->Text(), shown);
    }
}

// The sequences that screens may place: nodes that pop in one by one, animations that follow one another, and a set
// replayed together whose start delay can be spent once.
TEST(TweenSequences, EachStepStartsWhenThePreviousHasEnded) {
    const Ref<Node> row = Build(R"(
UIAppearSequenceAnimation: {nodes: ["@A", "@B", "@C"]}
children: [{name: A}, {name: B}, {name: C}]
)");
    // One sign for each node in order, "+" once it has grown to full size. The looks below fall in
    // the gaps between nodes, at 0.45 s, 0.85 s and 1.25 s, when one has ended and the next has
    // not begun.
    const auto shown = [&] {
        std::string scales;
        for (const char* name : {"A", "B", "C"}) scales += row->FindChild(name)->LocalScale().x > 0.99f ? '+' : '.';
        return scales;
    };
    EXPECT_EQ(shown(), "...");
    // Nodes at 0.1-0.4 s, 0.5-0.8 s and 0.9-1.2 s.
    RunSeconds(0.45f);
    EXPECT_EQ(shown(), "+..");
    RunSeconds(0.4f);
    EXPECT_EQ(shown(), "++.");
    RunSeconds(0.4f);
    EXPECT_EQ(shown(), "+++");

    // Animations of 0.5 s and 1 s with an interval of 0.1 s start at 0.1 s and 0.7 s.
    const Ref<Node> pair = Build(R"(
TweenAnimationSequence: {tweenAnimations: ["@Short", "@Long"]}
children:
  - {name: Short, TweenAnimation: {kind: Scale, to: 2, duration: 0.5, autoPlay: false}}
  - {name: Long, TweenAnimation: {kind: Scale, to: 2, duration: 1, autoPlay: false}}
)");
    // True as soon as the animation has moved at all, so it marks the start of a step and not its
    // end.
    const auto grown = [&](const char* name) { return pair->FindChild(name)->LocalScale().x > 1.001f; };
    RunSeconds(0.05f);
    EXPECT_FALSE(grown("Short"));
    RunSeconds(0.1f);
    EXPECT_TRUE(grown("Short"));
    // This is 0.65 s in: the short one ended at 0.6 s and the interval runs until 0.7 s.
    RunSeconds(0.5f);
    EXPECT_FALSE(grown("Long"));
    RunSeconds(0.1f);
    EXPECT_TRUE(grown("Long"));

    // The start delay is spent on the first sequence only, once a kill has dropped it.
    const Ref<Node> set = Build(R"(
CustomTweenAnimations: {tweenAnimations: ["@Star"], delayOnStart: 1, delayOnce: true, killOnDisable: true}
children: [{name: Star, TweenAnimation: {kind: Scale, to: 2, duration: 0.3, autoPlay: false}}]
)");
    const Ref<Node> star = set->FindChild("Star");
    RunSeconds(0.9f);
    EXPECT_EQ(star->LocalScale().x, 1) << "the first showing waits its delay";
    RunSeconds(0.2f);
    EXPECT_GT(star->LocalScale().x, 1);
    RunSeconds(1);
    // Disabling kills the sequence, and that kill is what drops the delay.
    set->SetActive(false);
    // The finished animation left the star at 2. Put back to 1, any growth seen below comes from
    // the new showing.
    star->SetLocalScale(1);
    set->SetActive(true);
    // Had the delay of 1 s still applied, the star would be at 1 after this tenth of a second.
    RunSeconds(0.1f);
    EXPECT_GT(star->LocalScale().x, 1) << "a later showing plays at once";
}

TEST(NameMover, AWideNameEntersHoldsAndLeavesAndAShortOneStays) {
    const auto frame = [](const char* name) {
        return Build(
            std::string("{size: [300, 80], NameMover: {nameText: '@Name'}, children: [{name: Name, use: kit/text, "
                        "size: [0, 80], text: '") +
            name + "'}]}");
    };
    const Ref<Node> wide = frame("Bartholomew the Magnificent of Tarnowvale");
    const Ref<Node> still = frame("Ann");
    const auto x = [](const Ref<Node>& row) { return row->FindChild("Name")->AnchoredPosition().x; };
    const float width = wide->FindChild("Name")->Get<Label>()->PreferredWidth();
    // The case rests on a name wider than its 300 frame, and the width depends on the font, so
    // this is checked before any movement.
    ASSERT_GT(width, 300);
    RunSeconds(0.12f);
    EXPECT_GT(x(wide), 0.8f * width) << "it enters from its own width to the right";
    // By 0.62 s the name has arrived in the middle. It is still there at 1.52 s, and by 2.12 s it
    // has gone out by its own width to the left.
    RunSeconds(0.5f);
    EXPECT_NEAR(x(wide), 0, 0.01f);
    RunSeconds(0.9f);
    EXPECT_NEAR(x(wide), 0, 0.01f) << "it holds a second in the middle";
    RunSeconds(0.6f);
    EXPECT_NEAR(x(wide), -width, 0.01f);
    EXPECT_EQ(x(still), 0);
    wide->SetActive(false);
    // Disabling in mid-run puts the name back in the middle, so it is not left outside its frame.
    EXPECT_EQ(x(wide), 0);
}

TEST(RewardButton, MarksWhetherAnAdIsReadyAndItsOwnerCanHoldItOff) {
    const Ref<Node> node = Build(
        "{Button: {}, UIRewardAdsButton_Custom: {readyNode: '@Ready', notAvailableNode: '@Wait'},"
        " children: [{name: Ready}, {name: Wait}]}");
    const auto widget = node->Get<UIRewardAdsButton_Custom>();
    // Both markers have to agree: the one for a ready ad shown and the one for waiting hidden.
    const auto ready = [&] {
        return node->FindChild("Ready")->IsActiveSelf() && !node->FindChild("Wait")->IsActiveSelf();
    };
    // One network with one rewarded placement is enough for an ad to load. The config is written
    // before the ads are installed and started, which comes next.
    zelto::ThirdPartyConfig::Ins()->adsConfig.authored = Yaml(R"(
networks: [{id: APPLOVIN, enabled: true}]
android: {formats: [{type: REWARDED, displays: [{networkId: APPLOVIN, placement: reward}]}]}
)");
    zelto::TrackingManager::Init();
    zelto::ads::InstallAds();
    zelto::ads::Ads::Init();
    RunSeconds(7);
    ASSERT_TRUE(node->IsActive());
    EXPECT_TRUE(ready());
    EXPECT_TRUE(node->Get<Button>()->Interactable());

    widget->forceBlockInteractable = true;
    // The flag is a plain field, so the button is brought up to date by this call.
    widget->UpdateAvailabilityAds();
    EXPECT_TRUE(ready()) << "a held button still shows that an ad is ready";
    EXPECT_FALSE(node->Get<Button>()->Interactable());
    // Ending a hold must not simply switch the button on: it has to respect the block that is
    // still set.
    widget->Hold(true);
    widget->Hold(false);
    EXPECT_FALSE(node->Get<Button>()->Interactable()) << "the end of a hold let a blocked button be pressed";

    widget->forceBlockInteractable = false;
    widget->UpdateAvailabilityAds();
    int rewards = 0;
    // The owner blocks it once it has paid, and the next ad is there before the answer of this one.
    platform::Settings::Override("ads", Yaml("{all: {delay: 0}}"));
    widget->onAdsRewarded.Add(App, [&] {
        ++rewards;
        // Only the flag is set here, with no update call, as an owner might do it. The widget has
        // to take notice of it by itself when the ad closes and when the next one loads.
        widget->forceBlockInteractable = true;
    });
    node->Get<Button>()->Click();
    RunSeconds(3.5f);
    World::FindNode("CloseAd")->Get<Button>()->Click();
    RunSeconds(1);
    EXPECT_EQ(rewards, 1);
    // The button is looked at every second because a newly loaded ad refreshes it, and that
    // refresh could switch it on at any of these moments.
    for (int second = 1; second < 8; ++second) {
        RunSeconds(1);
        EXPECT_FALSE(node->Get<Button>()->Interactable()) << "pressable again " << second << " s after the ad";
    }
    // The next ad did load, so it was the block that kept the button off and not the want of an
    // ad.
    EXPECT_TRUE(ready());
}
