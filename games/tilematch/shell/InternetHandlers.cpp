/*
 * Ties the "Internet" popup to the connection watcher's two events. The pair mode's handler
 * listens to both from its creation, the triple mode's only to the return and only while it is
 * enabled.
 */
#include "games/tilematch/shell/InternetHandlers.h"

#include "app/shell/connectivity/InternetPopup.h"
#include "framework/services/net/InternetConnectionWatcher.h"

using zelto::InternetConnectionWatcher;

namespace Ziriz2 {

REGISTER_CLASS(InternetHandler);

void InternetHandler::OnCreate() {
    InternetConnectionWatcher::onNoConnection.Add(this, &InternetHandler::OnNoConnection);
    InternetConnectionWatcher::onHaveConnection.Add(this, &InternetHandler::OnHaveConnection);
}

void InternetHandler::OnNoConnection() {
    // One popup however often the connection goes.
    InternetPopup::Show();
}

void InternetHandler::OnHaveConnection() {
    InternetPopup::Dismiss();
}

} // namespace Ziriz2

namespace Match3 {

REGISTER_CLASS(InternetHandler);

void InternetHandler::OnEnable() {
    InternetConnectionWatcher::onHaveConnection.Add(this, &InternetHandler::OnHaveConnection);
}

// Mirrors OnEnable, so repeated enabling leaves one listener and a disabled handler dismisses
// nothing.
void InternetHandler::OnDisable() {
    InternetConnectionWatcher::onHaveConnection.Remove(this);
}

void InternetHandler::OnHaveConnection() {
    InternetPopup::Dismiss();
}

} // namespace Match3
