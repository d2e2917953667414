#include "games/deal/InstallDeal.h"

#include "app/shell/DealHooks.h"
#include "engine/core/Enum.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

void StopBgm() {
    if (const Ref<SoundPlayerManager> sounds = SoundPlayerManager::Ins()) sounds->StopBgm();
}

void StopAndPlaySfx(const std::string& name) {
    if (const Ref<SoundPlayerManager> sounds = SoundPlayerManager::Ins()) sounds->StopAndPlaySfx(name);
}

std::string PhaseName() {
    const Ref<GameManager> game = GameManager::Ins();
    return game ? std::string(EnumName(game->currentPhase)) : std::string();
}

} // namespace

void InstallDeal() {
    DealHooks::notifyBroker = {App, [](const std::string& scope) { GameBroker::Notify({scope}); }};
    DealHooks::stopBgm = {App, StopBgm};
    DealHooks::stopAndPlaySfx = {App, StopAndPlaySfx};
    DealHooks::phaseName = PhaseName;
}
