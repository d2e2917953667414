// The colour chain's news by scope name: the deal game's purchase handler passes its news on here, and the mode's
// screens listen while they are up. Each listener hears the game controller with the news: a handler gets none while
// there is no controller, and an observer is told only while there is one.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/observers/ObserverProvider.h"

namespace ZMR {

class GameController;

class GameBroker {
public:
    // `notifyInstant` calls the handler at once when there is a controller.
    static void Subscribe(const std::string& scope, Owner owner, std::function<void()> handler,
                          bool notifyInstant = false);
    static void Subscribe(const std::string& scope, Owner owner, std::function<void(GameController*)> handler,
                          bool notifyInstant = false);
    // Told at once of those scopes when there is a controller.
    static void Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes);
    static void Unsubscribe(const std::string& scope, const Owner& owner);
    // From every scope.
    static void Unsubscribe(const zelto::IObserver* observer);
    static void Notify(const zelto::Scopes& scopes);
    // One haptic pulse asked for ("DoVibrate"); the text only says why.
    static void NotifyHaptic(const std::string& debug);
    // Takes the deal game's purchase news for the rest of the run.
    static void ListenToDealPurchases();

private:
    class Observers : public zelto::ObserverProviderBase {
    public:
        void Tell(GameController& controller, const zelto::Scopes& scopes);
    };

    static inline std::map<std::string, Event<GameController*>> handlers;
    static inline Observers observers;
};

} // namespace ZMR
