// What goes along with a crash report. The stand-in keeps it in memory and sends nothing.
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace platform::CrashKeys {

void Set(const std::string& key, std::string value);
const OrderedMap<std::string, std::string>& All();

} // namespace platform::CrashKeys
