/*
 * Keeps a pointer to the installed hooks and hands out the built-in default object for as long as
 * it is null.
 */
#include "games/colourchain/play/ChallengeHooks.h"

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

void BoosterAbility::HidePreview(GameController&) {}

} // namespace ZMR
