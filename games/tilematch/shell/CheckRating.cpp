/*
 * Waits for the mode's currency updater, listens for the end of one of its animations, and then
 * decides whether to show the rating popup. The IsRating stat ends the search once the request has
 * been made.
 */
#include "games/tilematch/shell/CheckRating.h"

#include "app/shell/player/UserProperty.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/popups/RatingPopup.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"

namespace Match3 {
REGISTER_CLASS(CheckRating);
}
namespace Ziriz2 {
REGISTER_CLASS(CheckRating);
}

namespace tilematch::shell {

void CheckRatingBase::CheckGameRating(const ShellMode& mode) {
    if (Popups::AnyVisible() || UserProperty::IsRating() != 0) return;
    const bool triple = mode.fork == streak::Fork::Triple;
    if (!(triple ? Match3::RemoteConfigManager::IsCompleteNewUserTutorial()
                 : Ziriz2::RemoteConfigManager::IsCompleteNewUserTutorial())) {
        return;
    }
    // The stat is set before the popup opens, so the request counts as made however the player
    // answers it.
    UserProperty::IsRating.Set(1);
    if (triple) {
        Match3::RatingPopup::Show();
    } else {
        Ziriz2::RatingPopup::Show();
    }
}

void CheckRatingBase::OnUpdate() {
    // The checker starts at boot, before the home's updater exists: it listens from the moment there is one.
    if (subscribed || UserProperty::IsRating() != 0) return;
    // The updater can still be null here, in which case the next update looks again.
    UserDataUpdater* updater = UpdaterOf(mode);
    if (!updater) return;
    updater->onAnimDone.Add(this, &CheckRatingBase::OnCheckAfterCollect);
    subscribed = true;
}

void CheckRatingBase::OnCheckAfterCollect() {
    // The listener serves for one animation, and `subscribed` stays true, so OnUpdate does not add
    // it again. If CheckGameRating then returns early, IsRating is still 0.
    if (UserDataUpdater* updater = UpdaterOf(mode)) updater->onAnimDone.Remove(this);
    CheckGameRating(mode);
}

} // namespace tilematch::shell
