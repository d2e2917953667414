/*
 * Keeps an integer or a float in the same 32 bits, with a tag that tells how to read them. Casts
 * throw on the wrong kind, while the As methods convert. Both operators go through Plus, which
 * needs two values of one kind and limits the result to its range.
 */
#include "framework/core/definitions/properties/StatValue.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/maths/Numbers.h"

namespace zelto {
namespace {

constexpr std::string_view TypeKey = "m_Type";
constexpr std::string_view BitsKey = "m_IntValue";

} // namespace

InvalidCastError::InvalidCastError(std::string_view className, std::string_view wanted, std::string_view held)
    : logic_error(fmt::format("Cannot cast this {} instance into {}, because it contains a {} value.", className,
                              wanted, held)) {}

StatValue::operator int() const {
    if (type != StatValueType::Int) FailCast("an integer");
    return bits;
}

StatValue::operator float() const {
    if (type != StatValueType::Float) FailCast("a float");
    return Real();
}

int StatValue::AsInt() const {
    if (type == StatValueType::Int) return bits;
    // Converting a float such as 3e9 straight to int would be undefined, hence Saturate.
    if (type == StatValueType::Float) return Saturate<int>(Real());
    FailCast("a integer");
}

float StatValue::AsFloat() const {
    return type == StatValueType::Int ? static_cast<float>(bits) : float(*this);
}

double StatValue::AsDouble() const {
    if (type == StatValueType::Int) return bits;
    if (type == StatValueType::Float) return Real();
    FailCast("a double");
}

std::string StatValue::ToString() const {
    if (type == StatValueType::Int) return std::to_string(bits);
    return type == StatValueType::Float ? fmt::to_string(Real()) : "";
}

// Raw bits avoid rounding through decimal text: the float 1.0 is stored as type 1 with bits
// 1065353216.
Value StatValue::ToDictionary() const {
    Value dictionary;
    dictionary.Set(TypeKey, static_cast<int>(type));
    dictionary.Set(BitsKey, bits);
    return dictionary;
}

void StatValue::FillFromDictionary(const Value& rawDictionary) {
    type = static_cast<StatValueType>(rawDictionary[TypeKey].AsInt());
    bits = rawDictionary[BitsKey].AsInt();
}

bool operator==(StatValue a, StatValue b) {
    if (a.type != b.type) return false;
    // Compared as numbers, not bits, so 0.0 equals -0.0 and NaN doesn't equal itself.
    if (a.type == StatValueType::Float) return a.Real() == b.Real();
    return a.type == StatValueType::Int && a.bits == b.bits;
}

StatValue operator+(StatValue a, StatValue b) {
    return a.Plus(b, 1);
}

StatValue operator-(StatValue a, StatValue b) {
    return a.Plus(b, -1);
}

StatValue StatValue::Plus(StatValue other, int sign) const {
    // The sum is made in 64 bits, so 2147483647 + 1 can't overflow before Saturate brings it back
    // to 2147483647. The cast of other throws if it is a float.
    if (type != StatValueType::Float) return Saturate<int>(int(*this) + int64_t{sign} * int(other));

    constexpr double Largest = std::numeric_limits<float>::max();
    // Twice the largest float still fits in a double, so the sum stays finite and can be clamped
    // before it is narrowed.
    const double sum = double{Real()} + sign * double{float(other)};
    return static_cast<float>(Clamp(sum, -Largest, Largest));
}

void StatValue::FailCast(std::string_view wanted) const {
    throw InvalidCastError("StatValue", wanted, EnumName(type));
}

} // namespace zelto

void engine::Codec<zelto::StatValue>::Read(zelto::StatValue& field, const Value& value, Reader& reader) {
    // A map is the form that ToDictionary writes. Integers are tested before numbers in general,
    // or a plain 3 would become a float. If Expect refuses the value, the field stays as it was.
    if (value.IsMap()) {
        field.FillFromDictionary(value);
    } else if (value.IsInteger()) {
        field = value.AsInt();
    } else if (reader.Expect(value.IsNumber(), value, "a number")) {
        field = value.AsFloat();
    }
}
