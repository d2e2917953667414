#include "games/colourchain/play/ChallengeHooks.h"

#include "games/colourchain/play/GameController.h"

namespace ZMR {

namespace {

ChallengeHooks defaultHooks;
ChallengeHooks* installedHooks = nullptr;

} // namespace

ChallengeHooks& Hooks() {
    return installedHooks ? *installedHooks : defaultHooks;
}

void SetChallengeHooks(ChallengeHooks* hooks) {
    installedHooks = hooks;
}

void BoosterAbility::HidePreview(GameController& game) {
    game.Chess().HideAreaPreview();
}

} // namespace ZMR
