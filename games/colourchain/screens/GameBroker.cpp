#include "games/colourchain/screens/GameBroker.h"

#include <utility>

#include "app/shell/DealHooks.h"

namespace ZMR {

void GameBroker::Subscribe(const std::string& scope, Owner owner, std::function<void()> handler) {
    scopes[scope].Add(std::move(owner), std::move(handler));
}

void GameBroker::Unsubscribe(const std::string& scope, const Owner& owner) {
    if (const auto found = scopes.find(scope); found != scopes.end()) found->second.Remove(owner);
}

void GameBroker::Notify(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (const auto found = scopes.find(name); found != scopes.end()) found->second();
    }
}

void GameBroker::NotifyHaptic(const std::string&) {
    Notify({"DoVibrate"});
}

void GameBroker::ListenToDealPurchases() {
    // Once for the app, however often the mode is installed.
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    DealHooks::onPurchaseNews.Add(App, [](const std::string& scope) { Notify({scope}); });
}

} // namespace ZMR
