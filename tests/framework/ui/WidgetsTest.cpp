/*
 * Exercises the interface widgets one at a time: collecting counters, countdowns, pages, bars,
 * lists, navigation listeners and switches. A test either builds a small node tree from YAML or
 * loads the shared bench scene, then feeds it data, clicks, drags or events and reads back labels,
 * positions and callbacks. Catalogue content is added before the widgets that need it are built.
 * Many effects land on a later frame, so the frames and seconds run between a step and its check
 * are part of the test.
 */
#include "engine/content/Terms.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/core/requests/Tooltip.h"
#include "framework/services/appstore/GameUpdator.h"
#include "framework/ui/InstallUI.h"
#include "framework/ui/collecting/CollectHandler.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/layout/FixContentSizeFitter.h"
#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/navigation/NavigationListener.h"
#include "framework/ui/rewards/UIConsumedReward.h"
#include "framework/ui/rewards/UIConsumedRewards.h"
#include "framework/ui/rewards/UIReward.h"
#include "framework/ui/rewards/UIUnlockContents.h"
#include "framework/ui/switches/UIRadioButton.h"
#include "framework/ui/switches/UISwitcher.h"
#include "framework/ui/tabs/UIPages.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "framework/ui/widgets/UICountDownTimeV2.h"
#include "framework/ui/widgets/UILanguageScroller.h"
#include "framework/ui/widgets/UIProgressBar.h"
#include "platform/cloud/AppUpdates.h"
#include "platform/device/Browser.h"
#include "tests/support/Harness.h"

namespace zelto {

namespace {

// InstallUI comes before the scene, so what it sets up is there when the scene's nodes start.
// Finish sees the load through before the frames are run.
void LoadBench() {
    InstallUI();
    Finish(Scenes::Load("Widgets"));
    RunFrames(3);
}

TEST(Collecting, TheCounterNeverPassesTheBalanceAndEndsOnIt) {
    LoadBench();
    const Ref<Label> counter = World::FindNode("Coins/Amount")->Get<Label>();
    const Ref<Currency> coins = UserCurrency::Get("Coin");
    // Checks the counter after each single frame, since an overshoot in the middle of the
    // animation would be gone by the end. The assert leaves only this lambda when it fails, and
    // stoi throws if the label holds no number.
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            ASSERT_LE(std::stoi(counter->Text()), coins->Value());
        }
    };
    // The changes come twenty frames apart, so one can land while the counter is still running.
    // The fall of 90 is the hard case: the counter has to be at or below the new balance on the
    // very next frame. The sum is 100 + 3 + 40 - 90 = 53.
    for (const double change : {100, 3, 40, -90}) {
        coins->AddValue(change);
        watch(20);
    }
    watch(120);
    EXPECT_EQ(counter->Text(), "53");

    // Two halves make a whole: the balance goes from 53 to 53.5 and then 54, and the label must
    // follow without a frame being run.
    coins->AddValue(0.5);
    coins->AddValue(0.5);
    EXPECT_EQ(counter->Text(), "54");
}

