/*
 * Listeners come in two kinds: handlers kept in a map by scope name, and observers kept in a
 * provider. Both are shared static state. A notification looks the controller up once, tells the
 * observers, then walks the scopes in the order given and calls their handlers.
 */
#include "games/colourchain/screens/GameBroker.h"

#include <utility>

#include "app/shell/DealHooks.h"
#include "games/colourchain/play/GameController.h"

namespace ZMR {

void GameBroker::Observers::Tell(GameController& controller, const zelto::Scopes& scopes) {
    NotifyListeners(controller, scopes);
}

void GameBroker::Subscribe(const std::string& scope, Owner owner, std::function<void()> handler, bool notifyInstant) {
    Subscribe(scope, std::move(owner), [handler = std::move(handler)](GameController*) { handler(); }, notifyInstant);
}

void GameBroker::Subscribe(const std::string& scope, Owner owner, std::function<void(GameController*)> handler,
                           bool notifyInstant) {
    // The instant call must come before the move into the map, which leaves this function object
    // with nothing to rely on.
    if (GameController* controller = GameController::Ins(); notifyInstant && controller) handler(controller);
    handlers[scope].Add(std::move(owner), std::move(handler));
}

void GameBroker::Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes) {
    observers.Subscribe(observer, scopes);
    if (GameController* controller = GameController::Ins()) observer->OnNotify(*controller, scopes);
}

void GameBroker::Unsubscribe(const std::string& scope, const Owner& owner) {
    // A lookup with find adds no empty entry for a scope nobody has subscribed to.
    if (const auto found = handlers.find(scope); found != handlers.end()) found->second.Remove(owner);
}

void GameBroker::Unsubscribe(const zelto::IObserver* observer) {
    observers.Unsubscribe(observer);
}

void GameBroker::Notify(const zelto::Scopes& scopes) {
    GameController* controller = GameController::Ins();
    if (controller) observers.Tell(*controller, scopes);
    for (const std::string& scope : scopes) {
        // A scope listed twice calls its handlers twice, and one without an entry is passed over.
        if (const auto found = handlers.find(scope); found != handlers.end()) found->second(controller);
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
