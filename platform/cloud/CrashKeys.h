// What goes along with a crash report. The stand-in keeps it in memory and sends nothing.
#pragma once

#include <deque>
#include <string>

#include "engine/core/OrderedMap.h"

namespace platform::CrashKeys {

void Set(const std::string& key, std::string value);
const OrderedMap<std::string, std::string>& All();

// A line for the report's own log, which keeps the latest ones.
void AddLine(std::string line);
const std::deque<std::string>& Lines();

} // namespace platform::CrashKeys