TEST(Collecting, AnItemHandlerPlaysItsOwnKindAndTheKeysHandlerTheKeys) {
    LoadBench();
    const Ref<Node> node = Build(R"(
children:
  - {name: Hammers, zelto.CollectItemHandler: {itemType: 3}, children: [
      {name: Icon}, {name: Drop, zelto.AnimDropConfig: {target: "@Icon", maxUnit: 2}}]}
  - {name: Keys, zelto.CollectChestKeyHandler: {}, children: [
      {name: Icon}, {name: Drop, zelto.AnimDropConfig: {target: "@Icon", maxUnit: 2}}]}
)");
    std::vector<std::string> ended;
    for (const char* name : {"Hammers", "Keys"}) {
        // The name is captured by value because the loop variable is gone when the callback runs;
        // the list is captured by reference and outlives the wait.
        node->FindChild(name)->Get<CollectHandler>()->onEnd.Add(App, [&ended, name] { ended.push_back(name); });
    }
    CollectingManager& manager = *CollectingManager::Ins();
    // Nobody here handles type 4. It is added first to show that it doesn't hold up the type 3
    // request behind it.
    manager.AddRequest(std::make_shared<CollectItem>(4, 5, Sprite()), true);
    manager.AddRequest(std::make_shared<CollectItem>(3, 2, Sprite()), true);
    RunSeconds(4);
    EXPECT_EQ(ended, (std::vector<std::string>{"Hammers"}));
    // The unhandled request stays with the manager instead of being dropped or given to the wrong
    // handler.
    EXPECT_EQ(manager.FindItems(4, false).size(), 1u);

    // A key request is told apart by its CollectType, so the Hammers handler must not end a second
    // time.
    manager.AddRequest(std::make_shared<CollectRequest>(CollectType::ChestKey, 1, Sprite()), true);
    RunSeconds(4);
    EXPECT_EQ(ended, (std::vector<std::string>{"Hammers", "Keys"}));
}

TEST(Collecting, PlayCollectFliesARequestAtOnceWithoutTheStore) {
    LoadBench();
    const Ref<Node> node = Build(R"(
children:
  - {name: Keys, zelto.CollectChestKeyHandler: {}, children: [
      {name: Icon}, {name: Drop, zelto.AnimDropConfig: {target: "@Icon", maxUnit: 2}}]}
)");
    int ended = 0;
    const Ref<CollectHandler> keys = node->FindChild("Keys")->Get<CollectHandler>();
    keys->onEnd.Add(App, [&ended] { ++ended; });
    // The request goes straight to the handler and is not added to the manager, yet it has to
    // reach its end just once.
    keys->PlayCollect(CollectRequest(CollectType::ChestKey, 1, Sprite()));
    RunSeconds(4);
    EXPECT_EQ(ended, 1);
}

TEST(Refills, TheSecondCountdownRunsOnlyBelowTheRefillsCap) {
    // The balance may reach 100, but it grows over time only up to growMaxValue, 20, which is also
    // where it starts. So there is nothing to count down at first.
    AddContent("framework/core/GameDefinitionAsset.asset.yaml", R"(
class: zelto.GameDefinitionAsset
currencies: [{id: 11, name: Lives, initialValue: 20, maxValue: 100, growOverTime: true, growMaxValue: 20,
              growPeriod: 600}])");
    const Ref<Node> node = Build(R"(
Label: {}
zelto.UICurrencyExt: {currencyId: 11, valueText: "@", growCountdown2: "@Next"}
children: [{name: Next, Label: {}, zelto.UICountDownTimeV2: {}}]
)");
    const Ref<Node> next = node->FindChild("Next");
    EXPECT_FALSE(next->IsActiveSelf());
    // Fifteen is below 20, so growth begins and the countdown appears with a full period of 600
    // seconds, shown as 10:00.
    UserCurrency::Get(11)->AddValue(-5);
    RunFrames();
    EXPECT_TRUE(next->IsActiveSelf());
    EXPECT_EQ(node->Get<Label>()->Text(), "15");
    EXPECT_EQ(next->Get<Label>()->Text(), "10:00");
}

TEST(UICountDownTime, EachTickIsHeardWithTheTimeLeftAfterItAndTheEndOnceAfterZero) {
    const Ref<Node> node = Build("{Label: {}, zelto.UICountDownTime: {}}");
    const Ref<UICountDownTime> countdown = node->Get<UICountDownTime>();
    std::vector<float> heard;
    int ends = 0;
    // Reads the time inside the callback, so the widget has to lower it before it raises the
    // event.
    countdown->onTimeUpdate.Add(App, [&] { heard.push_back(countdown->Seconds()); });
    countdown->onEndCountdown.Add(App, [&] { ++ends; });
    // From 2.5 the ticks leave 1.5, 0.5 and then 0, as the last one is held at zero and doesn't go
    // to -0.5. The run of 4.2 seconds leaves room for the end, which follows the zero.
    countdown->StartWithDuration(2.5f);
    RunSeconds(4.2f);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[0], 1.5f, 0.05f);
    EXPECT_NEAR(heard[1], 0.5f, 0.05f);
    EXPECT_EQ(heard[2], 0);
    EXPECT_EQ(ends, 1);
}

