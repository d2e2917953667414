/*
 * Connects the shell's hooks to the deal game. The hooks for the menu, the sounds and the running
 * game look up their target at each call, so they can be installed before it exists. Without a
 * target they do nothing, and phaseName answers with an empty string.
 */
#include "games/deal/InstallDeal.h"

#include "app/shell/DealHooks.h"
#include "engine/core/Enum.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/offers/ShopIAPHandle.h"
#include "games/deal/screens/MainView.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

void PlayMode16_1000() {
    if (const Ref<MainView> menu = MainView::Ins()) menu->PlayMode(DealMode::p1000);
}

void StopBgm() {
    if (const Ref<SoundPlayerManager> sounds = SoundPlayerManager::Ins()) sounds->StopBgm();
}

void StopAndPlaySfx(const std::string& name) {
    if (const Ref<SoundPlayerManager> sounds = SoundPlayerManager::Ins()) sounds->StopAndPlaySfx(name);
}

void EndTopUp(int multiplier, bool modifiedValues) {
    const Ref<GameManager> game = GameManager::Ins();
    // An answer that arrives when no top-up is waiting is dropped, so it can't change the
    // multiplier in mid-game. The case double isn't held to this, as it calls the manager's own
    // EndTopUp directly.
    if (game && game->isPendingTopUp) game->EndTopUp(multiplier, modifiedValues);
}

std::string PhaseName() {
    const Ref<GameManager> game = GameManager::Ins();
    return game ? std::string(EnumName(game->currentPhase)) : std::string();
}

} // namespace

void InstallDeal() {
    DealHooks::notifyBroker = {App, [](const std::string& scope) { GameBroker::Notify({scope}); }};
    DealHooks::subscribeToBroker = {
        App, [](const std::string& scope, Callback<> handler) { GameBroker::Subscribe(scope, handler); }};
    DealHooks::endTopUp = {App, EndTopUp};
    DealHooks::addPurchaseListener = {App, [](Node& lasting) { lasting.Add<ShopIAPHandle>(); }};
    DealHooks::playMode16_1000 = {App, PlayMode16_1000};
    DealHooks::stopBgm = {App, StopBgm};
    DealHooks::stopAndPlaySfx = {App, StopAndPlaySfx};
    DealHooks::phaseName = PhaseName;
}
