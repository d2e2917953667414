/*
 * Holds one value of a changeable kind and reads it leniently: asking for the wrong kind or a
 * missing member gives the fallback or a shared empty value, so look-ups can be chained without
 * checks. EditItems, EditMembers and Set instead turn the value into the kind they need and drop
 * what it held.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"

inline namespace engine {
namespace {

template <class T>
const T& Empty() {
    // Never deleted, so the references handed out last the run.
    static const T& empty = *new T;
    return empty;
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : data(flag) {}
Value::Value(int64_t integer) : data(integer) {}
Value::Value(double real) : data(real) {}
Value::Value(float real) : data(ParseDouble(fmt::format("{}", real)).value_or(real)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(List items) : data(std::move(items)) {}
Value::Value(Map members) : data(std::move(members)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Taken by value, so that one of this value's own members can be assigned to it: the member is
// copied or moved out before data is replaced.
Value& Value::operator=(Value other) noexcept {
    origin = other.origin;
    data = std::move(other.data);
    return *this;
}

bool Value::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(data) : fallback;
}

int Value::AsInt(int fallback) const {
    return Saturate<int>(AsInt64(fallback));
}

int64_t Value::AsInt64(int64_t fallback) const {
    if (IsInteger()) return std::get<int64_t>(data);
    return IsNumber() ? Saturate<int64_t>(std::get<double>(data)) : fallback;
}

float Value::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Value::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(data));
    return IsNumber() ? std::get<double>(data) : fallback;
}

const std::string& Value::AsText() const {
    return IsText() ? std::get<std::string>(data) : Empty<std::string>();
}

const Value::List& Value::Items() const {
    return IsList() ? std::get<List>(data) : Empty<List>();
}

const Value::Map& Value::Members() const {
    return IsMap() ? std::get<Map>(data) : Empty<Map>();
}

const Value* Value::Find(std::string_view key) const {
    return Members().Find(key);
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = Find(key);
    return member ? *member : Empty<Value>();
}

const Value& Value::operator[](size_t index) const {
    // Items() is empty for anything but a list, so the one bounds test covers the wrong kind too.
    return index < Items().size() ? Items()[index] : Empty<Value>();
}

Value::List& Value::EditItems() {
    if (!IsList()) data = List{};
    return std::get<List>(data);
}

Value::Map& Value::EditMembers() {
    if (!IsMap()) data = Map{};
    return std::get<Map>(data);
}

Value& Value::Set(std::string_view key, Value member) {
    return EditMembers()[std::string(key)] = std::move(member);
}

std::string Value::ToString() const {
    // Text comes out bare, without JSON quotes, and null as an empty string.
    return IsText() || IsNull() ? AsText() : ToJson();
}

bool Value::operator==(const Value& other) const {
    // Numbers of different kinds compare by amount, so 1 equals 1.0. Two integers skip this, since
    // as doubles 2^53 and 2^53 + 1 would look equal. The origin takes no part.
    if (IsNumber() && other.IsNumber() && GetKind() != other.GetKind()) return AsDouble() == other.AsDouble();
    return data == other.data;
}

} // namespace engine