TEST(UIPages, ADragBegunInMidSlideLeavesOnePageActive) {
    LoadBench();
    const Ref<UIPages> pages = World::Find<UIPages>();
    pages->FocusTab("Options");
    // Five frames put the drag in the middle of the slide that FocusTab began.
    RunFrames(5);
    PointerEvent drag{.position = {200, 400}, .pressPosition = {300, 400}, .delta = {-100, 0}};
    pages->OnBeginDrag(drag);
    pages->OnDrag(drag);
    // The finger is held for longer than the slide needs, so an old slide that was still alive
    // would finish under the drag.
    RunSeconds(1);
    pages->OnEndDrag(drag);
    RunSeconds(1);

    // The whole list is compared, so a second page left active by the interrupted slide fails
    // here; the position check then makes sure that the remaining page came to rest in place.
    EXPECT_EQ(World::FindAll<UITabContent>(), std::vector{pages->TabItem(2)->tabContent});
    EXPECT_NEAR(pages->CurrTabContent()->GetNode().AnchoredPosition().x, 0, 0.01f);
}

TEST(UIPages, TheDragSwitchThroughTheTabStopsAndRestoresSwiping) {
    LoadBench();
    const Ref<UIPages> pages = World::Find<UIPages>();
    RunFrames(5);
    const Ref<UITabContent> first = pages->CurrTabContent();
    // The switch is thrown through the base class, as code that knows just a UITab would do it,
    // and must still reach the swiping of the pages.
    UITab& tab = *pages;
    tab.SetPageDragEnable(false);
    // One drag of 400 units to the left serves both halves: it has no effect while swiping is off
    // and changes the page once it is on.
    PointerEvent drag{.position = {100, 400}, .pressPosition = {500, 400}, .delta = {-400, 0}};
    pages->OnBeginDrag(drag);
    pages->OnDrag(drag);
    pages->OnEndDrag(drag);
    RunSeconds(1);
    EXPECT_EQ(pages->CurrTabContent(), first);
    tab.SetPageDragEnable(true);
    pages->OnBeginDrag(drag);
    pages->OnDrag(drag);
    pages->OnEndDrag(drag);
    RunSeconds(1);
    EXPECT_NE(pages->CurrTabContent(), first);
}

TEST(UIProgressBar, EndsOnTheLastValueThoughAnEarlierAnimationWasLonger) {
    const Ref<Node> node = Build("{Image: {}, UIProgressBar: {image: '@'}}");
    node->Get<UIProgressBar>()->SetPercent(1, 2);
    RunFrames(5);
    // The short animation starts while the two-second one is under way. Three seconds outlast
    // both, so the bar would stand at 1 if the first had not been given up.
    node->Get<UIProgressBar>()->SetPercent(0.25f, 0.1f);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(node->Get<Image>()->FillAmount(), 0.25f);
}

