/*
 * These tests build small node trees from inline YAML, fire the button's events or change the
 * state behind a widget, and then read the result from the nodes, the popup queue, the log or a
 * counter. Time moves only through RunFrames and RunSeconds, so animations, popups and deferred
 * destruction need such a call before their effect is checked. Popups, the wallet, the haptic
 * setting and event handlers registered under App live outside a single node, which is why some
 * steps put them into a known state first or undo them afterwards.
 */
#include <fmt/format.h>

// The mode's buttons: the base hands the button's events to its handlers and lets go of them when it goes; the popup
// button's three ways of showing; the haptic pulse; the idle icon's new delay; the price that follows the wallet; the
// tab button.
#include "app/shell/player/Currencies.h"
#include "engine/core/time/Calendar.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "framework/core/feedback/HapticSource.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/tabs/UIPages.h"
#include "games/watersort/widgets/GameButtons.h"
#include "platform/device/Device.h"
#include "platform/device/Haptics.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// Counts the calls that reach the base's virtual handlers. Node::Add passes no constructor
// arguments, so whether an instance listens for long clicks is handed over through the static
// flag, which must be set before Add and is copied once on construction.
class CountingButton : public BaseGameButton {
public:
    CountingButton() { listenLongClick = hearsLongClick; }
    void OnButtonClicked() override { ++clicks; }
    void OnButtonLongClicked() override { ++longClicks; }
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }

    static inline bool hearsLongClick = false;
    int clicks = 0;
    int longClicks = 0;
    int downs = 0;
    int ups = 0;
};

TEST(WaterSortButtons, TheBaseHandsOnTheButtonsEventsAndLetsGoOfThem) {
    const Ref<Node> node = Build("{Button: {}}");
    const Ref<Button> button = node->Get<Button>();
    const Ref<CountingButton> counting = node->Add<CountingButton>();
    ASSERT_EQ(counting->button, button) << "on the button itself it needs no reference";
    button->Click();
    button->onPointerDown();
    button->onPointerUp();
    EXPECT_EQ(counting->clicks, 1);
    EXPECT_EQ(counting->downs, 1);
    EXPECT_EQ(counting->ups, 1);
    // With listenLongClick false the base adds no handler to onLongClick, so there is nothing that
    // could tell a long press from a click.
    EXPECT_FALSE(button->onLongClick.HasHandlers()) << "a long press stays a click";
    counting->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());

    // Going, it clears the four events, also of what others added.
    int others = 0;
    // This handler does not belong to the component. Its count staying at 0 after the component
    // has gone shows that the whole event is emptied, not just the base's own entry.
    button->onClick.Add(App, [&others] { ++others; });
    counting->DestroyComponent();
    // One frame runs so that the destruction has taken effect before the button is clicked again.
    RunFrames(1);
    button->Click();
    EXPECT_EQ(others, 0);
    EXPECT_FALSE(button->onPointerDown.HasHandlers());

    // The flag is raised around this one Add and lowered at once, because it is static and would
    // otherwise carry over to the button added below and to other tests.
    CountingButton::hearsLongClick = true;
    const Ref<CountingButton> listening = node->Add<CountingButton>();
    CountingButton::hearsLongClick = false;
    button->onLongClick();
    EXPECT_EQ(listening->longClicks, 1);

    const LogCapture log;
    Node::Create("Bare")->Add<CountingButton>();
    EXPECT_TRUE(log.Has("Bare has no button")) << "a base without a button fails";
}

