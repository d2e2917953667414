// Runs the programs that do the baking, without a shell.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Arguments = std::vector<std::string>;

// Runs the command inside `folder` and gives all that it printed. Throws, with that text, if it fails.
std::string RunProgram(const std::filesystem::path& folder, Arguments command);

// The pieces of a text between spaces and line ends.
Arguments Words(std::string_view text);

} // namespace bake
