/*
 * Answers the game's phase changes and offers with short routines that wait and then act through
 * GameManager. One handle holds the running routine, and events that arrive while it runs, or
 * while auto play is off, are dropped and not queued. The picking routines therefore ask the game
 * once more after their delay, since what was allowed when they started may have passed.
 */
#include "games/deal/boosters/AutoPlayManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/phases/BankOfferPhase.h"

REGISTER_CLASS(AutoPlayManager);

void AutoPlayManager::ToggleAutoPlay(bool enabled) {
    autoPlayEnabled = enabled;
    // Switching off clears the flag, so a first case can be picked again after auto play is
    // switched back on.
    if (!enabled) hasPickedFirstCase = false;
}

void AutoPlayManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("delayBetweenActions", delayBetweenActions);
    f.Action("ToggleAutoPlay", &AutoPlayManager::ToggleAutoPlay);
}

void AutoPlayManager::OnCreate() {
    // A second instance destroys its own node and returns before subscribing, so the game's events
    // reach one auto player.
    if (instance) return GetNode().Destroy();
    instance = this;
    Get<GameManager>()->onChangePhase.Add(this, &AutoPlayManager::OnPhaseChanged);
    Get<GameManager>()->onAskForVKRL.Add(this, &AutoPlayManager::HandleDealDecision);
}

void AutoPlayManager::OnPhaseChanged() {
    if (!IsIdle()) return;
    const GameManager& game = *Get<GameManager>();
    Log::Info("AutoPlayManager: Phase changed to {}", EnumName(game.currentPhase));
    if (game.CanOpenCase()) {
        pending = StartRoutine(this, AutoPickCase());
    } else if (game.CanPickOwnCase() && !hasPickedFirstCase) {
        pending = StartRoutine(this, AutoPickFirstCase());
    }
}

void AutoPlayManager::HandleDealDecision() {
    if (!IsIdle()) return;
    Log::Info("AutoPlayManager: Handling deal decision");
    pending = StartRoutine(this, AutoAnswer());
}

Routine AutoPlayManager::AutoPickFirstCase() {
    co_await Seconds(delayBetweenActions);
    GameManager& game = *Get<GameManager>();
    // The player may have been quicker.
    if (!game.CanPickOwnCase()) co_return;
    const Ref<CaseInGame> picked = ListExt::Random(game.ClosedCases());
    game.SelectFirstCase(picked);
    hasPickedFirstCase = true;
    Log::Info("Auto-picking first case: {} with money {}", picked->caseIndex, picked->money);
}

Routine AutoPlayManager::AutoPickCase() {
    co_await Seconds(delayBetweenActions);
    GameManager& game = *Get<GameManager>();
    if (!game.CanOpenCase()) co_return;
    // Drawn after the wait, so the choice is made from the cases that are closed now and not from
    // those of a second ago.
    const Ref<CaseInGame> picked = ListExt::Random(game.ClosedCases());
    game.SelectCase(picked);
    Log::Info("Auto-picking case: {} with money {}", picked->caseIndex, picked->money);
}

Routine AutoPlayManager::AutoAnswer() {
    // The screen must have put its question before it hears the answer.
    co_await NextFrame();
    Get<GameManager>()->BankOffer()->AutoDeal(false);
}
