// Hands links to the desktop's browser or store.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace platform::Browser {

// Refuses, with a warning, all but http, https and market addresses. A run without a window starts no program.
bool Open(const std::string& url);

// Raised for each address that was accepted.
inline Event<const std::string&> onOpen;

} // namespace platform::Browser
