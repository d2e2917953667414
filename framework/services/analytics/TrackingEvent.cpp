#include "framework/services/analytics/TrackingEvent.h"

#include <fmt/format.h>

namespace zelto::tracking {

std::string TrackingEvent::ToString() const {
    std::string text = fmt::format("<{}> ", name);
    for (const auto& [key, parameter] : contents) text += fmt::format("({},{})|", key, parameter.ToString());
    return text;
}

} // namespace zelto::tracking
