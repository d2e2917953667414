// The mode's in-memory clipboard of typed lists, the child helpers, and its answer to the connection going.
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "framework/services/net/InternetConnectionWatcher.h"
#include "games/watersort/boosters/UIBoosterButton.h"
#include "games/watersort/rules/Clipboard.h"
#include "games/watersort/rules/GameExtensions.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/rules/LevelData.h"
#include "games/watersort/tubes/TubeModelHandler.h"
#include "games/watersort/widgets/InternetHandler.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// The designer's two actions: the listed objects go to the middle of the liquid's height, and a booster button with
// no button of its own takes the first one below it.
TEST(WaterSortDesignerActions, TheLiquidsMiddleAndTheBoostersOwnButton) {
    const Ref<Node> tube = Build(R"(
CoreKavo.TubeModelHandler: {spriteRenderer: "@Liquid", objCenterByWater: ["@Key", "@Mark"]}
children:
  - {name: Liquid, size: [1, 4], scale: 2, Image: {}}
  - {name: Key, at: [5, 5]}
  - {name: Mark, at: [-3, 1]}
)");
    TubeModelHandler& handler = *tube->Get<TubeModelHandler>();
    handler.ApplyCenterPosition();
    // The liquid is 4 high at scale 2, so it is drawn 8 high and its middle lies at 4. Both
    // objects start elsewhere, Key at (5, 5) and Mark at (-3, 1), so matching positions show that
    // x was moved as well as y.
    EXPECT_EQ(handler.posCenterWaterColor, Vec3(0, 4, 0)) << "half of the liquid's height as drawn";
    for (const char* name : {"Key", "Mark"}) EXPECT_EQ(tube->FindChild(name)->Position(), Vec3(0, 4, 0)) << name;

    const Ref<Node> slot = Build(R"(
CoreKavo.UIBoosterButton: {}
children: [{name: Art}, {name: Tap, active: false, Button: {}}]
)");
    UIBoosterButton& button = *slot->Get<UIBoosterButton>();
    // Cleared first, so that the button found below can only come from UpdateReference.
    button.boosterButton = nullptr;
    button.UpdateReference();
    ASSERT_TRUE(button.boosterButton);
    EXPECT_EQ(&button.boosterButton->GetNode(), slot->FindChild("Tap").Get()) << "inactive buttons count";
}

// The mode's logger has no switch of its own: its lines are written while the engine's info lines are off, and the
// engine's own info lines stay silenced.
TEST(WaterSortLog, EveryLevelIsWrittenWhileTheEnginesInfoIsOff) {
    const LogCapture log;
    // The switch is global to the engine, so its old value is kept and put back before the checks.
    const bool wasOn = Log::IsInfoEnabled();
    Log::SetInfoEnabled(false);
    GameLog::Info("poured");
    GameLog::Warn("no room", LogTag::Gameplay);
    GameLog::Error("lost");
    Log::Info("engine chatter");
    Log::SetInfoEnabled(wasOn);
    // A call without a tag is written as Common; the warning shows a given tag in its place.
    EXPECT_TRUE(log.Has("[Kavo]<color=#00C8FF>[INFO-Common]</color> poured"));
    EXPECT_TRUE(log.Has("[Kavo]<color=#FFCC00>[WARN-Gameplay]</color> no room"));
    EXPECT_TRUE(log.Has("[ERROR-Common]</color> lost"));
    EXPECT_FALSE(log.Has("engine chatter"));
}