TEST(UpdateBar, ShowsOnlyWhileTheDownloadRunsAndGoesWhenItEndsEvenInFailure) {
    using platform::AppUpdateStatus;
    const Ref<Node> bar = Build("{use: framework/ui/update-bar}");
    RunFrames(1);
    const Ref<Node> shown = bar->FindDescendant("Done");
    EXPECT_FALSE(shown->IsActive());

    // The event is held by reference, which is sound because the events are static members and
    // outlive the table.
    struct Step {
        const GameUpdator::UpdateEvent& event;
        AppUpdateStatus status;
        float progress;
        bool isShown;
    };
    // The steps build on each other. Pending reports progress but shows nothing, a failure hides
    // the bar, and a new download brings it back before completion hides it again. Progress is
    // taken over in all five, even where the bar is hidden.
    for (const auto& [event, status, progress, isShown] :
         {Step{GameUpdator::onUpdateProgress, AppUpdateStatus::Pending, 0.2f, false},
          Step{GameUpdator::onUpdateProgress, AppUpdateStatus::Downloading, 0.6f, true},
          Step{GameUpdator::onUpdateCompleted, AppUpdateStatus::Failed, 0.6f, false},
          Step{GameUpdator::onUpdateProgress, AppUpdateStatus::Downloading, 0.9f, true},
          Step{GameUpdator::onUpdateCompleted, AppUpdateStatus::Downloaded, 1.0f, false}}) {
        platform::AppUpdateRequest request;
        request.status = status;
        request.downloadProgress = progress;
        event(request);
        // Half a second lets the bar settle before its visibility and progress are read.
        RunSeconds(0.5f);
        EXPECT_EQ(shown->IsActive(), isShown) << EnumName(status);
        EXPECT_FLOAT_EQ(bar->Get<ProgressBar>()->Progress(), progress) << EnumName(status);
    }
}

TEST(Countdown, EachMagnitudeHasItsFormAndTheEndComesOnceAfterZero) {
    const Ref<Node> node = Build("{Label: {}, zelto.UICountDownTimeV2: {}}");
    const Ref<UICountDownTime> countdown = node->Get<UICountDownTime>();
    // 93784 seconds are 86400 + 7200 + 180 + 4, hence 1d 02:03:04. From an hour up the text is
    // hours and minutes, below it minutes and seconds, with fractions cut off: 59.6 reads 00:59.
    // The order matters for the last case, since starting from 0 leaves the text of the case
    // before it.
    const std::pair<float, std::string> cases[] = {
        {93784, "1d 02:03:04"}, {7380, "02:03"}, {3600, "01:00"}, {3599, "59:59"},
        {59.6f, "00:59"},       {2, "00:02"},    {0, "00:02"}};
    for (const auto& [seconds, text] : cases) {
        countdown->StartWithDuration(seconds);
        EXPECT_EQ(node->Get<Label>()->Text(), text);
    }
    // The form follows the time to the millisecond: a part of a millisecond past a minute is still a minute.
    const Ref<Node> apart = Build(R"(
{Label: {}, zelto.UICountDownTimeV2: {minutesFormat: 'm\m\ ss\s', secondsFormat: 'ss\s'}})");
    // The minutes form needs more than 60 seconds: 60.5 gives 1m 00s. Exactly 60 takes the seconds
    // form, which shows just the seconds part, 00s, and 60.0004 is cut to the same millisecond.
    for (const auto& [seconds, text] :
         {std::pair{60.5f, "1m 00s"}, {60.0004f, "00s"}, {60, "00s"}, {59.9f, "59s"}, {61, "1m 01s"}}) {
        apart->Get<UICountDownTime>()->StartWithDuration(seconds);
        EXPECT_EQ(apart->Get<Label>()->Text(), text) << seconds;
    }
    int ends = 0;
    countdown->onEndCountdown.Add(App, [&] { ++ends; });
    // Arriving at zero is not yet the end. The callback must still be silent here and come within
    // the next three seconds, without repeating.
    RunUntil([&] { return countdown->Seconds() == 0; });
    EXPECT_EQ(ends, 0);
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
}

