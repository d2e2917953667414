// Compiles and links a shader program; what the driver says of a stage that fails comes back as the error.
#pragma once

#include <string>

inline namespace engine {

unsigned LinkProgram(const std::string& vertex, const std::string& fragment);

} // namespace engine
