/*
 * Moves the mode between menu and gameplay by raising events that its UI, render and menu parts
 * answer. Enabling the manager starts the StartGame routine, which loads the game and then the
 * menu. A change goes in two halves: LoadMenu or LoadGameplay sets the state and has HZManagerUI
 * send a view event, then OnMenuShowFinished or OnGameplayShowFinished carries on with the
 * content. HZManagerRender sits on the same node and adds the camera size, the music and the
 * haptics.
 */
#include "games/screwpuzzle/shell/HZManager.h"

#include "app/features/streak/StreakGameSession.h"
#include "engine/content/Resources.h"
#include "engine/core/async/Waits.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"
#include "games/screwpuzzle/ads/AdsController.h"
#include "games/screwpuzzle/audio/MC.h"
#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

REGISTER_CLASS(HZManager);
REGISTER_CLASS(HZManagerUI);
REGISTER_CLASS(HZManagerRender);

void HZManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("gameplayManager", gameplayManager);
    f.Required("inputManager", inputManager);
}

void HZManager::OnCreate() {
    instance = this;
    OnLoadGameplayFromMenuEvent.Add(this, [](int id) { MC::OnLoadGameplayFromMenu(id); });
}

void HZManagerRender::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uiCamera", uiCamera);
    f.Optional("particleManager", particleManager);
    f.Optional("startGameSfx", startGameSfx);
    f.Optional("hapticSource", hapticSource);
}

// Hooks this component into the manager on its node; with no manager there it does nothing. The
// handlers capture this component, so OnDestroy has to undo each of them.
void HZManagerRender::OnCreate() {
    const Ref<HZManager> manager = GetNode().Get<HZManager>();
    if (!manager) return;
    manager->GetParticleSystemFunc = [this] { return particleManager; };
    manager->GetUICameraFunc = [this] { return uiCamera; };
    manager->OnGameLoadedEvent.Add(this, [this] {
        SoundManager::PlaySound(startGameSfx);
        FitToFirstStage();
    });
    manager->LoadMenuRenderEvent.Add(this, [] { SoundManager::PlayMenuMusic(); });
    manager->HideMenuRenderEvent.Add(this, [] { SoundManager::StopMenuMusic(); });
    manager->LoadGameplayRenderEvent.Add(this, [] { SoundManager::PlayGameplayMusic(); });
    manager->HideGameplayRenderEvent.Add(this, [] { SoundManager::StopGameplayMusic(); });
    manager->PlayHapticEvent.Add(this, [this](platform::HapticType type) {
        // The source is optional in the scene: when none is set, one is added at the first haptic
        // and kept for the next.
        if (!hapticSource) hapticSource = GetNode().Add<zelto::HapticSource>();
        hapticSource->type = type;
        hapticSource->interval = 0;
        hapticSource->Play();
    });
    manager->OnExitGameEvent.Add(this, [this] {
        SoundManager::OnExitGame();
        if (uiCamera) uiCamera->orthographicSize = originUICameraSize;
    });
}

// Takes the size before FitToFirstStage changes it, for the exit handler to put back.
void HZManagerRender::OnEnable() {
    if (uiCamera) originUICameraSize = uiCamera->orthographicSize;
}

// The first stage is the first thing read of the level list, before the menu is loaded.
void HZManagerRender::FitToFirstStage() {
    const ChildLevelConfig* first = HZConfig::Ins()->GetFirstStageConfig();
    if (uiCamera && first) uiCamera->orthographicSize = first->cameraSize;
}

void HZManagerRender::OnDestroy() {
    const Ref<HZManager> manager = GetNode().Get<HZManager>();
    if (!manager) return;
    // These events share one type and can go through a loop; PlayHapticEvent carries a haptic type
    // and is removed apart. The two getters are emptied because they too capture this component.
    for (Event<>* event :
         {&manager->OnGameLoadedEvent, &manager->LoadMenuRenderEvent, &manager->HideMenuRenderEvent,
          &manager->LoadGameplayRenderEvent, &manager->HideGameplayRenderEvent, &manager->OnExitGameEvent})
        event->Remove(this);
    manager->PlayHapticEvent.Remove(this);
    manager->GetParticleSystemFunc = {};
    manager->GetUICameraFunc = {};
}

void HZManager::OnDestroy() {
    // Another manager may have taken the place since; only the one still registered clears it.
    if (instance.Get() == this) instance = nullptr;
}

