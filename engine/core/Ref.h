// A pointer that reads as empty once its target is destroyed, and throws when followed while empty.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Object.h"

inline namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

// T may be incomplete where the Ref is declared, and may be an interface that an Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            life = target->Life();
        } else {
            life = dynamic_cast<const Object&>(*target).Life();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

    // Null when empty. Don't keep the result beyond the frame.
    T* Get() const { return life.expired() ? nullptr : target; }

    T& operator*() const {
        if (life.expired()) detail::ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return !life.expired(); }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const std::weak_ptr<const Object>& Life() const { return life; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::weak_ptr<const Object> life;
};

} // namespace engine
