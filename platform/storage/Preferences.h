// Small values under text keys, kept between runs in a file that only its owner can read.
//
// Changes reach the disk within a few seconds, on pause and on quit. A value of another kind reads as the fallback.
#pragma once

#include <string>
#include <string_view>

namespace platform::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Queues the changes' write now. A failure is logged, and the next write tries again.
void Save();

} // namespace platform::Preferences
