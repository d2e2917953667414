// Records to JSON text and back, by their field lists.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace zelto::SerializeHelper {

// On one line.
template <class T>
std::string Serialize(const T& instance) {
    return ToValue(instance).ToJson();
}

// Empty for "null" and for JSON of another shape. Throws for text that isn't JSON.
template <class T>
std::optional<T> Deserialize(std::string_view json) {
    const std::optional<Value> value = Value::ParseJson(json);
    if (!value) throw std::runtime_error("The text is not JSON");
    if (value->IsNull()) return std::nullopt;
    try {
        return FromValue<T>(*value);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace zelto::SerializeHelper
