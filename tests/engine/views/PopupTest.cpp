/*
 * Checks the life of popups: waiting in a queue, showing, hiding, being destroyed or kept for
 * another show. Most tests define a template named Note, create it through Popups and let time
 * run, then read the story that its Teller component wrote. Show returns before the popup has
 * started, so fields set right after it still count. A Ref that turns false means the popup's node
 * is gone, which is how the tests see that a hidden popup was not kept.
 */
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/Harness.h"

namespace test {

using testing::ElementsAre;

// The checks compare the entire story, so it has to be empty when a test starts.
std::vector<std::string> story;

class Teller : public Component {
public:
    std::string tag = "untagged";

private:
    void OnCreate() override {
        // Subscribes at creation, ahead of the first show, so no notification is missed. The
        // handlers read tag when they are called and not here, so a tag given later still appears.
        Popup& popup = *Get<Popup>();
        popup.onShowStart.Add(this, [this] { Tell("show"); });
        popup.onShowFinish.Add(this, [this] { Tell("shown"); });
        popup.onHideStart.Add(this, [this] { Tell("hide"); });
        popup.onHideFinish.Add(this, [this] { Tell("hidden"); });
    }
    void OnStart() override { Tell("start"); }
    void Tell(const std::string& what) const { story.push_back(tag + " " + what); }
};
REGISTER_CLASS(Teller);

class PopupTest : public testing::Test {
protected:
    PopupTest() { Define("{}"); }

