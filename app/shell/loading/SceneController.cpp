/*
 * Turns a mode change into a scene load, one at a time. The two public loaders refuse while
 * isLoadingScene is set or when the scene is already current. Track holds that flag until the
 * whole task ends, including a fallback load.
 */
#include "app/shell/loading/SceneController.h"

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr std::array SceneOfMode{"Main", "TevrinQuass", "OrdoVantle", "Match3", "Match", "ZantoMellRik", "WaterSort"};

} // namespace

REGISTER_CLASS(SceneController);

void SceneController::OnCreate() {
    tevrinquass::GameEvents::onChangeGameMode.Add(this, &SceneController::OnChangeGameMode);
}

void SceneController::OnChangeGameMode(GameModeEnum mode) {
    // A mode without a row gives null, and the current scene stays.
    if (const auto* sceneName = RowOfMode(SceneOfMode, mode)) LoadSceneByName(*sceneName);
}

void SceneController::Prepare(GameModeEnum mode) {
    if (const auto* sceneName = RowOfMode(SceneOfMode, mode)) Scenes::Prepare(*sceneName);
}

void SceneController::LoadSceneByName(const std::string& sceneName) {
    if (!isLoadingScene && Scenes::CurrentName() != sceneName) Track(LoadOrFallBack(sceneName));
}

void SceneController::LoadSceneByIndex(int sceneIndex) {
    if (!isLoadingScene && Scenes::CurrentIndex() != sceneIndex) Track(Load(sceneIndex));
}

// Turns a failure into false, so that the caller can await the fallback, which C++ doesn't allow
// inside a catch block.
Task<bool> SceneController::LoadBuiltInSceneAsync(std::string sceneName) {
    try {
        co_await Scenes::Load(sceneName);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

// Raises onSceneLoaded only when the requested scene loads. If the fallback is already current, it
// simply stays.
Task<> SceneController::LoadOrFallBack(std::string sceneName) {
    if (co_await LoadBuiltInSceneAsync(sceneName)) co_return onSceneLoaded();
    Log::Error("[SceneController] '{}' failed to load.", sceneName);
    if (Scenes::CurrentName() != FallbackScene) co_await LoadBuiltInSceneAsync(FallbackScene);
}

// Has no fallback: a failure leaves through the task and comes out in Track.
Task<> SceneController::Load(int sceneIndex) {
    co_await Scenes::Load(sceneIndex);
    onSceneLoaded();
}

void SceneController::Track(const Task<>& load) {
    isLoadingScene = true;
    load.WhenDone(this, [this](const Task<>& ended) {
        // Cleared before the result is read, so that a failed load doesn't block later requests.
        isLoadingScene = false;
        ended.Result(); // A failure is logged from here.
    });
}
