// The parameters of a deep link, whose names ignore case.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace zelto::LinkQuery {

// What lies between the first "?", if there is one, and the first "#", decoded. Of two equal names the later wins.
Value::Map ParseQueryString(std::string_view url);
std::string ToQueryString(const Value::Map& parameters);

// Null when absent.
const Value* Find(const Value::Map& parameters, std::string_view name);

} // namespace zelto::LinkQuery
