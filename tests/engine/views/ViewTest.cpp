/*
 * Sends named events over the bus and checks which views end up on screen, as routed by the
 * navigation tables for the current mode. The fixture provides a scene with two views, a table
 * without a mode and one for the Puzzle mode. Most tests load the scene, send events through
 * OnScreenAfter and compare the names of the visible views. A drawer, which is opened and closed
 * by direct calls, is tested at the end.
 */
#include "engine/content/ContentCheck.h"
#include "engine/scene/Scenes.h"
#include "engine/views/Drawer.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Navigation.h"
#include "engine/views/View.h"
#include "tests/support/Harness.h"

namespace {

using testing::ElementsAre;

class ViewTest : public testing::Test {
protected:
    ViewTest() {
        // Menu is active in the file and Board is not, so the tests see that navigation decides
        // what is visible, whichever way the scene was saved.
        AddContent("test/Screens.scene.yaml", R"(
children:
  - {name: Menu, View: {category: Test, name: Menu}}
  - {name: Board, active: false, View: {category: Test, name: Board}})");
        // Again leads to the same view as ToMenu but is listed under replay, so it shows the view
        // anew even if it is already up.
        AddContent("test/usual.navigation.yaml", R"(
routes: {ToMenu: [Test/Menu], ToBoard: [Test/Board], Home: [Test/Menu], Again: [Test/Menu]}
replay: [Again])");
        AddContent("test/puzzle.navigation.yaml", "{mode: Puzzle, routes: {Home: [Test/Board]}}");
    }

    // Lets a second pass so that the transitions can end. An event without a route serves just to
    // wait and look.
    static std::vector<std::string> OnScreenAfter(const std::string& event) {
        GameEventBus::Send(event);
        RunSeconds(1);
        std::vector<std::string> names;
        for (const Ref<View>& view : View::Visible()) names.push_back(view->Name());
        return names;
    }
    // Needs a loaded scene with the view, as the first match is taken unchecked.
    static View& Menu() { return *View::FindAll("Test/Menu").front(); }
};

TEST_F(ViewTest, EventsSwitchViewsByTheCurrentMode) {
    Finish(Scenes::Load("Screens"));
    int shows = 0;
    Menu().onShowStart.Add(App, [&] { ++shows; });
    EXPECT_THAT(OnScreenAfter("Unrouted"), ElementsAre());
    // No event has chosen a view yet, so Menu is switched off although its scene has it active.
    EXPECT_FALSE(Menu().GetNode().IsActive());

    EXPECT_THAT(OnScreenAfter("Home"), ElementsAre("Menu"));
    // Menu is already up, so the count of shows stays at 1; the replayed event then raises it to
    // 2.
    OnScreenAfter("ToMenu");
    EXPECT_EQ(shows, 1);
    OnScreenAfter("Again");
    EXPECT_EQ(shows, 2);

    Navigation::currentMode = [] { return "Puzzle"; };
    EXPECT_THAT(OnScreenAfter("Home"), ElementsAre("Board"));
    EXPECT_FALSE(Menu().GetNode().IsActive());
}

TEST_F(ViewTest, AnEventThatSeveralModesShareGoesToTheCurrentModesView) {
    AddContent("test/Modes.scene.yaml", R"(
children:
  - {name: HomeGame, active: false, View: {category: Home, name: HomeGame}}
  - {name: PairGame, active: false, View: {category: Pair, name: PairGame}}
  - {name: TripleGame, active: false, View: {category: Triple, name: TripleGame}})");
    for (const char* mode : {"Home", "Pair", "Triple"}) {
        // The doubled braces are literal ones for fmt. For Pair the route reads GoToIngame:
        // [Pair/PairGame].
        AddContent(fmt::format("test/{}.navigation.yaml", mode),
                   fmt::format("{{mode: {0}, routes: {{GoToIngame: [{0}/{0}Game]}}}}", mode));
    }
    Finish(Scenes::Load("Modes"));
    // The order matters: the last case expects the view that the case before it left on screen.
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"Pair", {"PairGame"}},
                                                                      {"Home", {"HomeGame"}},
                                                                      {"Triple", {"TripleGame"}},
                                                                      // No table of this mode: what is on screen stays.
                                                                      {"Board", {"TripleGame"}}};
    for (const auto& [mode, views] : cases) {
        SCOPED_TRACE(mode);
        Navigation::currentMode = [mode] { return mode; };
        // A fresh capture in each round, so the complaint about a missing route is looked for in
        // that round's messages alone.
        LogCapture log;
        EXPECT_THAT(OnScreenAfter("GoToIngame"), testing::ElementsAreArray(views));
        EXPECT_EQ(log.Has("routes GoToIngame"), std::string_view(mode) == "Board");
    }
}

TEST_F(ViewTest, TheCurrentViewShowsWhenItsSceneLoadsLater) {
    for (const std::string name : {"Menu", "Board"}) {
        // The event comes before the scene that holds its view. Navigation has to remember the
        // choice and apply it once the view appears.
        GameEventBus::Send("To" + name);
        Finish(Scenes::Load("Screens"));
        EXPECT_THAT(OnScreenAfter("Unrouted"), ElementsAre(name));
    }
}

TEST_F(ViewTest, QuickSwitchesEndOnTheLastView) {
    Finish(Scenes::Load("Screens"));
    // With 0 the events follow one another without a frame between them; with 3 they cut into
    // transitions that have just begun.
    for (const int framesBetween : {0, 3}) {
        for (const char* event : {"ToMenu", "ToBoard", "ToMenu", "ToBoard"}) {
            GameEventBus::Send(event);
            RunFrames(framesBetween);
        }
        EXPECT_THAT(OnScreenAfter("ToMenu"), ElementsAre("Menu"));
        EXPECT_TRUE(Menu().IsShown() && Menu().GetNode().IsActive());
    }
}

TEST_F(ViewTest, TheContentCheckFindsARouteToNowhere) {
    AddContent("test/broken.navigation.yaml", "routes: {Lost: [Test/Nowhere]}");
    LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    // Exactly one complaint, so the fixture's own routes must pass the check.
    EXPECT_EQ(log.Count("there is no view"), 1);
}

TEST(Drawer, SlidesInFromBeyondItsParentAndStaysActiveWhenClosed) {
    Build("{size: [1000, 1000], Drawer: {name: News}, children: [{name: Container, at: [0, 300], size: [200, 100]}]}");
    RunFrames();
    Drawer& drawer = *Drawer::Find("News");
    Node& panel = drawer.Container();
    EXPECT_FALSE(panel.IsActive());

    drawer.Open();
    // Counts as open from the call on, before a frame has moved the panel.
    EXPECT_FALSE(drawer.IsClosed());
    RunFrames();
    // The parent is 1000 high, so its top edge is at 500. The panel's centre is still above that
    // in the first frames and then comes to rest at its authored 300.
    EXPECT_GT(panel.AnchoredPosition().y, 500);
    RunSeconds(1);
    EXPECT_EQ(panel.AnchoredPosition().y, 300);

    drawer.Close();
    RunSeconds(1);
    // Only the panel is switched off. The node that carries the Drawer stays active.
    EXPECT_TRUE(drawer.IsClosed() && drawer.GetNode().IsActive() && !panel.IsActive());
}

} // namespace
