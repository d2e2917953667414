// Value to and from JSON. The library is slow to compile, so it stays in this one file.
#include "engine/core/ValueJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/maths/Numbers.h"

inline namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Trees are walked by recursion, so hostile text must not decide how deep they are.
constexpr int MaxDepth = 64;
// Not a Json::exception, so ReadJson can catch it apart from syntax errors and give it its own
// message.
struct TooDeep {};

// The unsigned test must come before the integer one, since is_number_integer also holds for
// unsigned numbers. One above the int64_t range stops at its end: 18446744073709551615 is read as
// 9223372036854775807.
Value FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_unsigned()) return Saturate<int64_t>(json.get<uint64_t>());
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List items;
        for (const Json& item : json) items.push_back(FromJson(item));
        return items;
    }
    if (json.is_object()) {
        Value::Map members;
        // Keys cannot repeat here, because the parsed object holds each one once.
        for (const auto& member : json.items()) members.AddNew(member.key(), FromJson(member.value()));
        return members;
    }
    return {};
}

// A fresh Json is null, so a null value passes through every branch untouched. IsInteger is asked
// before IsNumber, which also holds for integers and would write 1 as 1.0.
Json MakeJson(const Value& value) {
    Json json;
    if (value.IsBool()) {
        json = value.AsBool();
    } else if (value.IsInteger()) {
        json = value.AsInt64();
    } else if (value.IsNumber()) {
        json = value.AsDouble();
    } else if (value.IsText()) {
        json = value.AsText();
    } else if (value.IsList()) {
        // Set even if nothing follows, or an empty list would be written as null instead of [].
        // The same goes for the empty map below.
        json = Json::array();
        for (const Value& item : value.Items()) json.push_back(MakeJson(item));
    } else if (value.IsMap()) {
        json = Json::object();
        for (const auto& [key, member] : value.Members()) json[key] = MakeJson(member);
    }
    return json;
}

} // namespace

std::string Value::ToJson(int indent) const {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return MakeJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> Value::ParseJson(std::string_view json) {
    return ReadJson(json).value;
}

JsonReading ReadJson(std::string_view json) {
    // Asked during parsing, so a deep text is given up before FromJson recurses into it. The
    // outermost value has depth 0: a number inside 64 nested arrays is read, inside 65 it is
    // refused.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) throw TooDeep{};
        return true;
    };
    try {
        return {FromJson(Json::parse(json, limitDepth)), {}};
    } catch (const TooDeep&) {
        return {std::nullopt, fmt::format("nested deeper than {} levels", MaxDepth)};
    } catch (const Json::exception& error) {
        return {std::nullopt, error.what()};
    }
}

} // namespace engine
