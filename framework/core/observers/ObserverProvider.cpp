/*
 * Keeps the listeners of one observed object in two maps keyed by scope: observer objects, and
 * handlers tied to an owner. Subscribe and AddHandler first drop the dead entries of the list they
 * touch, so no separate sweep is needed. NotifyListeners walks the given scopes in order and calls
 * the observers of each before its handlers.
 */
#include "framework/core/observers/ObserverProvider.h"

#include <algorithm>

namespace zelto {
namespace {

const Scopes& OrDefaultScope(const Scopes& scopes) {
    // Static because callers get a reference, which must outlive the call. Subscribing and
    // notifying both pass through here, so listeners added without scopes hear notifications sent
    // without scopes.
    static const Scopes defaultScope{""};
    return scopes.empty() ? defaultScope : scopes;
}

bool Holds(const std::vector<Ref<IObserver>>& observers, const IObserver* observer) {
    return std::ranges::any_of(observers, [&](const Ref<IObserver>& held) { return held == observer; });
}

} // namespace

void ObserverProviderBase::Subscribe(IObserver* observer, const Scopes& scopes, Position position) {
    for (const std::string& scope : OrDefaultScope(scopes)) {
        std::vector<Ref<IObserver>>& observers = observerMaps[scope];
        std::erase_if(observers, [](const Ref<IObserver>& held) { return !held; });
        // An observer already in the list keeps its place, even when it now asks to be first.
        if (Holds(observers, observer)) continue;
        observers.emplace(position == Position::First ? observers.begin() : observers.end(), observer);
    }
}

void ObserverProviderBase::Unsubscribe(const IObserver* observer) {
    for (auto& [scope, observers] : observerMaps) {
        std::erase_if(observers, [&](const Ref<IObserver>& held) { return held == observer; });
    }
}

void ObserverProviderBase::Unsubscribe(const std::string& scope, const Owner& owner) {
    RemoveHandlers(scope, [&](const Handler& held) { return held.owner == owner; });
}

void ObserverProviderBase::RemoveHandler(const std::string& scope, const Owner& owner, const MethodKey& method) {
    RemoveHandlers(scope, [&](const Handler& held) { return held.owner == owner && held.method == method; });
}

// A scope without handlers has no list: one left empty goes.
void ObserverProviderBase::RemoveHandlers(const std::string& scope, const std::function<bool(const Handler&)>& which) {
    const auto handlers = handlerMaps.find(scope);
    if (handlers == handlerMaps.end()) return;
    std::erase_if(handlers->second, which);
    if (handlers->second.empty()) handlerMaps.erase(handlers);
}

void ObserverProviderBase::AddHandler(const std::string& scope, Handler handler) {
    std::vector<Handler>& handlers = handlerMaps[scope];
    std::erase_if(handlers, [](const Handler& held) { return !held.owner.IsAlive(); });

    const auto isSame = [&](const Handler& held) {
        return held.owner == handler.owner && held.method == handler.method;
    };
    // Lambdas all carry the empty key, so the comparison below would take an owner's second lambda
    // for its first and drop it.
    const bool isLambda = handler.method == MethodKey{};
    if (isLambda || std::ranges::none_of(handlers, isSame)) handlers.push_back(std::move(handler));
}

void ObserverProviderBase::NotifyListeners(IObservable& data, const Scopes& scopes) {
    // Spans all the scopes: an observer in both "a" and "b" is called once for {"a", "b"}, while a
    // handler added to both is called twice.
    std::vector<Ref<IObserver>> notified;
    for (const std::string& scope : OrDefaultScope(scopes)) {
        // Each list is copied when its turn comes, since listeners subscribe and unsubscribe on the way.
        for (const Ref<IObserver>& observer : std::vector(observerMaps[scope])) {
            if (!observer || Holds(notified, observer.Get())) continue;
            observer->OnNotify(data, scopes);
            notified.push_back(observer);
        }
        for (const Handler& handler : std::vector(handlerMaps[scope])) {
            // Checked just before the call, since an earlier listener may have ended the owner
            // whose plain pointer a member handler holds.
            if (handler.owner.IsAlive()) handler.call(data);
        }
    }
}

} // namespace zelto
