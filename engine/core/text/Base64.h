// Standard Base64, with "=" fill.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

std::string EncodeBase64(std::string_view bytes);
// Empty for text that isn't Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace engine
