// Keeps where the install came from as short analytics user properties.
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace zelto::tracking::AttributionTracking {

// A later launch keeps what the first one stored.
void OnConversionData(const Value& conversionData);
void SetAttributionId(const std::string& attributionId);
// Hands the stored properties to analytics again.
void ApplyCached();

} // namespace zelto::tracking::AttributionTracking
