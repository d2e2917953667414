/*
 * Stores handlers with their owner and method key and runs them in order, each guarded so that one
 * exception doesn't stop the rest; those of dead owners linger until the next Append sweeps them
 * out.
 */
#include "engine/core/Event.h"

#include <algorithm>

inline namespace engine {

void EventBase::Remove(const Owner& owner) {
    std::erase_if(handlers, [&](const auto& handler) { return handler->owner == owner; });
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

void EventBase::Append(Owner owner, MethodKey method, Function function) {
    std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
    handlers.push_back(std::make_shared<const Handler>(std::move(owner), method, std::move(function)));
}

void EventBase::Raise(void* arguments) const {
    // A handler may add or remove handlers while it runs; one removed midway still runs this time
    // if its owner lives.
    const auto snapshot = handlers;
    for (const auto& handler : snapshot) {
        if (handler->owner.IsAlive()) RunGuarded(handler->owner, [&] { handler->function(arguments); });
    }
}

void EventBase::RemoveLast(const Owner& owner, const MethodKey& method) {
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->owner == owner && handler->method == method;
    });
    // base() points one past the match, hence the step.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

} // namespace engine
