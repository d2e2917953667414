/*
 * Acts on connection signals while enabled, and only when they change `isOnline`, so a repeated
 * signal does nothing. A loss may first return to the lobby and then hides the popups; a recovery
 * just hides them.
 */
#include "games/watersort/widgets/InternetHandler.h"

#include "engine/views/Popups.h"
#include "framework/services/net/InternetConnectionWatcher.h"
#include "games/watersort/screens/LobbyView.h"
#include "games/watersort/screens/WaterSortPhase.h"

using zelto::InternetConnectionWatcher;

namespace CoreKavo {

REGISTER_CLASS(InternetHandler);

void InternetHandler::OnCreate() {
    instance = this;
    isOnline = true;
}

void InternetHandler::OnDestroy() {
    // Cleared only while it still points here, so a newer handler that has taken the place keeps
    // it.
    if (instance == this) instance = nullptr;
}

void InternetHandler::OnEnable() {
    InternetConnectionWatcher::onNoConnection.Add(this, &InternetHandler::OnNoConnection);
    InternetConnectionWatcher::onHaveConnection.Add(this, &InternetHandler::OnHaveConnection);
}

void InternetHandler::OnDisable() {
    InternetConnectionWatcher::onNoConnection.Remove(this);
    InternetConnectionWatcher::onHaveConnection.Remove(this);
}

void InternetHandler::OnNoConnection() {
    if (!isOnline) return;
    isOnline = false;
    const Ref<LobbyView> lobby = LobbyView::Ins();
    // With the lobby already active, or no lobby at all, there is no return to make.
    if (lobby && !lobby->GetNode().IsActive()) WaterSortPhase::BackToLobby();
    Popups::HideAll();
}

void InternetHandler::OnHaveConnection() {
    if (isOnline) return;
    isOnline = true;
    Popups::HideAll();
}

} // namespace CoreKavo
