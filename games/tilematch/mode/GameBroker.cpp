#include "games/tilematch/mode/GameBroker.h"

#include "app/shell/loading/FadeLoadingController.h"
#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/views/GameEventBus.h"
#include "framework/ui/tabs/UITab.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(GameBroker);

void GameBroker::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pages", pages);
}

void GameBroker::OnCreate() {
    if (instance && instance.Get() != this) instance->DestroyComponent();
    instance = Get<GameBroker>();
    // The shell's way home empties the pile and the tray first.
    GameEventBus::On("ClearPlaySpace").Add(this, [] { ClearPlaySpace(); });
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

void GameBroker::Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes) {
    if (!instance) return;
    instance->provider.Subscribe(observer, scopes);
    if (const Ref<GameManager> manager = instance->GetGameManager()) observer->OnNotify(*manager, scopes);
}

void GameBroker::Unsubscribe(const std::string& scope, const Owner& owner) {
    if (instance) instance->provider.Unsubscribe(scope, owner);
}

void GameBroker::Unsubscribe(const zelto::IObserver* observer) {
    if (instance) instance->provider.Unsubscribe(observer);
}

void GameBroker::Notify(const zelto::Scopes& scopes) {
    if (!instance) return;
    const Ref<GameManager> manager = instance->GetGameManager();
    if (manager) instance->provider.Notify(*manager, scopes);
}

void GameBroker::EnterLevel(bool isRestart, bool skipLoading) {
    if (!isPendingEnterLevel.Request()) return;
    const auto start = [isRestart] {
        isPendingEnterLevel.Started();
        if (!instance) return;
        if (const Ref<GameManager> manager = instance->GetGameManager()) manager->EnterLevel(isRestart);
    };
    if (skipLoading) return start();
    // The flag is cleared even when the scene has gone meanwhile.
    FadeLoadingController::Show(GameModeEnum::Match3, 5, Callback<>(App, start));
}

void GameBroker::PauseGame() {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager()) manager->Pause();
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) tutorial->CloseStep();
}

void GameBroker::ResumeGame() {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager()) manager->Resume();
}

void GameBroker::ClearPlaySpace() {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager()) manager->ClearPlaySpace();
}

void GameBroker::ResetItemsRotate(Callback<> onComplete) {
    if (!instance) return;
    const Ref<GameManager> manager = instance->GetGameManager();
    if (!manager) return;
    for (const Ref<ItemController>& item : manager->items) item->ResetRotate();
    const Match3GameConfig* config = Match3GameConfig::Ins();
    const float wait = config ? config->itemRotateDuration + config->itemRotateChainDuration : 0;
    Tween::Delay(manager, wait, [onComplete] { onComplete(); }).Scaled();
}

void GameBroker::FocusPage(const std::string& name) {
    if (instance && instance->pages) instance->pages->FocusTab(name);
}

void GameBroker::SetPageDragEnable(bool enable) {
    if (instance && instance->pages) instance->pages->SetPageDragEnable(enable);
}

} // namespace Match3
