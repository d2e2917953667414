// Lets a test play the deal game from its menu, in the scene that is loaded.
#pragma once

#include "games/deal/GameManager.h"
#include "games/deal/InstallDeal.h"
#include "games/deal/screens/MainView.h"
#include "tests/support/Harness.h"

// Starts a game at the table from the menu and picks the last case as the player's own.
inline Ref<GameManager> BeginGame(DealMode mode) {
    InstallDeal();
    const Ref<GameManager> game = GameManager::Ins();
    MainView::Show();
    RunSeconds(3);
    MainView::Ins()->PlayMode(mode);
    RunUntil([&] { return game->CanPickOwnCase(); }, 120);
    game->PickOwnCase(game->CurrentCaseList().back());
    return game;
}
