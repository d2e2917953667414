// YAML text as a Value, with the line of each part.
#pragma once

#include <string>

#include "engine/core/Value.h"

// Only true and false are flags; a quoted scalar is always text. Throws std::runtime_error, naming `file` and the line.
Value ReadYaml(const std::string& text, const std::string& file);
