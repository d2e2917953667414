// Reading JSON that says why a text could not be read, for callers that report it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

inline namespace engine {

struct JsonReading {
    // Nothing for malformed or absurdly deep text.
    std::optional<Value> value;
    // Empty when the text was read.
    std::string error;
};

JsonReading ReadJson(std::string_view json);

} // namespace engine
