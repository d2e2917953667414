#include "framework/progression/arena/widgets/SeasonObserver.h"

#include "framework/core/definitions/progress/ArenaAsset.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/arena/UserArena.h"

namespace zelto {

void SeasonObserver::ObserveSeason(Scopes scopes) {
    scopes.push_back(std::to_string(ArenaAsset::Ins()->requireStatId));
    UserData::Ins()->Subscribe(this, scopes);
    // The stat's observers hear of a gain before the season has collected it.
    UserArena::Ins()->Subscribe(this);
}

void SeasonObserver::StopObservingSeason() {
    if (UserData::Ins()) UserData::Ins()->Unsubscribe(this);
    if (UserArena::Ins()) UserArena::Ins()->Unsubscribe(this);
}

} // namespace zelto
