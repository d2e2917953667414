// Loads the scene of the mode that is being entered. A request that comes during a load is dropped.
#pragma once

#include <string>

#include "app/shell/modes/GameModeEnum.h"
#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "framework/core/singletons/SingletonMono.h"

class SceneController : public zelto::SingletonMono<SceneController> {
public:
    static constexpr const char* FallbackScene = "Main";

    // A scene that can't be loaded leads back to the fallback.
    void LoadSceneByName(const std::string& sceneName);
    void LoadSceneByIndex(int sceneIndex);
    // False when it can't be loaded.
    static Task<bool> LoadBuiltInSceneAsync(std::string sceneName);
    // Works out the mode's scene ahead of the change to it, on a frame that has little else to do.
    static void Prepare(GameModeEnum mode);

    Event<> onSceneLoaded;

private:
    void OnCreate() override;
    void OnChangeGameMode(GameModeEnum mode);
    Task<> LoadOrFallBack(std::string sceneName);
    Task<> Load(int sceneIndex);
    void Track(const Task<>& load);

    bool isLoadingScene = false;
};
