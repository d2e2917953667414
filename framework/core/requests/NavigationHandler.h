// Plays an authored route: closes the popups, then sends the route's named events, each after its delay.
#pragma once

#include <string>

#include "engine/motion/Routine.h"
#include "framework/core/observers/ObserverProvider.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

struct NavigationData;

class NavigationHandler : public SingletonMono<NavigationHandler>, public IObservable {
public:
    void DoNavigate(int navigationId);

    void Subscribe(const std::string& scope, const Callback<NavigationHandler&>& handler, bool notify = true);
    // All of the owner's handlers of that scope.
    void Unsubscribe(const std::string& scope, const Owner& owner);
    void Notify(const Scopes& scopes = {});

private:
    static Routine SendEvents(const NavigationData* navigation);

    ObserverProvider<NavigationHandler> provider;
};

} // namespace zelto
