/*
 * Turns an event and its parameters into text, for the debug log and for vendors that take only
 * strings.
 */
#include "framework/services/analytics/TrackingEvent.h"

#include <fmt/format.h>

namespace zelto::tracking {

std::string TrackingEvent::ToString() const {
    std::string text = fmt::format("<{}> ", name);
    // Every pair ends in a bar, the last one too: an event "end" with the flag win set gives
    // "<end> (win,True)|".
    for (const auto& [key, parameter] : contents) text += fmt::format("({},{})|", key, ParameterText(parameter));
    return text;
}

std::string ParameterText(const Value& parameter) {
    if (parameter.IsBool()) return parameter.AsBool() ? "True" : "False";
    // Fractions go through fmt, whose default form is the shortest text that reads back as the
    // same double: 0.1 stays "0.1".
    return parameter.IsNumber() && !parameter.IsInteger() ? fmt::format("{}", parameter.AsDouble())
                                                          : parameter.ToString();
}

} // namespace zelto::tracking
