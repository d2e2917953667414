// The deal game's hub of notifications: screens subscribe to named scopes.
#pragma once

#include "framework/core/observers/ObserverProvider.h"
#include "framework/core/singletons/SingletonMono.h"

class InGameView;

// Listeners reach the controller through GameManager::Ins(), which is empty outside the deal scene.
class GameBroker : public zelto::SingletonMono<GameBroker>, public zelto::IObservable {
public:
    // Whether or not it is shown.
    static Ref<InGameView> IngameView();

    static void Notify(const zelto::Scopes& scopes);

    // Tells the observer at once, if there is a controller.
    static void Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes);
    static void Unsubscribe(const zelto::IObserver* observer);

    // The handler is a member function or a lambda, without parameters.
    template <class Who, class Handler>
    static void Subscribe(const std::string& scope, Who* owner, Handler handler, bool notifyInstant = false) {
        Ins()->observerProvider.Subcribe(scope, owner, handler);
        if (notifyInstant && HasController()) Callback<>(owner, handler)();
    }
    static void Subscribe(const std::string& scope, const Callback<>& handler) {
        Ins()->observerProvider.Subcribe(scope, handler.GetOwner(), [handler] { handler(); });
    }
    static void Unsubscribe(const std::string& scope, const Owner& owner);

private:
    static bool HasController();

    zelto::ObserverProvider<GameBroker> observerProvider;
    Ref<InGameView> ingameView;
};
