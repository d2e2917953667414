// Joins quests, seasons, tracks and daily rewards to the login, the game actions and the boot.
#pragma once

namespace zelto {

void InstallProgression();

} // namespace zelto
