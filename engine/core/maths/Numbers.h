// Rounding, casts and interpolation as the rules expect them.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <utility>

inline namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

// Casts toward zero, stopping at the ends of To's range. NaN gives 0.
template <std::integral To, class From>
constexpr To Saturate(From number) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (number != number) return 0;
        if (number <= static_cast<From>(Limits::min())) return Limits::min();
        if (number >= static_cast<From>(Limits::max())) return Limits::max();
    } else {
        if (std::cmp_less(number, Limits::min())) return Limits::min();
        if (std::cmp_greater(number, Limits::max())) return Limits::max();
    }
    return static_cast<To>(number);
}

// Halves go to the even neighbour.
template <std::integral To = int>
To RoundToInt(std::floating_point auto number) {
    return Saturate<To>(std::nearbyint(number));
}

template <std::integral To = int>
To FloorToInt(std::floating_point auto number) {
    return Saturate<To>(std::floor(number));
}

template <std::integral To = int>
To CeilToInt(std::floating_point auto number) {
    return Saturate<To>(std::ceil(number));
}

// The size of a collection, in the signed type that the rules count in.
template <class Items>
constexpr int Count(const Items& items) {
    return static_cast<int>(std::size(items));
}

// Unlike std::clamp, defined for min above max.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float value, float target, float maxStep) {
    return value < target ? std::min(value + maxStep, target) : std::max(value - maxStep, target);
}

// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

} // namespace engine
