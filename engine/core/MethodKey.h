// A member function as plain bytes, by which a list of handlers finds it again.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>

inline namespace engine {

using MethodKey = std::array<char, 2 * sizeof(void*)>;

template <class Method>
MethodKey MethodKeyOf(Method method) {
    static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, sizeof key);
    return key;
}

} // namespace engine
