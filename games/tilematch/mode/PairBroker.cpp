#include "games/tilematch/mode/PairBroker.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/views/GameEventBus.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/screens/PairInGameView.h"

namespace Ziriz2 {

REGISTER_CLASS(GameBroker);

void GameBroker::Describe(Fields& f) {
    Component::Describe(f);
}

void GameBroker::OnCreate() {
    if (instance && instance.Get() != this) instance->DestroyComponent();
    instance = Get<GameBroker>();
    // The shell's way home empties the floor first.
    GameEventBus::On("ClearPlaySpace").Add(this, [] {
        if (!instance) return;
        if (const Ref<GameManager> manager = instance->GetGameManager()) manager->LeaveLevel();
    });
}

void GameBroker::OnDestroy() {
    GameEventBus::On("ClearPlaySpace").Remove(this);
    if (instance.Get() == this) instance = nullptr;
}

Ref<GameManager> GameBroker::GetGameManager() {
    if (!gameManager) gameManager = World::Find<GameManager>(Search::IncludeInactive);
    return gameManager;
}

Ref<InGameView> GameBroker::GetInGameView() {
    if (!inGameView) inGameView = World::Find<InGameView>(Search::IncludeInactive);
    return inGameView;
}

void GameBroker::Unsubscribe(const std::string& scope, const Owner& owner) {
    if (instance) instance->provider.Unsubscribe(scope, owner);
}

void GameBroker::Notify(const std::string& scope) {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager()) instance->provider.Notify(*manager, {scope});
}

void GameBroker::EnterLevel(bool isRestart, bool showLoading) {
    if (!isPendingEnterLevel.Request()) return;
    const auto start = [isRestart] {
        isPendingEnterLevel.Started();
        if (!instance) return;
        if (const Ref<GameManager> manager = instance->GetGameManager()) manager->EnterLevel(isRestart);
    };
    if (!showLoading) return start();
    // The flag is cleared even when the scene has gone meanwhile.
    FadeLoadingController::Show(GameModeEnum::Match, 5, Callback<>(App, start));
}

void GameBroker::PauseGame() {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager()) manager->Pause();
}

void GameBroker::ResumeGame() {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager()) manager->Resume();
}

void GameBroker::ClearPlaySpace() {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager()) manager->ClearPlaySpace();
}

} // namespace Ziriz2
