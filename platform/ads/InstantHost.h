// The page that hosts a web build. On this platform there is none: calls go nowhere unless something listens.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace platform::InstantHost {

// The function's name and its argument, if any. A host answers with messages to the node "FBInstantObject".
inline Event<const std::string&, const std::string&> onCall;

inline void Call(const std::string& function, const std::string& argument = {}) {
    onCall(function, argument);
}

} // namespace platform::InstantHost
