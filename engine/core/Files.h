// Whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

// Empty when the file is missing or can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

// Writes, syncs and renames, so that a crash leaves either the old bytes or the new. Makes missing folders.
// Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

} // namespace engine
