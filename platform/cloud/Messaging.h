// Messages pushed by the cloud. The stand-in hands out a token, and no message ever comes.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"

namespace platform::Messaging {

// The first subscription registers the device, which raises onTokenReceived.
Task<> Subscribe(std::string topic);
// The setting "standIns.messaging.fail" makes it a no.
Task<bool> RequestPermission();

inline Event<const std::string&> onTokenReceived;

} // namespace platform::Messaging
