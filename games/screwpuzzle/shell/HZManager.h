// The root of the screw puzzle's scene: the mode's start-up, the game state that every part of the mode reads, and
// the way between the menu and the gameplay. It draws and plays nothing itself: it raises events, and HZManagerUI
// turns the view ones into the UI's game events.
#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "framework/core/feedback/HapticSource.h"
#include "framework/core/observers/IObserver.h"
#include "games/screwpuzzle/rules/Types.h"

inline namespace engine {
class Camera;
}

namespace HZ {

struct AnimLoadingContext {
    std::vector<Callback<>> onStarted;
    std::vector<Callback<>> onFinished;
};

struct LoadingContext {
    AnimLoadingContext showLoadingContext;
    AnimLoadingContext hideLoadingContext;
};

struct LoadMenuContext {
    bool isShowLoading = false;
    int lastPlayModeId = 0;
    LoadingContext loadingContext;
};

class HZGameplay;
class HZParticleManager;
class InputManager;

// Observable: the mode's notice board hands it to every listener.
class HZManager : public Component, public zelto::IObservable {
public:
    // Empty while the mode's scene is not loaded.
    static Ref<HZManager> Ins() { return instance; }
    void Describe(Fields& f) override;

    GameState State() const { return state; }
    void SetState(GameState value) { state = value; }
    const Ref<HZGameplay>& GameplayManager() const { return gameplayManager; }
    const Ref<InputManager>& GetInputManager() const { return inputManager; }
    int PlayModeId() const { return playModeId; }

    void LoadGame() { OnGameLoadedEvent(); }
    // Behind the loading popup.
    void GoToMenu();
    // Stops a running stage, then loads the menu a frame later.
    void GoToMenu(LoadMenuContext context);
    void LoadMenu(LoadMenuContext context);
    // The menu is on screen.
    void OnMenuShowFinished();
    void GoToGameplay(int id) { LoadGameplay(id); }
    void LoadGameplay(int id);
    // The in-game view is on screen: the play loads.
    void OnGameplayShowFinished();
    void ExitGame() { OnExitGameEvent(); }
    // The board's and the boosters' feedback.
    void PlayHaptic(platform::HapticType type) { PlayHapticEvent(type); }
    // Empty until the render side has installed its providers.
    Ref<HZParticleManager> GetParticleSystem() const {
        return GetParticleSystemFunc ? GetParticleSystemFunc() : Ref<HZParticleManager>();
    }
    Ref<Camera> GetUICamera() const { return GetUICameraFunc ? GetUICameraFunc() : Ref<Camera>(); }

    Event<> OnGameLoadedEvent;
    Event<> LoadMenuRenderEvent;
    Event<> HideMenuRenderEvent;
    Event<LoadMenuContext> LoadMenuUIEvent;
    Event<> LoadMenuManagerUIEvent;
    Event<> LoadGameplayRenderEvent;
    Event<> HideGameplayRenderEvent;
    Event<> LoadGameplayManagerUIEvent;
    Event<int> OnLoadGameplayFromMenuEvent;
    Event<> OnExitGameEvent;
    Event<platform::HapticType> PlayHapticEvent;
    std::function<Ref<HZParticleManager>()> GetParticleSystemFunc;
    std::function<Ref<Camera>()> GetUICameraFunc;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine StartGame();

    static inline Ref<HZManager> instance;

    Ref<HZGameplay> gameplayManager;
    Ref<InputManager> inputManager;
    GameState state = GameState::MENU;
    LoadMenuContext loadMenuContext;
    int playModeId = 0;
};

// Turns the shell's events into sound and haptics, fits the UI camera to the first stage as the game loads, and hands
// it back as it was when the mode is left.
class HZManagerRender : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FitToFirstStage();

    Ref<Camera> uiCamera;
    Ref<HZParticleManager> particleManager;
    Ref<zelto::HapticSource> hapticSource;
    std::string startGameSfx = "hz-start";
    float originUICameraSize = 0;
};

// Sends the UI's game events that bring the menu view or the in-game view on screen.
class HZManagerUI : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string menuEventName = "GoToHZMainMenu";
    std::string ingameEventName = "GoToHZInGame";
};

} // namespace HZ
