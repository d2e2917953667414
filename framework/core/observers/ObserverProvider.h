// The listeners of one observed object, by scope.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Owner.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

// All of ObserverProvider that doesn't depend on the observed class, compiled once.
class ObserverProviderBase {
public:
    enum class Position { Last, First };

    // Does nothing for a scope that the observer already has.
    void Subscribe(IObserver* observer, const Scopes& scopes = {}, Position position = Position::Last);
    // From every scope.
    void Unsubscribe(const IObserver* observer);

    template <class Method>
    void Unsubscribe(const std::string& scope, const Owner& owner, Method method) {
        RemoveHandler(scope, owner, MethodKeyOf(method));
    }
    // All of the owner's handlers of that scope.
    void Unsubscribe(const std::string& scope, const Owner& owner);

protected:
    struct Handler {
        Owner owner;
        // Empty for a lambda, which equals no other handler.
        MethodKey method;
        std::function<void(IObservable&)> call;
    };

    void AddHandler(const std::string& scope, Handler handler);
    void NotifyListeners(IObservable& data, const Scopes& scopes);

private:
    void RemoveHandler(const std::string& scope, const Owner& owner, const MethodKey& method);
    void RemoveHandlers(const std::string& scope, const std::function<bool(const Handler&)>& which);

    std::map<std::string, std::vector<Ref<IObserver>>> observerMaps;
    std::map<std::string, std::vector<Handler>> handlerMaps;
};

// T is the observed class, an IObservable. A handler takes a `T&` or nothing.
template <class T>
class ObserverProvider : public ObserverProviderBase {
public:
    // A member function, which a scope holds once for each owner, or a lambda.
    template <class Who, class Function>
    void Subcribe(const std::string& scope, const Who& owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            AddHandler(scope, {owner, MethodKeyOf(function), Adapt(function, &*owner)});
        } else {
            AddHandler(scope, {owner, {}, Adapt(std::move(function))});
        }
    }

    // Scope by scope: the observers that haven't heard this change yet, then all of the scope's handlers. An exception
    // ends the notification and reaches the caller.
    void Notify(T& data, const Scopes& scopes = {}) { NotifyListeners(data, scopes); }

private:
    template <class Function, class... Self>
    static auto Adapt(Function function, Self... self) {
        return [=](IObservable& data) {
            if constexpr (std::is_invocable_v<const Function&, Self..., T&>) {
                std::invoke(function, self..., static_cast<T&>(data));
            } else {
                std::invoke(function, self...);
            }
        };
    }
};

} // namespace zelto
