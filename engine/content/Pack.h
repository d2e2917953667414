// The binary form of a Value, which the baker writes and the game reads in place of YAML.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

inline namespace engine {

namespace Pack {

// Holds a map from each document's file name to its own packed bytes, so that only those in use are unpacked.
inline constexpr std::string_view FileName = "documents.bin";

std::string Encode(const Value& value);
// `file` becomes the file of each origin. Throws when the bytes end early.
Value Decode(std::string_view bytes, uint16_t file);

} // namespace Pack
} // namespace engine
