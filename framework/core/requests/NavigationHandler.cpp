/*
 * Hides the popups, then runs the route as a routine that sends its events one by one through
 * GameEventBus. Observers are a separate matter: they are kept by scope in the provider and hear
 * only from Notify, or once on subscribing.
 */
#include "framework/core/requests/NavigationHandler.h"

#include "engine/core/Log.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/catalogue/NavigationAsset.h"

namespace zelto {

REGISTER_CLASS(NavigationHandler);

void NavigationHandler::DoNavigate(int navigationId) {
    // Runs before the lookup, so an unknown id closes the popups too.
    Popups::HideAll();
    if (const NavigationData* navigation = NavigationAsset::Ins()->FindNavigationData(navigationId)) {
        StartRoutine(this, SendEvents(navigation));
    } else {
        Log::Warning("There is no navigation {}", navigationId);
    }
}

Routine NavigationHandler::SendEvents(const NavigationData* navigation) {
    for (const NavigationPath& path : navigation->paths) {
        // Delays add up: 2 and then 3 send the second event about 5 seconds in. A delay of zero or
        // less still waits a frame.
        co_await (path.delayTime > 0 ? Seconds(path.delayTime) : NextFrame());
        if (const GameEvent* event = GameDefinitionAsset::Ins()->FindGameEvent(path.gameEventId)) {
            GameEventBus::Send(event->name);
        } else {
            // The route goes on with its next path.
            Log::Warning("Navigation {} names the unknown game event {}", navigation->id, path.gameEventId);
        }
    }
}

void NavigationHandler::Subscribe(const std::string& scope, const Callback<NavigationHandler&>& handler, bool notify) {
    provider.Subcribe(scope, handler.GetOwner(), handler);
    if (notify) handler(*this);
}

void NavigationHandler::Unsubscribe(const std::string& scope, const Owner& owner) {
    provider.Unsubscribe(scope, owner);
}

void NavigationHandler::Notify(const Scopes& scopes) {
    provider.Notify(*this, scopes);
}

} // namespace zelto