TEST(WaterSortButtons, APopupByNameAtOnceQueuedOrOnceTheQueueIsEmpty) {
    AddContent("test/WsNote.popup.yaml", "{Popup: {}, children: [{name: Container}]}");
    const Ref<Node> node = Build("{Button: {}, CoreKavo.UIShowPopupButton: {}}");
    UIShowPopupButton& show = *node->Get<UIShowPopupButton>();

    {
        // The inner scope ends the log capture before the next cases run.
        const LogCapture log;
        show.OnButtonClicked();
        EXPECT_TRUE(log.Has("PopupName is null!"));
        EXPECT_EQ(Popups::QueueCount(), 0) << "no name: nothing shown";
    }
    show.popupName = "Absent";
    // A name without matching content throws, unlike the empty name above, which is merely logged.
    EXPECT_THROW(show.OnButtonClicked(), std::exception);

    show.popupName = "WsNote";
    const Ref<Popup> first = Popups::Create<Popup>("WsNote");
    const Ref<Popup> second = Popups::Create<Popup>("WsNote");
    first->Show(Queueing::Queued);
    second->Show(Queueing::Queued);
    // Two queued popups are pending when the button is clicked twice in this mode. The count stays
    // at 2, so neither click joins the queue.
    show.showMethod = zelto::PopupShowMethod::QUEUE_EMPTY;
    show.OnButtonClicked();
    show.OnButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(Popups::QueueCount(), 2) << "it waits outside the queue";
    first->Hide();
    RunSeconds(1);
    // Hiding the first leaves the second in the queue, so the popup that waits must still hold
    // back.
    EXPECT_EQ(Popups::QueueCount(), 1);
    second->Hide();
    RunSeconds(1);
    // Two clicks lead to one visible popup: a second request made while one is already waiting
    // does not add another.
    ASSERT_EQ(Popups::VisibleCount(), 1) << "shown once, when the queue ran empty";
    const Ref<Popup> waited = Popups::Top();
    // This rules out that the visible popup is simply the second one still being there.
    EXPECT_NE(waited, second);

    show.showMethod = zelto::PopupShowMethod::NO_QUEUE;
    show.OnButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 2) << "at once, beside the one shown";
    // Popups are held globally and not by this test's node, so they are hidden and given time to
    // close before the test ends.
    Popups::HideAll();
    RunSeconds(1);
}

TEST(WaterSortButtons, TheVersionReadsAfterItsLocalisedPrefixAndBeforeItsSuffix) {
    const std::string version = platform::Device::Current().appVersion;
    // Builds a label whose version widget points at its own node, with the given fields spliced
    // into the YAML. Doubled braces are how fmt writes a literal brace; the single pair is where
    // the fields go.
    const auto shown = [](const char* fields) {
        const Ref<Node> node =
            Build(fmt::format("{{CoreKavo.UIVersionText: {{versionTxt: \"@\", {}}}, Label: {{}}}}", fields));
        return node->Get<Label>()->Text();
    };
    // Without a prefix field the default word is used. The space before the suffix stays even when
    // the suffix is empty, hence the trailing blank.
    EXPECT_EQ(shown("suffix: \"\""), "Version " + version + " ");
    EXPECT_EQ(shown("prefix: Build, suffix: beta"), "Build " + version + " beta");
}

