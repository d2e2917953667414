// A list of owned handlers, raised in the order they were added.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/MethodKey.h"

inline namespace engine {

// All of Event that doesn't depend on the arguments, compiled once.
class EventBase {
public:
    // Removes all of the owner's handlers.
    void Remove(const Owner& owner);

    // Removes the handler that was last added with this owner and member function.
    template <class Method>
    void Remove(const Owner& owner, Method method) {
        RemoveLast(owner, MethodKeyOf(method));
    }

    void Clear() { handlers.clear(); }
    bool HasHandlers() const;

protected:
    // Takes the address of the tuple of arguments.
    using Function = std::function<void(void*)>;

    void Append(Owner owner, MethodKey method, Function function);
    void Raise(void* arguments) const;

private:
    struct Handler {
        Owner owner;
        MethodKey method;
        Function function;
    };

    void RemoveLast(const Owner& owner, const MethodKey& method);

    std::vector<std::shared_ptr<const Handler>> handlers;
};

// A handler takes either all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    template <class Handler>
    void Add(Owner owner, Handler handler) {
        Append(std::move(owner), {}, [handler](void* arguments) mutable { Call(arguments, handler); });
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) {
        Append(owner, MethodKeyOf(method), [owner, method](void* arguments) { Call(arguments, method, owner); });
    }

    void Add(const Callback<Args...>& callback) { Add(callback.GetOwner(), callback); }

    // Raises the event over a snapshot of the handlers, skipping those whose owner is gone.
    void operator()(Args... args) const {
        Arguments arguments{args...};
        Raise(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler, class... Self>
    static void Call(void* arguments, Handler& handler, Self... self) {
        if constexpr (std::is_invocable_v<Handler&, Self..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<Arguments*>(arguments));
        } else {
            std::invoke(handler, self...);
        }
    }
};

} // namespace engine
