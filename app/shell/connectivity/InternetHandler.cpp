/*
 * Evaluate compares the connection with the level state and sets the popup and the gate's offline
 * flag to match. It runs on connection changes, at a level's end and every half second.
 */
#include "app/shell/connectivity/InternetHandler.h"

#include "app/shell/connectivity/InternetGate.h"
#include "app/shell/connectivity/InternetPopup.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "framework/services/net/InternetConnectionWatcher.h"

using zelto::InternetConnectionWatcher;

namespace {

constexpr double ReevaluateInterval = 0.5;

} // namespace

REGISTER_CLASS(InternetHandler);

void InternetHandler::OnCreate() {
    InternetConnectionWatcher::shouldCheckInternet = [] { return true; };
    InternetConnectionWatcher::onNoConnection.Add(this, &InternetHandler::Evaluate);
    InternetConnectionWatcher::onHaveConnection.Add(this, &InternetHandler::Evaluate);
    InternetGate::breakStarted.Add(this, &InternetHandler::Evaluate);
}

void InternetHandler::OnUpdate() {
    if (Time::PreciseUnscaledNow() < nextEvaluation) return;
    // The timer also catches a scene change, which ends the level without raising breakStarted.
    nextEvaluation = Time::PreciseUnscaledNow() + ReevaluateInterval;
    Evaluate();
}

void InternetHandler::Evaluate() {
    const Ref<InternetConnectionWatcher> watcher = InternetConnectionWatcher::Ins();
    if (!watcher) return;

    const bool online = watcher->HaveInternet();
    InternetGate::SetOfflineDuringLevel(!online && InternetGate::InLevel());
    // Off line inside a level neither branch runs, so no popup is opened, and one already up
    // stays.
    if (online) {
        InternetPopup::Dismiss();
    } else if (!InternetGate::InLevel()) {
        InternetPopup::Show();
    }
}
