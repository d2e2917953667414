/*
 * Instantiates the shared hub template for the pair mode and passes the win presentation and the
 * way home on to its game manager. Both do nothing while there is no manager.
 */
#include "games/tilematch/mode/PairBroker.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/mode/ModeBrokerImpl.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/screens/PairInGameView.h"

// The template's bodies come from ModeBrokerImpl.h, so they are emitted here, where the manager
// and the view are complete types.
template class tilematch::ModeBroker<Ziriz2::GameBroker, Ziriz2::GameManager, Ziriz2::InGameView>;

namespace Ziriz2 {

REGISTER_CLASS(GameBroker);

void GameBroker::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pages", pages);
}

void GameBroker::ShowCompleteLevel(bool bLevel, bool bStar, bool inHome, bool skipLevel) {
    if (!instance) return;
    if (const Ref<GameManager> manager = instance->GetGameManager())
        manager->ShowCompleteLevel(bLevel, bStar, inHome, skipLevel);
}

void GameBroker::WayHome() {
    if (const Ref<GameManager> manager = GetGameManager()) manager->LeaveLevel();
}

} // namespace Ziriz2
