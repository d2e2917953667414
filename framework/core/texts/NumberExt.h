// The short text of an amount: 1.23K, 12M, 1,234.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

inline namespace engine {
class Value;
}

namespace NumberExt {

// `digit` is the most digits shown before a suffix takes over; below 3 the number is left as it is. Decimals are cut,
// never rounded, and a value below 1000 gets none.
std::string ToShortString(int value, int digit = 3);
std::string ToShortString(int64_t value, int digit = 3, int precision = 2);
std::string ToShortString(double value, int digit = 3, int precision = 2);
// An exponent in the text counts groups of three digits: "1.5E3" is 1B.
std::string ToShortString(std::string_view number, int digit = 4, int precision = 0);

// True for a number, and for a text that reads as one in any usual style: " 1,234.5", "(12)", "3-", "1e5".
bool IsNumeric(const Value& value);

// A whole number of up to 18 digits.
double RandomValue();

} // namespace NumberExt

namespace zelto::TypeExt {

template <class T>
inline constexpr bool IsNumericType = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

} // namespace zelto::TypeExt
