/*
 * Passes scoped notices on to the subscribed observers with the shell as argument, and drops them
 * while no shell can be found.
 */
#include "games/screwpuzzle/shell/HZBroker.h"

#include "engine/scene/SceneFields.h"

namespace HZ {

REGISTER_CLASS(HZBroker);

void HZBroker::Notify(const zelto::Scopes& scopes) {
    if (const Ref<HZManager> manager = GameManager()) ObserverProvider.Notify(*manager, scopes);
}

Ref<HZManager> HZBroker::GameManager() {
    if (!gameManager) gameManager = HZManager::Ins();
    return gameManager;
}

} // namespace HZ
