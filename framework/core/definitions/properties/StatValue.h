// The value of a stat: an integer or a float, which never mix silently.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/content/Codec.h"

enum class StatValueType : int32_t { Int, Float };

namespace zelto {

// A value was asked for as a kind that it doesn't hold.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
    InvalidCastError(std::string_view className, std::string_view wanted, std::string_view held);
};

class StatValue {
public:
    constexpr StatValue() = default;
    constexpr StatValue(int integer) : bits(integer) {}
    constexpr StatValue(float real) : type(StatValueType::Float), bits(std::bit_cast<int32_t>(real)) {}

    StatValueType Type() const { return type; }

    // These throw InvalidCastError for a value of the other kind.
    explicit operator int() const;
    explicit operator float() const;

    // These convert; a float is cut toward zero.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;

    std::string ToString() const;
    int GetHashCode() const { return bits; }

    // The stored form, which keeps a float's every bit.
    Value ToDictionary() const;
    void FillFromDictionary(const Value& rawDictionary);

    // An integer never equals a float.
    friend bool operator==(StatValue a, StatValue b);
    // Both must be of one kind. The result stops at the ends of that kind's range.
    friend StatValue operator+(StatValue a, StatValue b);
    friend StatValue operator-(StatValue a, StatValue b);

private:
    float Real() const { return std::bit_cast<float>(bits); }
    StatValue Plus(StatValue other, int sign) const;
    [[noreturn]] void FailCast(std::string_view wanted) const;

    StatValueType type = StatValueType::Int;
    int32_t bits = 0;
};

} // namespace zelto

// Content writes a plain number: 3 is an integer, 3.0 a float.
template <>
struct engine::Codec<zelto::StatValue> {
    static void Read(zelto::StatValue& field, const Value& value, Reader& reader);
    static Value Write(const zelto::StatValue& field) { return field.ToDictionary(); }
};