TEST(ConsumedRewards, EachGrantHasARowCopiedFromTheFirst) {
    // There is a single row in the tree; it serves the first grant and is the pattern for the
    // others.
    const Ref<Node> node = Build(R"(
zelto.UIConsumedRewards: {}
children: [{name: Row, zelto.UIConsumedReward: {amountText: "@Amount", nameText: "@Name"},
            children: [{name: Amount, Label: {}}, {name: Name, Label: {}}]}]
)");
    ConsumedRewards granted;
    // A name is shown as it stands, even one that reads like a term.
    for (const int amount : {500, 3, 1}) {
        granted.list.push_back(std::make_shared<ConsumedReward>("TXT_ONLINE_REWARD_READY", amount));
    }
    const auto rewards = node->Get<UIConsumedRewards>();
    rewards->SetData(granted);
    std::vector<std::string> amounts;
    for (const Ref<UIConsumedReward>& row : rewards->UIRewards()) {
        amounts.push_back(row->GetNode().FindChild("Amount")->Get<Label>()->Text());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"x500", "x3", "x1"}));
    EXPECT_EQ(rewards->UIRewards().at(0)->GetNode().FindChild("Name")->Get<Label>()->Text(), "TXT_ONLINE_REWARD_READY");
    // With one grant left the list keeps its three rows and switches off the spare ones, so a
    // caller that walks the rows has to check whether they are active.
    granted.list.resize(1);
    rewards->SetData(granted);
    EXPECT_EQ(rewards->UIRewards().size(), 3u);
    EXPECT_FALSE(rewards->UIRewards().at(1)->GetNode().IsActiveSelf());
}

TEST(SquareRatio, TakesTheCanvassLongSideAndCentresItself) {
    // Tall takes the canvas height, 1920, as its width; Wide, with isHorizontalScreen, takes the
    // canvas width, 1080, as its height. The other side stays 300, and the offset of 30, 40 is
    // cleared.
    const Ref<Node> canvas = Build(R"(
Canvas: {}
size: [1080, 1920]
children:
  - {name: Tall, at: [30, 40], size: [300, 300], zelto.KeepSquareRatio: {}}
  - {name: Wide, at: [30, 40], size: [300, 300], zelto.KeepSquareRatio: {isHorizontalScreen: true}}
)");
    RunFrames(2);
    const Ref<Node> tall = canvas->FindChild("Tall");
    const Ref<Node> wide = canvas->FindChild("Wide");
    EXPECT_EQ(tall->SizeDelta(), Vec2(1920, 300));
    EXPECT_EQ(wide->SizeDelta(), Vec2(300, 1080));
    EXPECT_EQ(tall->AnchoredPosition(), Vec2(0));
}

TEST(FixedSizeFitter, FitsItsContentAsTheEnginesDoes) {
    // The height starts at 0 and has to grow to the children plus one gap: 50 + 10 + 70 = 130.
    const Ref<Node> column = Build(R"(
size: [400, 0]
VerticalLayout: {spacing: 10}
zelto.FixContentSizeFitter: {verticalFit: PreferredSize}
children: [{size: [100, 50]}, {size: [100, 70]}]
)");
    RunFrames(2);
    EXPECT_FLOAT_EQ(column->Size().y, 130);

    // Each setter tells whether the value changed.
    Color colour = Color::White();
    EXPECT_FALSE(FixContentSizeFitter::SetColor(colour, Color::White()));
    EXPECT_TRUE(FixContentSizeFitter::SetColor(colour, Color::Black()));
    EXPECT_EQ(colour, Color::Black());
    int number = 3;
    EXPECT_TRUE(FixContentSizeFitter::SetStruct(number, 4));
    EXPECT_FALSE(FixContentSizeFitter::SetStruct(number, 4));
    Ref<Node> target;
    // Null over null is no change; the same holds for setting a node that is already there.
    EXPECT_FALSE(FixContentSizeFitter::SetClass(target, Ref<Node>()));
    EXPECT_TRUE(FixContentSizeFitter::SetClass(target, column));
    EXPECT_FALSE(FixContentSizeFitter::SetClass(target, column));
}

