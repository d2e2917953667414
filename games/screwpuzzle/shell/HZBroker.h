// The mode's notice board: the purchase listener raises what happened to a purchase by scope ("OnPurchaseCompleted",
// "OnPurchaseFailed", ...) and whoever listens to that scope hears it with the shell.
#pragma once

#include <string>

#include "framework/core/observers/ObserverProvider.h"
#include "framework/core/singletons/SingletonMono.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

class HZBroker : public zelto::SingletonMono<HZBroker> {
public:
    // A member function taking the shell, held once a scope for each owner. With `notifyInstant` it is called at once
    // when the shell is there.
    template <class Who, class Method>
    void Subscribe(const std::string& scope, const Ref<Who>& owner, Method method, bool notifyInstant) {
        ObserverProvider.Subcribe(scope, owner, method);
        if (!notifyInstant) return;
        if (const Ref<HZManager> manager = GameManager()) std::invoke(method, &*owner, *manager);
    }
    template <class Who, class Method>
    void Unsubscribe(const std::string& scope, const Ref<Who>& owner, Method method) {
        ObserverProvider.Unsubscribe(scope, owner, method);
    }
    // Scope by scope, every handler with the shell; nothing is heard while the mode has no shell.
    void Notify(const zelto::Scopes& scopes);
    // The shell, found again when the one held is gone.
    Ref<HZManager> GameManager();

private:
    Ref<HZManager> gameManager;
    zelto::ObserverProvider<HZManager> ObserverProvider;
};

} // namespace HZ
