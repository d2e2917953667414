// The names of an enumeration's members, read from the compiler: declaring the enumeration is all it takes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

inline namespace engine {

// Members are looked for from EnumMin to EnumMax. Specialise these for an enumeration that reaches further.
template <class E>
inline constexpr int EnumMin = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
template <class E>
inline constexpr int EnumMax = 40;

// The name of each number from `first` on; empty where there is no member.
struct EnumTable {
    int first;
    std::span<const std::string_view> names;

    std::string_view NameOf(long long number) const;
    std::optional<int> NumberOf(std::string_view name) const;
};

namespace detail {

template <auto Member>
consteval std::string_view MemberName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature = signature.substr(0, signature.find_first_of(";]", signature.find("Member = ")));
    const size_t start = signature.find_last_of(":) ");
    // A number without a member is printed as a cast.
    return signature[start] == ':' ? signature.substr(start + 1) : std::string_view{};
}

template <class E, int... Offset>
constexpr auto MemberNames(std::integer_sequence<int, Offset...>) {
    return std::array{MemberName<static_cast<E>(EnumMin<E> + Offset)>()...};
}

} // namespace detail

template <class E>
EnumTable EnumTableOf() {
    static constexpr auto names =
        detail::MemberNames<E>(std::make_integer_sequence<int, EnumMax<E> - EnumMin<E> + 1>{});
    return {EnumMin<E>, names};
}

// Empty for a number that is no member.
template <class E>
std::string_view EnumName(E member) {
    return EnumTableOf<E>().NameOf(static_cast<long long>(member));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> number = EnumTableOf<E>().NumberOf(name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

} // namespace engine
