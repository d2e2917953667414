/*
 * Drives the shell's game modes end to end: the hub buttons, the timed trips between the main
 * scene and a game, the switching of nodes, cameras and music, and the loading popups. The fixture
 * loads a main scene, starts the services and records the events sent over GameEventBus, so a trip
 * can be judged by its scene, its current mode and its event list. Timing matters throughout,
 * because a trip spans seconds and requests made during it are treated differently from those made
 * after it.
 */
#include <gtest/gtest.h>

#include "app/shell/hub/UIGameModeButton.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/loading/LoadingPopup.h"
#include "app/shell/loading/PopupTemplateResolver.h"
#include "app/shell/loading/SceneController.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/modes/GameModeAsset.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/feedback/Soundy.h"
#include "platform/backend/LocalBackend.h"
#include "tests/app/shell/RemoteValues.h"

namespace {

using enum GameModeEnum;
using tevrinquass::GameEvents::onChangeGameMode;
using Names = std::vector<std::string>;

// Gives each test a build with Match3 switched off, two tiny scenes to travel between, and running
// services. The order in the constructor counts: the modes and scenes are set up and the probes
// answered locally before the services are instantiated.
class Modes : public testing::Test {
protected:
    Modes() {
        for (GameModeConfig& config : GameModeAsset::Ins()->gameModes) config.enable = config.mode != Match3;
        AddContent("games/deal/Main.scene.yaml", "children: [{name: Home}]");
        AddContent("test/WaterSort.scene.yaml", "children: [{name: Tubes}]");
        Finish(Scenes::Load("Main"));
        // As in the app, the connectivity probes are answered here rather than looked up on the network.
        platform::LocalBackend::Serve();
        services = Instantiate("app/shell/services");
        // Held by the fixture, so that no later test's events land in this one's list once it is gone.
        GameEventBus::onAny.Add(&listener, [this](const std::string& event) { events.push_back(event); });
    }

    // The services outlast a scene: left behind, this test's would stand in the way of the next one's.
    ~Modes() override { services->Destroy(); }

    // Keeps the order in which the hub yields its buttons, so comparing the list checks their
    // order as well as their presence.
    static Names ShownButtons(const Node& hub) {
        Names names;
        for (const auto& button : hub.GetAllInChildren<UIGameModeButton>())
            names.emplace_back(EnumName(button->Mode()));
        return names;
    }

