/*
 * Puts a CheckAds on a new node that survives scene changes, then completes without waiting.
 */
#include "app/shell/boot/LoadGameController.h"

#include "app/shell/ads/policy/CheckAds.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(LoadGameController);

void LoadGameController::OnStep() {
    const Ref<Node> gameChecking = Node::Create("GameChecking");
    gameChecking->KeepAcrossScenes();
    gameChecking->Add<CheckAds>();
    Complete();
}