    // Writes the template under the same path each time, so a test that needs other settings calls
    // this before it creates a popup.
    static void Define(const std::string& settings) {
        AddContent("test/Note.popup.yaml", "{Popup: " + settings + ", test.Teller: {}, children: [{name: Container}]}");
    }
    static Ref<Popup> Show(const std::string& tag, Queueing queueing = Queueing::Queued) {
        const Ref<Popup> popup = Popups::Create<Teller>("Note");
        popup->Show(queueing);
        // Set after Show on purpose: a popup that told its story inside Show would do so as
        // "untagged".
        popup->Get<Teller>()->tag = tag;
        return popup;
    }
};

TEST_F(PopupTest, QueuedPopupsShowInTurnAndSeeFieldsSetAfterShow) {
    std::vector<int> counts;
    Popups::onQueueUpdated.Add(App, [&] { counts.push_back(Popups::QueueCount()); });
    const Ref<Popup> first = Show("a");
    const Ref<Popup> second = Show("b");
    RunSeconds(1);
    EXPECT_THAT(Popups::Visible(), ElementsAre(first));
    EXPECT_EQ(second->Get<CanvasGroup>()->Alpha(), 0);

    first->Hide();
    RunSeconds(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->Get<CanvasGroup>()->Alpha(), 1);
    // The waiting popup starts along with the first one, but shows only after the first has
    // finished hiding.
    EXPECT_THAT(story,
                ElementsAre("a start", "b start", "a show", "a shown", "a hide", "a hidden", "b show", "b shown"));
    // The queue counts the popup on screen too: 1 and 2 for the two shows, then 1 when the first
    // has gone.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(PopupTest, HidingBeforeTheShowHasBegunStillRaisesBalancedNotifications) {
    // Hide is called before a frame has run. The start of the show is still told, to pair with the
    // hide, but "shown" is left out because the popup never stood.
    Show("a")->Hide();
    RunFrames(2);
    EXPECT_THAT(story, ElementsAre("a start", "a show", "a hide", "a hidden"));
    EXPECT_FALSE(Popups::AnyVisible());
}

TEST_F(PopupTest, TheQueueGetsPastWithdrawnAndDestroyedPopups) {
    const Ref<Popup> destroyed = Show("a");
    Show("b")->Hide();
    const Ref<Popup> last = Show("c");
    // The head of the queue is destroyed and the next one withdrawn, so the third must get its
    // turn with neither of them finishing in the usual way.
    destroyed->GetNode().Destroy();
    RunSeconds(1);
    EXPECT_TRUE(last->IsShown());
    EXPECT_EQ(Popups::QueueCount(), 1);
}

TEST_F(PopupTest, OutlastsScenesKillAllAndAFrozenClock) {
    AddContent("test/Bare.scene.yaml", "children: []");
    Finish(Scenes::Load("Bare"));
    Time::SetScale(0);
    const Ref<Popup> popup = Show("a");
    popup->SetAutoHide(1);
    Finish(Scenes::Load("Bare"));
    for (int frame = 0; frame < 70; ++frame) {
        // Killing the tweens in every frame would leave the popup stuck half shown if its
        // transition were an ordinary tween. With the scale at 0, the auto-hide too must run on
        // unscaled time.
        Tween::KillAll();
        RunFrames();
    }
    EXPECT_TRUE(popup->IsShown());
    RunFrames(30);
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, AShowChangedAtRunTimeFadesOnlyFromTheNextShowOn) {
    Define("{keep: true, show: {duration: 0.4, move: left, scale: 0.5, rotate: 20}}");
    const Ref<Popup> popup = Show("a");
    RunFrames(6);
    EXPECT_NE(popup->Container().GetPlacement(), Placement());

    // A reference to the popup's own settings, changed here while the first show is still running.
    Transition& show = popup->ShowTransition();
    show.move.reset();
    show.scale.reset();
    show.rotate.reset();
    show.fade.emplace(TransitionPart{.away = Value(0.0), .duration = 0.5f});
    RunSeconds(1);
    popup->Hide();
    RunSeconds(1);
    popup->Show(Queueing::AtOnce);
    // The fade lasts half a second, so after sixteen frames it is under way: the container is at
    // rest and its alpha lies between the ends.
    RunFrames(16);
    EXPECT_EQ(popup->Container().GetPlacement(), Placement());
    const float alpha = popup->ContainerGroup()->Alpha();
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
    RunSeconds(0.5f);
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(PopupTest, AKeptPopupComesBackInItsRestPoseEvenFromItsOwnHideHandler) {
    Define("{keep: true, hide: {move: left, rotate: 30}}");
    const Ref<Popup> popup = Show("a");
    Ref<Popup> again;
    // Asks for the same template from within the hide's last notification. As the popup is kept,
    // the same object comes back, and what the hide moved and turned has to be undone for the new
    // show.
    popup->onHideFinish.Add(App, [&] { again = Show("b"); });
    RunFrames(5);
    popup->Hide();
    RunSeconds(1);
    EXPECT_EQ(again, popup);
    EXPECT_TRUE(popup->IsShown() && popup->GetNode().IsActive());
    EXPECT_EQ(popup->Container().GetPlacement(), Placement());
}

TEST_F(PopupTest, BackReachesTheTopPopupOnlyAndHideAllSparesTheWaiting) {
    Define("{hideOnBack: true}");
    const Ref<Popup> under = Show("a");
    const Ref<Popup> waiting = Show("b");
    const Ref<Popup> over = Show("c", Queueing::AtOnce);
    RunSeconds(1);
    // All three would hide on back, but the key is spent on the one shown last.
    Input::Post(KeyInput{Key::Escape});
    RunSeconds(1);
    EXPECT_FALSE(over);
    EXPECT_TRUE(under->IsShown());

    // No frame runs between this call and the check, so the waiting popup takes its turn within
    // the call.
    Popups::HideAll(Pace::Instant);
    EXPECT_THAT(Popups::Visible(), ElementsAre(waiting));
}

TEST_F(PopupTest, IsFoundByNameAndClassOrThroughTheResolver) {
    AddContent("other/Note.popup.yaml", "{name: Other, Popup: {}, CanvasGroup: {}}");
    // Two templates are named Note, and only the second lists a CanvasGroup, so the class decides
    // between them.
    EXPECT_EQ(Popups::Create<CanvasGroup>("Note")->GetNode().Name(), "Other");
    EXPECT_TRUE(Popups::Create<Teller>("Note")->Get<Teller>());
    EXPECT_FALSE(Popups::Create("Absent"));

    AddContent("test/Late.popup.yaml", "Popup: {onDemand: true}");
    const Document* loaded = nullptr;
    // Captures loaded by reference, so the assignment below changes what the next Create receives.
    // While it is null, Create gives nothing.
    Popups::resolver = [&](const std::string&) { return loaded; };
    EXPECT_FALSE(Popups::Create("Late"));
    loaded = Popups::LoadTemplate("Late");
    EXPECT_TRUE(Popups::Create("Late"));
}

using AnimatingPopup = UiFixture;

// A finger that was tapping what lay under it lands on a popup as it pops in: neither that tap, nor a press begun then
// and lifted once it stands, nor a second tap as it hides, answers it; nor do they reach the button beneath.
TEST_F(AnimatingPopup, TakesNoTapWhileItShowsOrHidesAndAnswersOnceShown) {
    AddContent("test/Ask.popup.yaml", R"(
Popup: {keep: true, show: {duration: 0.5, fade: 0}, hide: {duration: 0.5, fade: 0}}
children: [{name: Container, children: [{name: Yes, size: [300, 200], Image: {}, Button: {}}]}])");
    int under = 0;
    Show("{name: Under, size: [300, 200], Image: {}, Button: {}}")->Get<Button>()->onClick.Add(App, [&] { ++under; });
    const Ref<Popup> popup = Popups::Create<Popup>("Ask");
    int answers = 0;
    popup->GetNode().FindDescendant("Yes")->Get<Button>()->onClick.Add(App, [&] {
        ++answers;
        popup->Hide();
    });
    // Measures the button anew at each tap, since the popup may still be moving.
    const auto tapYes = [&] { Tap(Canvas::ScreenRect(*popup->GetNode().FindDescendant("Yes")).Centre()); };
    // The popup is kept, so the second round proves that it goes deaf again while showing and that
    // a hide does not leave it deaf for good.
    for (const int round : {1, 2}) {
        popup->Show(Queueing::AtOnce);
        RunFrames(3);
        ASSERT_TRUE(popup->IsShowing());
        tapYes();
        // Pressed during the show and lifted after it: the press began too early, so the lift must
        // not count as a click.
        Finger(FingerAction::Down, middle);
        RunSeconds(1);
        ASSERT_TRUE(popup->IsShown());
        Finger(FingerAction::Up, middle);
        EXPECT_EQ(answers, round - 1);
        tapYes();
        ASSERT_TRUE(popup->IsHiding());
        tapYes();
        RunFrames(3);
        tapYes();
        EXPECT_EQ(answers, round);
        RunSeconds(1);
        EXPECT_TRUE(popup->IsHidden());
    }
    EXPECT_EQ(under, 0);
}

} // namespace test