    Ref<Node> services;
    Object listener;
    Names events;
};

TEST_F(Modes, StatusesChooseAndOrderTheButtonsOfTheBuild) {
    const Ref<Node> hub = Instantiate("app/shell/hub");
    RunFrames(2);
    EXPECT_EQ(ShownButtons(*hub), (Names{"TevrinQuass", "HZ", "Match", "ZMR", "WaterSort"}));

    // The mode given -1 loses its button, and the rest stand from the lowest number to the
    // highest, so the one given 4 comes last. Match3 gets no button whatever its status, since the
    // fixture has disabled it.
    FetchRemoteValues({{"p_tevrin_quass", "-1"},
                       {"p_ordo_vantle", "4"},
                       {"p_velmire_match", "0"},
                       {"p_velmire_pair", "2"},
                       {"p_zanto_mell_rik", "0"},
                       {"p_brisa_nulve", "2"}});
    EXPECT_EQ(ShownButtons(*hub), (Names{"ZMR", "Match", "WaterSort", "HZ"}));
}

TEST_F(Modes, AButtonIsLockedUntilEnoughDealsArePlayed) {
    // One deal short of the three that the remote value asks for.
    UserSaveData::Ins()->dealCount = 2;
    FetchRemoteValues({{"p_brisa_nulve", "0"}, {"mini_game_unlock_deal_play_count", "3"}});
    const Ref<Node> hub = Instantiate("app/shell/hub");
    const Ref<Node> water = hub->FindDescendant("GoToWaterSort");
    const Ref<Label> hint = water->FindDescendant("LockHint")->Get<Label>();
    EXPECT_FALSE(water->Get<Button>()->Interactable());
    EXPECT_TRUE(hint->GetNode().IsActive());
    EXPECT_EQ(hint->Text(), "Complete 3 deal game\nto unlock this minigame");

    // The count reaches 3 while the hub is inactive, so the lock has to be judged again when the
    // hub comes back, not just when it is first made.
    hub->SetActive(false);
    UserSaveData::Ins()->IncrementDealCount();
    hub->SetActive(true);
    EXPECT_TRUE(water->Get<Button>()->Interactable());
    EXPECT_FALSE(hint->GetNode().IsActive());
}

TEST_F(Modes, ADoubleTapEntersOnceAndHomeReturns) {
    std::vector<float> popups;
    // Stands in for the game's loading popup and notes the seconds it is asked to last; a second
    // entry in the list would mean that the second tap had started a trip of its own.
    FadeLoadingController::RegisterLoadingPopup(
        WaterSort, {&listener, [&](float seconds, Callback<>) { popups.push_back(seconds); }});
    const Ref<Button> water = Instantiate("app/shell/hub")->FindDescendant("GoToWaterSort")->Get<Button>();
    water->Click();
    RunSeconds(0.5f);
    water->Click();
    EXPECT_EQ(Scenes::CurrentName(), "Main");
    // 5.9 s after the first tap the scene and mode have changed, but the six seconds of loading
    // aren't over, so the menu event is still to come.
    RunSeconds(5.4f);
    EXPECT_EQ(Scenes::CurrentName(), "WaterSort");
    EXPECT_EQ(GameModeController::CurrentMode(), WaterSort);
    EXPECT_TRUE(events.empty());
    RunSeconds(2);
    EXPECT_EQ(popups, std::vector{6.0f});

    // The way home shows its popup first and changes the scene later, so the two are looked at 2 s
    // and 5 s after the call.
    GameModeNavigator::GoHomeFrom(WaterSort);
    RunSeconds(2);
    EXPECT_EQ(Popups::Top()->Name(), "Loading_Deal");
    RunSeconds(3);
    EXPECT_EQ(Scenes::CurrentName(), "Main");
    EXPECT_EQ(events, (Names{"GoToWSMainMenu", "GoToMain"}));
    EXPECT_FALSE(Popups::AnyVisible());
}

// A tap on another game while the first is on its way would change the mode under it, and the first one's menu would
// then hide the second's scene. Home, asked for on the way in, waits for the way in too.
TEST_F(Modes, OneJourneyAtATime) {
    const Ref<Node> hub = Instantiate("app/shell/hub");
    hub->FindDescendant("GoToWaterSort")->Get<Button>()->Click();
    RunFrames(3);
    hub->FindDescendant("GoToTevrinQuass")->Get<Button>()->Click();
    GameModeNavigator::GoHomeFrom(WaterSort);
    // Long enough for the six-second trip to finish. Neither the second tap nor the early call
    // home may leave anything queued: the scene, mode and events are those of the first trip
    // alone.
    RunSeconds(7);
    EXPECT_EQ(Scenes::CurrentName(), "WaterSort");
    EXPECT_EQ(GameModeController::CurrentMode(), WaterSort);
    EXPECT_EQ(events, (Names{"GoToWSMainMenu"}));

    GameModeNavigator::GoHomeFrom(WaterSort);
    // Refused because the trip home has already begun. Once that is over, the same kind of call
    // goes through again.
    GameModeNavigator::GoTo(TevrinQuass);
    RunSeconds(5);
    EXPECT_EQ(Scenes::CurrentName(), "Main");
    EXPECT_EQ(events, (Names{"GoToWSMainMenu", "GoToMain"}));
    GameModeNavigator::GoTo(WaterSort);
    RunSeconds(7);
    EXPECT_EQ(events, (Names{"GoToWSMainMenu", "GoToMain", "GoToWSMainMenu"}));
}

// A quest's go button passes whatever number its quest holds; one that names no game must not hold up the next trip.
TEST_F(Modes, ANumberOfNoGameGoesNowhereAndTheNextTripStillRuns) {
    // The cast produces values that name no game, and they are asked for back to back, so a
    // refusal that left a trip marked as running would show in the WaterSort trip below.
    for (const int number : {-1, 0, 9}) GameModeNavigator::GoTo(static_cast<GameModeEnum>(number));
    RunSeconds(7);
    EXPECT_EQ(Scenes::CurrentName(), "Main");
    EXPECT_TRUE(events.empty());
    GameModeNavigator::GoTo(WaterSort);
    RunSeconds(7);
    EXPECT_EQ(Scenes::CurrentName(), "WaterSort");
    EXPECT_EQ(events, (Names{"GoToWSMainMenu"}));
}

TEST_F(Modes, HomeTakesNoMoreTapsOnTheModesScreensAtOnceAndCoversThemAfterItsPause) {
    // Two screens that differ in category and lifetime: one belongs to the mode being left, the
    // other is kept across scenes and has to stay usable.
    const Ref<Node> screen = Build(R"(
View: {category: WaterSort, name: MainView, startShown: true}
children: [{name: Play, Button: {}}])");
    const Ref<Node> kept = Build(R"(
View: {category: Shell, name: Banner, startShown: true}
children: [{name: Ad, Button: {}}])");
    kept->KeepAcrossScenes();
    RunFrames(2);
    const Ref<Button> play = screen->FindChild("Play")->Get<Button>();
    // Going home from Deal starts nothing, so the button keeps taking taps.
    GameModeNavigator::GoHomeFrom(Deal);
    EXPECT_TRUE(play->IsUsable());

    GameModeNavigator::GoHomeFrom(WaterSort, 0.1f);
    EXPECT_FALSE(play->IsUsable());
    EXPECT_TRUE(kept->FindChild("Ad")->Get<Button>()->IsUsable());
    // With a pause of 0.1 s there is no popup at 0.08 s, and it is up by 0.13 s.
    RunSeconds(0.08f);
    EXPECT_FALSE(Popups::AnyVisible());
    RunSeconds(0.05f);
    EXPECT_EQ(Popups::Top()->Name(), "Loading_Deal");
}

TEST_F(Modes, AChangeDuringALoadIsDroppedAndAMissingSceneLeadsHome) {
    const LogCapture log;
    // No frame runs between the two calls, so the second arrives while the first scene is still
    // loading.
    onChangeGameMode(WaterSort);
    onChangeGameMode(Match);
    RunFrames(3);
    EXPECT_EQ(Scenes::CurrentName(), "WaterSort");

    // A scene that can't be found is logged once and replaced by the main one, so the player isn't
    // left on an empty screen.
    World::Find<SceneController>()->LoadSceneByName("Nowhere");
    RunFrames(3);
    EXPECT_EQ(log.Count("failed to load."), 1);
    EXPECT_EQ(Scenes::CurrentName(), "Main");
}

TEST_F(Modes, ASwitchTurnsTheModesNodesOnUnlessTheBuildLacksIt) {
    const Ref<Node> root = Build(R"(
GameModeController: {gameModeNodes: ["@Deal", "@Screws"]}
children: [{name: Deal, GameModeNode: {mode: Deal}}, {name: Screws, active: false, GameModeNode: {mode: HZ}}])");
    // The fixture disabled Match3, so this switch is ignored and the mode stays Deal; the next one
    // goes through and swaps the two nodes.
    GameModeController::Ins()->SwitchGameMode(Match3);
    EXPECT_EQ(GameModeController::CurrentMode(), Deal);
    GameModeController::Ins()->SwitchGameMode(HZ);
    EXPECT_FALSE(root->Child(0).IsActive());
    EXPECT_TRUE(root->Child(1).IsActive());
}

TEST_F(Modes, AModesCameraIsTheMainOneOnlyWhileItsModeIsAndLightsAtItsIntensity) {
    const Ref<Node> root = Build(R"(
GameModeController: {gameModeCameras: ["@DealCamera", "@ScrewCamera"]}
children:
  - {name: DealCamera, Camera: {}, GameModeCamera: {mode: Deal, camera: "@"}}
  - name: ScrewCamera
    active: false
    Camera: {}
    Light: {intensity: 1}
    GameModeCamera: {mode: HZ, camera: "@", light: "@", lightIntensity: 0.6})");
    const Ref<Node> deal = root->FindChild("DealCamera");
    const Ref<Node> screws = root->FindChild("ScrewCamera");
    // Both the active state and the main flag have to move together. The light is built with
    // intensity 1, so reading 0.6 shows that the mode's own value was applied.
    GameModeController::Ins()->SwitchGameMode(HZ);
    EXPECT_TRUE(screws->IsActiveSelf() && screws->Get<Camera>()->main);
    EXPECT_FLOAT_EQ(screws->Get<Light>()->intensity, 0.6f);
    EXPECT_FALSE(deal->IsActiveSelf() || deal->Get<Camera>()->main);
    GameModeController::Ins()->SwitchGameMode(Deal);
    EXPECT_TRUE(deal->IsActiveSelf() && deal->Get<Camera>()->main);
    EXPECT_FALSE(screws->IsActiveSelf());
}

TEST_F(Modes, AModesMusicFadesInOnEntryAndStopsWhenAnotherModeIsEntered) {
    const Ref<Node> root = Build(R"(
GameModeController: {}
children:
  - {name: Music, GameModeSound: {mode: HZ, bgSound: "@", soundOn: 0, soundOff: -80},
     zelto.SoundyPlayer: {soundyData: Workbench/Theme}})");
    // The volume climbs from soundOff, -80, to soundOn, 0. Strictly between the two at 0.5 s means
    // it fades rather than jumps, and by 1.5 s it has arrived.
    GameModeController::Ins()->SwitchGameMode(HZ);
    RunSeconds(0.5f);
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_GT(zelto::Soundy::GetVolume(zelto::Soundy::MusicParam()), -80);
    EXPECT_LT(zelto::Soundy::GetVolume(zelto::Soundy::MusicParam()), 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(zelto::Soundy::GetVolume(zelto::Soundy::MusicParam()), 0);

    // Entering the mode already in play must not start its music a second time.
    GameModeController::Ins()->SwitchGameMode(HZ);
    EXPECT_EQ(Audio::Playing().size(), 1u);
    GameModeController::Ins()->SwitchGameMode(WaterSort);
    RunFrames();
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(Modes, EveryLoadingPopupEndsAndCallsBack) {
    int calls = 0;
    const Callback<> count{App, [&] { ++calls; }};
    // Both requests call back before any time has passed: the first finds no popup to show for HZ,
    // and the second asks for zero seconds and gets no popup.
    FadeLoadingController::Show(HZ, 5, count);
    EXPECT_FALSE(LoadingPopup::Show(0, count));
    EXPECT_EQ(calls, 2);

    // The second request comes while the first popup is up, yet both callbacks must run, which
    // takes the count from 2 to 4.
    LoadingPopup::Show(1, count);
    LoadingPopup::Show(2, count);
    EXPECT_TRUE(LoadingBuyPopup::Show());
    EXPECT_FALSE(LoadingBuyPopup::Show());
    LoadingBuyPopup::Dismiss();
    RunSeconds(3);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(Popups::AnyVisible());
}

TEST_F(Modes, FireworksRunUntilStoppedAndClearUp) {
    const Ref<Node> sky = World::FindNode("Sky");
    FadeLoadingController::PlayFireworkEffect();
    RunSeconds(4.3f);
    EXPECT_GT(sky->ChildCount(), 0);
    // Stopping leaves two seconds for what is already in the sky to go; after that no node may
    // remain under it.
    FadeLoadingController::StopFireworkEffect();
    RunSeconds(2);
    EXPECT_EQ(sky->ChildCount(), 0);
}

TEST(PopupTemplates, AnOnDemandPopupOpensOnceItHasLoaded) {
    AddContent("test/Lazy.popup.yaml", "Popup: {onDemand: true}");
    PopupTemplateResolver::Install();
    // The first request comes back empty instead of waiting for the load, so a caller has to ask
    // again once some frames have run.
    EXPECT_FALSE(Popups::Create("Lazy"));
    RunFrames(2);
    EXPECT_TRUE(Popups::Create("Lazy"));
}

} // namespace
