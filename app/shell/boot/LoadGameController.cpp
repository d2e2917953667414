#include "app/shell/boot/LoadGameController.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(LoadGameController);

void LoadGameController::OnStep() {
    const Ref<Node> gameChecking = Node::Create("GameChecking");
    gameChecking->KeepAcrossScenes();
    Complete();
}