TEST(NavigationListeners, AnswerOnlyTheirEventAndForgetCodesHandlersWhenDisabled) {
    const Ref<Node> node = Build("zelto.NavigationListener: {gameEvent: FocusShop}");
    int heard = 0;
    const auto listener = node->Get<NavigationListener>();
    // A call with the right node adds 1 and one with another node adds 100, so a total of 1 proves
    // both that it was called once and who it came from.
    listener->onEvent.Add({App, [&](const Ref<Node>& from) { heard += from == node ? 1 : 100; }});
    GameEventBus::Send("FocusMap");
    GameEventBus::Send("FocusShop");
    EXPECT_EQ(heard, 1);
    // Switching the node off drops the handler added from code, and switching it on again doesn't
    // bring it back. Code that needs the event has to add its handler anew.
    node->SetActive(false);
    node->SetActive(true);
    GameEventBus::Send("FocusShop");
    EXPECT_EQ(heard, 1);
}

TEST(NavigationListeners, AButtonAnswersTheEventNamedAfterItAndOnlyTheListenerCountsAsAClick) {
    // The listener refers to an event by id: navigationPathId 2 stands for Map, while the Shop
    // button goes by its own node name.
    AddContent("framework/core/GameDefinitionAsset.asset.yaml",
               "{class: zelto.GameDefinitionAsset, events: [{id: 1, name: Shop}, {id: 2, name: Map}]}");
    const Ref<Node> root = Build(R"(
children:
  - {name: Shop, Button: {}, zelto.NavigationButton: {}}
  - {name: Other, Button: {}, zelto.NavigationButtonListener: {navigationPathId: 2}}
)");
    std::vector<std::string> pressed;
    std::vector<std::string> reported;
    for (const char* name : {"Shop", "Other"}) {
        root->FindChild(name)->Get<Button>()->onClick.Add({App, [&pressed, name] { pressed.push_back(name); }});
    }
    // AnyAction reports button actions from all buttons. Both events run onClick, but Shop's press
    // must not show up here, so code that counts clicks sees just the one from the listener.
    Button::AnyAction.Add(App, [&](Button& button, ButtonAction) { reported.push_back(button.GetNode().Name()); });
    GameEventBus::Send("Shop");
    GameEventBus::Send("Map");
    EXPECT_EQ(pressed, (std::vector<std::string>{"Shop", "Other"}));
    EXPECT_EQ(reported, (std::vector<std::string>{"Other"}));
}

// A pick takes effect on confirming, and so does a way back to the first language.
TEST(SmallWidgets, EachConfirmedLanguageTakesEffectAndAPickAloneDoesNot) {
    AddContent("framework/core/GlobalConfig.asset.yaml",
               "{class: zelto.GlobalConfig, languages: [{code: en, text: English}, {code: ru, text: Russian}]}");
    // Set before the list is built, because the language in use takes the first row although the
    // catalogue names English first.
    UserData::SetLanguage("ru");
    const Ref<Node> root = Build(R"(
zelto.UILanguageScroller: {container: "@Choices"}
children:
  - name: Choices
    children:
      - name: Choice
        Button: {}
        zelto.UILanguageButton: {button: "@", nameText: "@Name", highlightNode: "@Tick"}
        children: [{name: Name, Label: {}}, {name: Tick}]
)");
    RunFrames(2);
    const Ref<Node> choices = root->FindChild("Choices");
    const auto choice = [&](int index) { return Ref<Node>(&choices->Child(index)); };
    const auto name = [&](int index) { return choice(index)->FindChild("Name")->Get<Label>()->Text(); };
    ASSERT_EQ(choices->ChildCount(), 2);
    EXPECT_EQ(name(0), "Russian");
    EXPECT_TRUE(choice(0)->FindChild("Tick")->IsActive());

    const auto scroller = root->Get<UILanguageScroller>();
    // Picking moves the tick at once but leaves the stored language alone until Confirm.
    choice(1)->Get<Button>()->Click();
    EXPECT_FALSE(choice(0)->FindChild("Tick")->IsActive());
    EXPECT_EQ(UserData::Language(), "ru");
    scroller->Confirm();
    EXPECT_EQ(UserData::Language(), "en");
    EXPECT_EQ(Terms::Language(), "en");
    // Row 0 is still Russian: confirming English did not reorder the rows. Going back to the
    // language the list was opened with has to work like any other choice.
    choice(0)->Get<Button>()->Click();
    scroller->Confirm();
    EXPECT_EQ(UserData::Language(), "ru");
    EXPECT_EQ(Terms::Language(), "ru");
}

