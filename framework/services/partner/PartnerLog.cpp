/*
 * Builds one marked log line, masking only after formatting so that tokens passed as arguments are
 * covered too.
 */
#include "framework/services/partner/PartnerLog.h"

#include "platform/analytics/AnalyticsFile.h"

namespace pocket_offer {

void PartnerLog::Write(LogLevel level, std::string_view mark, fmt::string_view format, fmt::format_args args) const {
    // Tested first, so a dropped line costs no formatting.
    if (!enableDebugLogs && level != LogLevel::Error) return;
    Log::Write(level, fmt::format("[PocketOffer] {} {}", mark, platform::MaskTokens(fmt::vformat(format, args))));
}

} // namespace pocket_offer