TEST(WaterSortButtons, HapticIdleIconAndPrice) {
    // The storage folder is chosen before any player data is touched, so that the setting and the
    // cash used below belong to the test's own folder.
    platform::DataFolder::Use(TestFolder());
    Calendar::SetUtcNow(DateTime(2026, 1, 1));
    zelto::UserData::SetHapticOn(true);
    int pulses = 0;
    // The handler holds a reference to a local counter but is registered under App, which outlives
    // this function, so it has to be removed again before the test returns.
    platform::Haptics::onPulse.Add(App, [&pulses] { ++pulses; });
    const Ref<Node> hapticNode =
        Build("{Button: {}, zelto.HapticSource: {}, CoreKavo.UIHapticButton: {m_button: \"@\"}}");
    const Ref<UIHapticButton> haptic = hapticNode->Get<UIHapticButton>();
    haptic->Button()->Click();
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(haptic->Haptic(), hapticNode->Get<zelto::HapticSource>());
    platform::Haptics::onPulse.Remove(App);

    // Each enable restarts the idle animation after a new delay in the range.
    const Ref<Node> icon = Build(R"(
TweenAnimation: {kind: Scale, to: [1.1, 1.1, 1], duration: 0.3, autoPlay: false}
CoreKavo.UIAnimHomeIconButton: {iconIdleAnimation: "@", idleDelayRange: [4, 8]}
)");
    const Ref<TweenAnimation> idle = icon->Get<TweenAnimation>();
    std::vector<float> delays;
    for (int i = 0; i < 3; ++i) {
        // Switching off first matters: the delay is drawn when the component becomes enabled, and
        // activating an already active node would not enable it anew.
        icon->SetActive(false);
        icon->SetActive(true);
        delays.push_back(idle->Delay());
        EXPECT_GE(delays.back(), 4);
        EXPECT_LE(delays.back(), 8);
        EXPECT_TRUE(idle->IsPlaying());
    }
    // Two equal draws are tolerated; just three identical delays in a row count as a delay that is
    // never redrawn.
    EXPECT_FALSE(delays[0] == delays[1] && delays[1] == delays[2]);

    // The price turns from unaffordable to affordable as cash comes in, without anyone asking it to.
    Cash::SetValue(0);
    const Ref<Node> priceNode = Build(R"(
CoreKavo.UIPriceExt: {priceText: "@Text", color: "#ffffff", cantPayColor: "#ff0000"}
children: [{name: Text, Label: {}}]
)");
    const Ref<UIPriceExt> price = priceNode->Get<UIPriceExt>();
    // The price is 100 against a wallet of 0, so the text takes cantPayColor, which is red.
    price->SetPrice(zelto::PriceConfig{.currencyId = Cash::Currency()->Id(), .value = 100});
    const Ref<Label> text = priceNode->FindChild("Text")->Get<Label>();
    EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
    // The wallet now holds 150, which covers 100, and the text turns white with no call on the
    // widget and no frame run.
    Cash::AddValue(150);
    EXPECT_EQ(text->GetColor(), Color(1, 1, 1, 1));
    priceNode->SetActive(false);
    Cash::SetValue(0);
    // The wallet ends at 10, less than the price of 100, so a widget still listening would have
    // turned red. White shows that disabling it ended the subscription.
    Cash::AddValue(10);
    EXPECT_EQ(text->GetColor(), Color(1, 1, 1, 1)) << "disabled, it hears nothing";
}

// The tab button names its target by tab item, while the pages component sits on the root and both
// tab items point at their own content node. The click has to travel from button to tab item to
// page.
TEST(WaterSortButtons, TheTabButtonSlidesToItsPageOnly) {
    const Ref<Node> node = Build(R"(
size: [800, 1200]
zelto.UIPages: {scrollDuration: 0.3}
CoreKavo.UISwitchTabButton: {button: "@Go", pages: "@", tabItem: "@Labels/TabBoosters"}
children:
  - name: Contents
    children:
      - {name: Home, size: [800, 1000], zelto.UITabContent: {}}
      - {name: Boosters, size: [800, 1000], zelto.UITabContent: {}}
  - name: Labels
    children:
      - {name: TabHome, use: framework/ui/tab-item, with: {text: Home, page: "@Contents/Home"}}
      - {name: TabBoosters, use: framework/ui/tab-item, with: {text: Boosters, page: "@Contents/Boosters"}}
  - {name: Go, Button: {}}
)");
    // The pages need a couple of frames to settle on their first tab before it can be read.
    RunFrames(2);
    const Ref<zelto::UIPages> pages = node->Get<zelto::UIPages>();
    ASSERT_EQ(pages->CurrTabItem()->GetNode().Name(), "TabHome");
    node->FindChild("Go")->Get<Button>()->Click();
    // One second is well past the scrollDuration of 0.3, so the slide has ended and the page that
    // was left is inactive by the checks below.
    RunSeconds(1);
    EXPECT_EQ(pages->CurrTabItem()->GetNode().Name(), "TabBoosters");
    EXPECT_TRUE(node->FindChild("Contents")->FindChild("Boosters")->IsActive());
    EXPECT_FALSE(node->FindChild("Contents")->FindChild("Home")->IsActive());
}

} // namespace
} // namespace CoreKavo
