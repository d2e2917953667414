// Where the game keeps its files: the XDG folders, or the one folder that the command line names.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::DataFolder {

// Puts saves and settings in `folder`. Call it before anything is read.
void Use(const std::filesystem::path& folder);

// Neither need exist yet.
std::filesystem::path Path();
std::filesystem::path SettingsPath();

// The path of a file in the folder, with or without a leading "/". Empty for a name that would leave the folder.
std::optional<std::filesystem::path> Resolve(std::string_view name);

// Claims the folder for as long as this process lives. Throws std::runtime_error, with a message for the player, when
// another process has it. A folder that can't be written holds nothing to protect, and only gets a warning.
void Lock();

} // namespace platform::DataFolder
