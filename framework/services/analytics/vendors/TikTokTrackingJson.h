// The body of an event report to the mini-game platform, within that platform's limits.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace zelto::tracking::TikTokTrackingJson {

bool IsValidEventName(std::string_view name, std::string& reason);
bool IsValidKey(std::string_view key);

// Texts are cut to their limits, and parameters that can't be sent are left out.
std::string BuildBody(std::string_view clientId, std::string_view sessionId, std::string_view eventName,
                      const Value::Map& parameters, std::string_view platform, std::string_view build);

} // namespace zelto::tracking::TikTokTrackingJson
