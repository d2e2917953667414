// Reads the opt-out fields of the US sections of a Global Privacy Platform string.
#pragma once

#include <string_view>

namespace zelto::GppUsOptOut {

// `sectionIds` are joined by "_". A string that can't be read gets a warning, and counts as no opt-out.
bool IsOptedOut(std::string_view gppString, std::string_view sectionIds);

} // namespace zelto::GppUsOptOut
