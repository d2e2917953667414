// Where the analytics stand-ins write what they would have sent: analytics.jsonl in the data folder.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace platform {

// A full file becomes analytics.1.jsonl, in place of the one before.
inline constexpr size_t AnalyticsFileLimit = 1 << 20;

// One line, with its tokens masked. A folder that can't be written loses it.
void RecordAnalytics(std::string_view service, std::string_view name, const Value::Map& values = {});

// Cuts each partner token in the text, also inside a link or a query, to its first 20 characters and "...".
std::string MaskTokens(std::string_view text);
std::string MaskToken(std::string_view token);

} // namespace platform