// One row for each content, in order, named after what it unlocks; a shorter list leaves the rows it doesn't need.
TEST(SmallWidgets, AnUnlockListShowsEachContentByName) {
    AddContent("framework/core/GameDefinitionAsset.asset.yaml", R"(
class: zelto.GameDefinitionAsset
features: [{id: 60, name: Shop, displayName: The shop}, {id: 61, name: Spin, displayName: The wheel}])");
    // The contents point at features by contentId, in the opposite order to the feature list, so
    // rows sorted by feature would be noticed.
    AddContent("framework/core/UnlockContentAsset.asset.yaml", R"(
class: zelto.UnlockContentAsset
unlockContents: [{id: 80, type: Feature, contentId: 61}, {id: 81, type: Feature, contentId: 60}])");
    const Ref<Node> node = Build(R"(
UIUnlockContents: {}
children: [{name: Row, UIUnlockContent: {nameText: "@Name"}, children: [{name: Name, Label: {}}]}])");
    const UnlockContentAsset& catalogue = *UnlockContentAsset::Ins();
    // Rows that are switched off are passed over, as the widget may keep more rows than it has
    // contents.
    const auto shown = [&node] {
        std::vector<std::string> names;
        for (const Ref<UIUnlockContent>& row : node->Get<UIUnlockContents>()->UnlockContents()) {
            if (row->GetNode().IsActive()) names.push_back(row->GetNode().FindChild("Name")->Get<Label>()->Text());
        }
        return names;
    };
    node->Get<UIUnlockContents>()->SetData({catalogue.FindContent(80), catalogue.FindContent(81)});
    EXPECT_EQ(shown(), (std::vector<std::string>{"The wheel", "The shop"}));
    node->Get<UIUnlockContents>()->SetData({catalogue.FindContent(81)});
    EXPECT_EQ(shown(), (std::vector<std::string>{"The shop"}));
}

TEST(UIReward, ItsTooltipPointsAtItsInfoButton) {
    AddContent("framework/core/ItemAsset.asset.yaml",
               "{class: zelto.ItemAsset, definitions: [{id: 1, name: Booster}], items: [{id: 30, definitionId: 1}]}");
    NodeRef target;
    // The listener stands in for whatever would show the tooltip and just keeps the node it was
    // asked to point at.
    Tooltip::requestItemTooltip.Add(App, [&](const NodeRef& at, const ItemDetail&) { target = at; });
    const Ref<Node> row = Build(R"(
zelto.UIReward: {infoButton: "@Info"}
children: [{name: Info, Button: {}}])");
    // The reward is read from YAML; its contentId 30 is the item in the catalogue above, which has
    // to be added first.
    row->Get<UIReward>()->SetData(FromValue<RewardDetail>(Yaml("{items: [{contentId: 30}]}")).Rewards().front());
    RunFrames(1);
    row->FindChild("Info")->Get<Button>()->Click();
    // The target must be the button's node and not the row that carries the reward.
    EXPECT_EQ(target, row->FindChild("Info"));
}

TEST(SmallWidgets, ALinkButtonOpensItsLinkOnEachClick) {
    std::vector<std::string> opened;
    // Records the address that is asked for on each request, so two clicks must leave two equal
    // entries.
    platform::Browser::onOpen.Add(App, [&opened](const std::string& url) { opened.push_back(url); });
    const Ref<Node> node = Build(R"({Button: {}, zelto.UIOpenLinkButton: {link: {url: "https://example.com/help"}}})");
    RunFrames(1);
    node->Get<Button>()->Click();
    node->Get<Button>()->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/help", "https://example.com/help"}));
}

} // namespace

