/*
 * Completes the triple mode's hub on top of the shared broker: it makes the template's code for
 * this mode, reads the page tabs from scene data, closes the tutorial step on a pause, and
 * flattens the pile's objects, calling back after a computed wait.
 */
#include "games/tilematch/mode/GameBroker.h"

#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/ModeBrokerImpl.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/tutorial/TutorialController.h"

// The template's bodies are in ModeBrokerImpl.h; this instantiation lets sources that include only
// ModeBroker.h link.
template class tilematch::ModeBroker<Match3::GameBroker, Match3::GameManager, Match3::InGameView>;

namespace Match3 {

REGISTER_CLASS(GameBroker);

void GameBroker::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pages", pages);
}

void GameBroker::PauseGame() {
    if (!instance) return;
    ModeBroker::PauseGame();
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) tutorial->CloseStep();
}

void GameBroker::ResetItemsRotate(Callback<> onComplete) {
    if (!instance) return;
    const Ref<GameManager> manager = instance->GetGameManager();
    if (!manager) return;
    for (const Ref<ItemController>& item : manager->items) item->ResetRotate();
    const Match3GameConfig* config = Match3GameConfig::Ins();
    // Rotation plus chain time; without a config the wait is zero.
    const float wait = config ? config->itemRotateDuration + config->itemRotateChainDuration : 0;
    Tween::Delay(manager, wait, [onComplete] { onComplete(); }).Scaled();
}

} // namespace Match3
