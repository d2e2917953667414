// The mode's notices by named scope: the purchase handler tells of a purchase's course, and the menu listens while it
// is shown. Handlers hear nothing while the mode's scene is not loaded.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "framework/core/observers/ObserverProvider.h"
#include "games/blockpuzzle/board/TQManager.h"

namespace tevrinquass {

class TQBroker {
public:
    static void Notify(const zelto::Scopes& scopes);

    // The handler is a member function without parameters; `notifyInstant` calls it at once when the mode runs.
    template <class Who, class Handler>
    static void Subscribe(const std::string& scope, Who* owner, Handler handler, bool notifyInstant) {
        Provider().Subcribe(scope, owner, handler);
        if (notifyInstant && TQManager::Ins()) Callback<>(owner, handler)();
    }
    static void Unsubscribe(const std::string& scope, const Owner& owner);

private:
    static zelto::ObserverProvider<TQManager>& Provider();
};

} // namespace tevrinquass
