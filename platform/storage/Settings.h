// The settings file, settings.json: addresses, keys, remote values and the profile. The game never writes it.
//
// A path names nested members: "saves.password" is {"saves": {"password": ...}}. Each reader brings its own default,
// which it gets when the setting is absent or, with a warning, when it is of the wrong kind.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace platform::Settings {

std::string Text(std::string_view path, std::string_view fallback = {});
bool Bool(std::string_view path, bool fallback = false);
int Int(std::string_view path, int fallback = 0);
double Number(std::string_view path, double fallback = 0);
// A whole section; empty when absent.
Value::Map Section(std::string_view path);

// Changes a setting for this run, as the command line and tests do.
void Override(std::string_view path, Value value);

} // namespace platform::Settings
