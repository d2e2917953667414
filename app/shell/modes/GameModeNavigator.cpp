#include "app/shell/modes/GameModeNavigator.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/loading/SceneController.h"
#include "app/shell/modes/GameEvents.h"
#include "engine/core/async/Task.h"
#include "engine/core/async/Waits.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"

// Every wait here is App's, as the scene that started it is unloaded half-way.
namespace {

using tevrinquass::GameEvents::onChangeGameMode;

constexpr const char* HomeEvent = "GoToMain";

// One journey at a time, from its first step to its last. A second asked for on the way, as a quick tap on another of
// the hub's games does, would change the mode under the first, whose last step would then send its menu's event into
// the second's scene, which hides all that scene shows.
bool onTheWay = false;

void Arrive() {
    onTheWay = false;
}

// The popup covers the change of scene, and the menu is sent for as it ends. The scene is worked out half-way to the
// change, on a frame of its own, so that neither the popup's first frame nor the change's has that to do too.
void TravelBehindPopup(GameModeEnum mode, float popupSeconds, float changeAfter, const char* menuEvent) {
    FadeLoadingController::Show(mode, popupSeconds);
    Tween::Sequence(App)
        .ThenWait(changeAfter / 2)
        .ThenCall(App, [mode] { SceneController::Prepare(mode); })
        .ThenWait(changeAfter / 2)
        .ThenCall(App, [mode] { onChangeGameMode(mode); })
        .ThenWait(popupSeconds - changeAfter)
        .ThenCall(App, [menuEvent] {
            Arrive();
            GameEventBus::Send(menuEvent);
        });
}

// Its popup keeps its own time.
void GoToTevrinQuass() {
    FadeLoadingController::Show(GameModeEnum::TevrinQuass, 0);
    Tween::Delay(App, 0.25f, [] { SceneController::Prepare(GameModeEnum::TevrinQuass); });
    Tween::Delay(App, 0.5f, [] {
        Arrive();
        onChangeGameMode(GameModeEnum::TevrinQuass);
        GameEventBus::Send("GoToTQMainMenu");
    });
}

// No popup covers this way in: the hub goes on the tap's frame, and the scene is worked out on the next, which also
// asks for the change to it, so that the frame that builds it has only that to do.
Task<> GoToHZ() {
    if (View::Visible().empty() || View::Visible().front()->Id() != "General/MainMenu") {
        Arrive();
        co_return;
    }
    GameEventBus::Send("GoToEmpty");
    co_await NextFrame();
    Arrive();
    SceneController::Prepare(GameModeEnum::HZ);
    onChangeGameMode(GameModeEnum::HZ);
}

void LeaveThenCover(float popupSeconds) {
    onChangeGameMode(GameModeEnum::Deal);
    Tween::Delay(App, 0.1f, [popupSeconds] {
        FadeLoadingController::Show(GameModeEnum::Deal, popupSeconds);
        Tween::Delay(App, 1, [] {
            Arrive();
            GameEventBus::Send(HomeEvent);
        });
    });
}

// The views of the mode's scene stay on show until the cover is up or the scene has gone, but take no more taps: what
// one opened there would outlive the mode over the deal's menu.
void TakeNoMoreTaps() {
    for (const Ref<View>& view : View::Visible()) {
        if (!view->GetNode().IsKeptAcrossScenes()) view->GetNode().GetOrAdd<CanvasGroup>()->interactable = false;
    }
}

void GoHome(GameModeEnum mode) {
    switch (mode) {
        case GameModeEnum::Deal:
            return;
        case GameModeEnum::TevrinQuass:
        case GameModeEnum::ZMR:
            return LeaveThenCover(3);
        case GameModeEnum::HZ:
            return LeaveThenCover(4);
        case GameModeEnum::Match3:
        case GameModeEnum::Match:
        case GameModeEnum::WaterSort:
            return TravelBehindPopup(GameModeEnum::Deal, 4, 1, HomeEvent);
    }
}

} // namespace

void GameModeNavigator::GoTo(GameModeEnum mode) {
    // A number that names no mini-game, as a quest without its game leaves, goes nowhere and holds up no later trip.
    if (mode <= GameModeEnum::Deal || mode > GameModeEnum::WaterSort || std::exchange(onTheWay, true)) return;
    switch (mode) {
        case GameModeEnum::Deal:
            return;
        case GameModeEnum::TevrinQuass:
            return GoToTevrinQuass();
        case GameModeEnum::HZ:
            GoToHZ();
            return;
        case GameModeEnum::Match3:
            return TravelBehindPopup(mode, 6, 0.6f, "GoToMatch3MainMenu");
        case GameModeEnum::Match:
            return TravelBehindPopup(mode, 6, 0.6f, "GoToMatchMainMenu");
        case GameModeEnum::ZMR:
            return TravelBehindPopup(mode, 5, 0.5f, "GoToZMRMainMenu");
        case GameModeEnum::WaterSort:
            return TravelBehindPopup(mode, 6, 0.6f, "GoToWSMainMenu");
    }
}

void GameModeNavigator::GoHomeFrom(GameModeEnum mode, float after) {
    if (mode == GameModeEnum::Deal || std::exchange(onTheWay, true)) return;
    // The popups outlive the mode's scene, and one of the mode's left up, under the settings' home or opened in the
    // moment before it, would stand over the deal's menu, its buttons leading into a mode that is gone.
    Popups::HideAll();
    TakeNoMoreTaps();
    if (after <= 0) return GoHome(mode);
    Tween::Delay(App, after, [mode] { GoHome(mode); }).Unscaled();
}
