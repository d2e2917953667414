// The maker's other games, which the game service names for promotion.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "engine/render/Texture.h"
#include "framework/services/net/IGPGameInfo.h"

namespace zelto::IGP {

// Fetches the games once the cloud services are up.
void Init();
bool Fetching();
// Once for each Init, whether the fetch has worked or not.
inline Event<> OnFetchDone;

const std::vector<IGPGameInfo>& GameSelectionInfos();
// There are at least two.
bool HaveGameSelection();

void OpenStore(const IGPGameInfo& game);
// Only a web address is opened.
void OpenPolicy(const IGPGameInfo& game);

// Null when the picture can't be had.
Task<std::shared_ptr<Texture>> GetGameImageAsync(const IGPGameInfo& game);
Task<std::shared_ptr<Texture>> GetGameIconAsync(const IGPGameInfo& game);

} // namespace zelto::IGP