// A minimal view that remembers the last number given to it, so a test can tell which data ended
// up in which view.
struct NumberView : BaseUIData<int> {
    void SetData(const int& data) override { number = data; }
    int number = 0;
};
// Registration lets the YAML below create the view by its class name.
REGISTER_CLASS(NumberView);

TEST(UIListContainer, PassesInOneFrameNeverReuseADestroyedView) {
    // Both ways of treating the prefab must end with the same two children.
    for (const bool replace : {false, true}) {
        const Ref<Node> parent = Build("children: [{zelto.NumberView: {}}]");
        UIListContainer<int, NumberView> list;
        list.destroyRedundant = true;
        list.replacePrefab = replace;
        list.SetList(parent, {1, 2, 3});
        // The empty list gives up the views of 1, 2 and 3, and no frame runs before the next pass
        // asks for two. Taking up a view already marked for destruction would leave fewer than two
        // children after the frame.
        list.SetList(parent, {});
        list.SetList(parent, {4, 5});
        RunFrames();
        ASSERT_EQ(parent->ChildCount(), 2);
        EXPECT_EQ(parent->GetAllInChildren<NumberView>().at(0)->number, 4);
        EXPECT_EQ(parent->GetAllInChildren<NumberView>().at(1)->number, 5);
    }
}

TEST(Switches, AGroupKeepsOneOnAndARadioButtonCyclesItsValues) {
    // Two buttons ask to be on, and the group lets the first of them, B, win. The key is quoted
    // because YAML 1.1 reads a bare on as a boolean.
    const Ref<Node> group = Build(R"(
zelto.UISwitcherGroup: {}
children:
  - {name: A, Button: {}, zelto.UISwitcherButton: {}}
  - {name: B, Button: {}, zelto.UISwitcherButton: {"on": true}}
  - {name: C, Button: {}, zelto.UISwitcherButton: {"on": true}}
)");
    RunFrames();
    // Gives one digit for each button in the order A, B, C, so 010 means that B alone is on.
    const auto states = [&] {
        std::string on;
        for (const char* name : {"A", "B", "C"}) on += group->FindChild(name)->Get<UISwitcher>()->On() ? '1' : '0';
        return on;
    };
    int switches = 0;
    // Added after the group has sorted out the start, so the count covers clicks alone.
    group->FindChild("C")->Get<UISwitcher>()->onSwitched.Add(App, [&switches](bool) { ++switches; });
    EXPECT_EQ(states(), "010");
    group->FindChild("C")->Get<Button>()->Click();
    EXPECT_EQ(states(), "001");
    // Clicking the button that is on changes nothing: the group doesn't let its last one go off,
    // and no second switch is raised.
    group->FindChild("C")->Get<Button>()->Click();
    EXPECT_EQ(states(), "001");
    EXPECT_EQ(switches, 1);

    const Ref<Node> speed = Build(R"(
Button: {}
zelto.UIRadioButton: {defaultValue: 10, nodes: [{name: SLOW, value: 5}, {name: STEADY, value: 10}, {name: FAST, value: 20}]}
children: [{name: Text, Label: {}}]
)");
    RunFrames();
    const Ref<UIRadioButton> radio = speed->Get<UIRadioButton>();
    std::vector<int> raised;
    // Added once the default is set, so 10 itself is not among the raised values.
    radio->onChanged.Add(App, [&raised](int value) { raised.push_back(value); });
    EXPECT_EQ(radio->DisplayValue(), "STEADY");
    // From 10 a click goes on to 20, and the next one wraps round to the first node, 5, whose name
    // the label then shows.
    for (const int expected : {20, 5}) {
        speed->Get<Button>()->Click();
        EXPECT_EQ(radio->Value(), expected);
    }
    EXPECT_EQ(raised, (std::vector<int>{20, 5}));
    EXPECT_EQ(speed->FindChild("Text")->Get<Label>()->Text(), "SLOW");
}

} // namespace zelto
