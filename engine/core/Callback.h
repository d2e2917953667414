// A function with an owner: `Callback<bool> onDone{this, [this](bool watched) { ... }}`.
#pragma once

#include <functional>

#include "engine/core/Owner.h"

inline namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner(std::move(owner)), function(std::move(function)) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method)
        : Callback(object, [object, method](Args... args) { (object->*method)(args...); }) {}

    // False when empty or when the owner is gone.
    explicit operator bool() const { return function && owner.IsAlive(); }
    const Owner& GetOwner() const { return owner; }

    // Does nothing when empty or when the owner is gone. An exception ends this call only, and is logged.
    void operator()(Args... args) const {
        if (!*this) return;
        const Callback running = *this; // The function may replace or destroy this callback.
        RunGuarded(running.owner, [&] { running.function(args...); });
    }

private:
    Owner owner;
    std::function<void(Args...)> function;
};

} // namespace engine
