// The fingerprint of a name.
#pragma once

#include <string>
#include <string_view>

// 64 upper-case hexadecimal digits.
std::string GenerateSHA256(std::string_view name);
