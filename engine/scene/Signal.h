// An event that content can bind to actions: `onClick: ConfirmPopup.OnYes`.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/scene/Component.h"

inline namespace engine {

// One authored call, as a field: "Class.Action", or `{call: Class.Action, on: "@Node", with: 3}`. Without `on`, the
// nearest component of that class takes it. The class may be named without its namespace.
class ActionCall {
public:
    // `argument` is used unless the content gave one. Does nothing once the target is gone.
    void operator()(const Value& argument = {}) const;
    explicit operator bool() const { return static_cast<bool>(target); }

private:
    friend struct Codec<ActionCall>;

    Ref<Component> target;
    std::string action;
    Value authoredArgument;
};

template <>
struct Codec<ActionCall> {
    static void Read(ActionCall& field, const Value& value, Reader& reader);
    static void Copy(ActionCall& to, const ActionCall& from, const Cloner& cloner);
};

// As a field it takes one call or a list of them. They run before the handlers added in code, and only they are cloned.
template <class... Args>
class Signal : public Event<Args...> {
public:
    void operator()(Args... args) const {
        for (const ActionCall& call : authored) {
            if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Value, Args> && ...)) {
                call(Value(args...));
            } else {
                call();
            }
        }
        Event<Args...>::operator()(args...);
    }

    bool HasHandlers() const { return !authored.empty() || Event<Args...>::HasHandlers(); }

private:
    friend struct Codec<Signal>;

    std::vector<ActionCall> authored;
};

template <class... Args>
struct Codec<Signal<Args...>> {
    static void Read(Signal<Args...>& field, const Value& value, Reader& reader) {
        field.authored.clear();
        if (value.IsNull()) return;
        for (const Value& call : value.IsList() ? std::span(value.Items()) : std::span(&value, 1)) {
            Codec<ActionCall>::Read(field.authored.emplace_back(), call, reader);
        }
    }
    static void Copy(Signal<Args...>& to, const Signal<Args...>& from, const Cloner& cloner) {
        to.authored.clear();
        for (const ActionCall& call : from.authored) Codec<ActionCall>::Copy(to.authored.emplace_back(), call, cloner);
    }
};

} // namespace engine