void HZManager::OnEnable() {
    StartRoutine(this, StartGame());
}

// The load-complete sound call comes about 0.1 seconds after the splash one, and LoadGame no
// sooner than 0.4 after that, so about half a second in at the earliest.
Routine HZManager::StartGame() {
    Feature::Streak::StreakGameSession::gameMode = Constant::GAME_NAME;
    AdsController::Start();
    LoadMenuContext context;
    context.isShowLoading = true;
    SoundManager::OnSplashViewShow();
    co_await Seconds(0.1f);
    SoundManager::OnGameLoadComplete();
    co_await Seconds(0.4f);
    // The scene has been unpacking the level list off the frame since it was entered, and the camera's fit and the
    // menu read it next: a frame at a time until that is done, so that no frame waits for the thread, however fast
    // the frames come.
    while (Resources::IsUnpacking(Constant::LevelListPath)) co_await NextFrame();
    LoadGame();
    GoToMenu(context);
}

void HZManager::GoToMenu() {
    LoadMenuContext context;
    context.isShowLoading = true;
    GoToMenu(std::move(context));
}

void HZManager::GoToMenu(LoadMenuContext context) {
    // Only a level being set up or played has something to stop. The menu load itself waits a
    // tick, and the context is moved into the closure to last until then.
    if (state == GameState::INITIALIZING || state == GameState::PLAYING) gameplayManager->StopGame();
    Tool::Ins()->CooldownByTick(1, [this, context = std::move(context)] { LoadMenu(context); });
}

// The context is stored because the view event is answered later, in OnMenuShowFinished. Replacing
// it whole also drops the steps added for the load before.
void HZManager::LoadMenu(LoadMenuContext context) {
    state = GameState::MENU;
    loadMenuContext = std::move(context);
    HideGameplayRenderEvent();
    LoadMenuManagerUIEvent();
}

void HZManager::OnMenuShowFinished() {
    // These steps join the context before the menu receives it, so they run ahead of the menu's
    // own closing step. The gameplay node is switched off only if the state is still MENU, since
    // LoadGameplay may have switched it on for a new run meanwhile.
    loadMenuContext.loadingContext.showLoadingContext.onFinished.emplace_back(this, [this] {
        if (state == GameState::MENU) gameplayManager->GetNode().SetActive(false);
    });
    loadMenuContext.loadingContext.hideLoadingContext.onFinished.emplace_back(this, [this] {
        // With a run saved, say mode 2, the first menu load goes straight on to gameplay, so the
        // menu's music is not started; with -1 it is.
        if (HZSaveData::Ins()->PlayingModeId() < 0) LoadMenuRenderEvent();
    });
    LoadMenuUIEvent(loadMenuContext);
}

// Remembers the mode for OnGameplayShowFinished, which does the actual load, and switches on the
// node that the menu had switched off.
void HZManager::LoadGameplay(int id) {
    playModeId = id;
    state = GameState::INITIALIZING;
    HideMenuRenderEvent();
    LoadGameplayManagerUIEvent();
    gameplayManager->GetNode().SetActive(true);
    // A resumed run already has its id saved, so this event marks only runs begun afresh.
    if (HZSaveData::Ins()->PlayingModeId() < 0) OnLoadGameplayFromMenuEvent(id);
}

void HZManager::OnGameplayShowFinished() {
    // The gameplay music hangs on the callback handed to LoadGame, not on the view having shown.
    gameplayManager->LoadGame(playModeId, {this, [this] { LoadGameplayRenderEvent(); }});
}

void HZManagerUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("menuEventName", menuEventName);
    f.Optional("ingameEventName", ingameEventName);
}

// Subscribed from enable to disable: while this component is off, the manager's changes of state
// send no view event from here.
void HZManagerUI::OnEnable() {
    const Ref<HZManager> manager = GetNode().Get<HZManager>();
    if (!manager) return;
    manager->LoadMenuManagerUIEvent.Add(this, [this] { GameEventBus::Send(menuEventName); });
    manager->LoadGameplayManagerUIEvent.Add(this, [this] { GameEventBus::Send(ingameEventName); });
}

void HZManagerUI::OnDisable() {
    const Ref<HZManager> manager = GetNode().Get<HZManager>();
    if (!manager) return;
    manager->LoadMenuManagerUIEvent.Remove(this);
    manager->LoadGameplayManagerUIEvent.Remove(this);
}

} // namespace HZ