TEST(WaterSortClipboard, PastesOnlyIntoItsOwnTypeAndEveryPasteIsACopy) {
    const LogCapture log;
    TubeData tube;
    // The second water is hidden and has its own colour, so the paste below can prove that both
    // fields survive the round trip.
    tube.waterDatas = {WaterData(3), WaterData(5, true, {})};
    Clipboard::Copy(std::vector<TubeData>{tube, TubeData{}});
    EXPECT_TRUE(log.Has("Clipboard → Copied 2 items of type [TubeData]."));
    EXPECT_NE(Clipboard::Text().find("\"items\""), std::string::npos);

    // A paste of the wrong type gives an empty list and logs both type names, but leaves the held
    // items alone.
    EXPECT_TRUE(Clipboard::Paste<WaterData>().empty());
    EXPECT_TRUE(log.Has("Clipboard → Type mismatch. Expected [WaterData], got [TubeData]."));

    std::vector<TubeData> first = Clipboard::Paste<TubeData>();
    ASSERT_EQ(first.size(), 2u) << "the held copy stayed for the right type";
    EXPECT_EQ(first[0].waterDatas[1].colorId, 5);
    EXPECT_TRUE(first[0].waterDatas[1].isHidden);
    // Emptying the pasted tube must not reach the held one: the next paste still has two waters.
    first[0].waterDatas.clear();
    EXPECT_EQ(Clipboard::Paste<TubeData>()[0].waterDatas.size(), 2u);
    // Two, since only the pastes of the right type are logged as pasted; the mismatch is not
    // counted.
    EXPECT_EQ(log.Count("Clipboard → Pasted 2 items of type [TubeData]."), 2);

    // Copying an empty list also drops what was held: the paste after it reports "Empty." and not
    // the two earlier tubes.
    Clipboard::Copy(std::vector<TubeData>{});
    EXPECT_TRUE(log.Has("Clipboard → Nothing to copy."));
    EXPECT_TRUE(Clipboard::Paste<TubeData>().empty());
    EXPECT_TRUE(log.Has("Clipboard → Empty."));
    // Something is held again first, so that Clear has something to remove.
    Clipboard::Copy(std::vector<WaterData>{WaterData{}});
    Clipboard::Clear();
    EXPECT_TRUE(Clipboard::Text().empty());
    EXPECT_TRUE(log.Has("Clipboard → Cleared."));
}

TEST(WaterSortExtensions, FirstAndLastChildAndClearingThem) {
    const Ref<Node> parent = Build("children: [{name: A}, {name: B}, {name: C}]");
    EXPECT_EQ(TransformExtensions::GetFirstChild(*parent)->Name(), "A");
    EXPECT_EQ(TransformExtensions::GetLastChild(*parent)->Name(), "C");
    // This reference does not keep the node alive; it turns false once B is destroyed, which is
    // how the test sees the deferred removal happen.
    const Ref<Node> b = parent->FindChild("B");
    TransformExtensions::DestroyChildren(*parent);
    EXPECT_EQ(parent->Children().size(), 3u) << "they go at the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(b);
    // With no children left, both helpers give a null reference.
    EXPECT_FALSE(TransformExtensions::GetFirstChild(*parent));
    EXPECT_FALSE(TransformExtensions::GetLastChild(*parent));

    Node::Create("D", parent);
    // No frame is run before the check, since this variant has to empty the parent within the
    // call.
    TransformExtensions::DestroyChildrenImmediate(*parent);
    EXPECT_TRUE(parent->Children().empty());
}

TEST(WaterSortInternet, TheConnectionGoingAndComingBackHidesThePopupsOnce) {
    AddContent("test/WsNotice.popup.yaml", "{Popup: {}, children: [{name: Container}]}");
    const Ref<InternetHandler> handler = Build("{CoreKavo.InternetHandler: {}}")->Get<InternetHandler>();
    ASSERT_EQ(InternetHandler::Ins(), handler);
    EXPECT_TRUE(handler->IsOnline());
    const auto showNotice = [] {
        Popups::Create<Popup>("WsNotice")->Show(Queueing::AtOnce);
        RunSeconds(1);
    };

    showNotice();
    // The watcher's event is raised by hand, so the test needs no real network.
    zelto::InternetConnectionWatcher::onNoConnection();
    RunSeconds(1);
    EXPECT_FALSE(handler->IsOnline());
    EXPECT_FALSE(Popups::AnyVisible());

    // A second notice goes up while the handler is already off line. The repeated signal must
    // leave it standing, as the handler acts only when its state changes.
    showNotice();
    zelto::InternetConnectionWatcher::onNoConnection();
    RunSeconds(1);
    EXPECT_TRUE(Popups::AnyVisible()) << "already off line: nothing more";

    // The notice still up from the step above is the one that coming back on line has to hide.
    zelto::InternetConnectionWatcher::onHaveConnection();
    RunSeconds(1);
    EXPECT_TRUE(handler->IsOnline());
    EXPECT_FALSE(Popups::AnyVisible());

    // The handler is on line at this point, so IsOnline staying true shows that the signal never
    // reached it.
    handler->GetNode().SetActive(false);
    zelto::InternetConnectionWatcher::onNoConnection();
    EXPECT_TRUE(handler->IsOnline()) << "disabled, it hears nothing";
    // The shared instance must not outlive its node: after the frame that removes it, Ins() is
    // null.
    handler->GetNode().Destroy();
    RunFrames(1);
    EXPECT_FALSE(InternetHandler::Ins());
}

} // namespace
} // namespace CoreKavo
