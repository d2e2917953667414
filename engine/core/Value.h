// A tree of plain data: what content, saves and service messages are made of.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

inline namespace engine {

// Where in the content a value was written. File 0 is nowhere.
struct Origin {
    uint16_t file = 0;
    uint16_t line = 0;
};

// Reading never throws: a missing key or a value of another kind gives null, the fallback, or nothing to walk.
class Value {
public:
    using List = std::vector<Value>;
    using Map = OrderedMap<std::string, Value>;
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(bool flag);
    Value(int64_t integer);
    template <std::integral Integer>
    Value(Integer integer) : Value(static_cast<int64_t>(integer)) {}
    Value(double real);
    // Keeps the digits that the float was written with: 0.1f is 0.1.
    Value(float real);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(List items);
    Value(Map members);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsText() const;
    const List& Items() const;
    const Map& Members() const;

    const Value* Find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;

    // These first turn the value into an empty list or map if it is of another kind.
    List& EditItems();
    Map& EditMembers();
    Value& Set(std::string_view key, Value member);

    // Text as it stands, null as nothing, anything else as JSON.
    std::string ToString() const;

    // `indent` below 0 writes one line.
    std::string ToJson(int indent = -1) const;
    // Empty for malformed or absurdly deep text.
    static std::optional<Value> ParseJson(std::string_view json);

    bool operator==(const Value& other) const;

    Origin origin;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> data;
};

} // namespace engine
