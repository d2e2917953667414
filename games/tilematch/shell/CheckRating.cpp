#include "games/tilematch/shell/CheckRating.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/RatingPopup.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"

namespace Match3 {

REGISTER_CLASS(CheckRating);

void CheckRating::CheckGameRating() {
    if (Popups::AnyVisible()) return;
    if (UserProperty::IsRating() != 0 || !RemoteConfigManager::IsCompleteNewUserTutorial()) return;
    UserProperty::IsRating.Set(1);
    RatingPopup::Show();
}

void CheckRating::OnUpdate() {
    // The checker may start before the home's updater exists: it listens from the moment there is one.
    if (subscribed || UserProperty::IsRating() != 0) return;
    tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kMatch3Shell);
    if (!updater) return;
    updater->onAnimDone.Add(this, &CheckRating::OnCheckAfterCollect);
    subscribed = true;
}

void CheckRating::OnCheckAfterCollect() {
    if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)) {
        updater->onAnimDone.Remove(this);
    }
    CheckGameRating();
}

} // namespace Match3
