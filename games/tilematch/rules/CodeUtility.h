// Numbers read from remote texts and tool inputs, the same on every device: no locale takes part.
#pragma once

#include <string_view>

namespace Match3::CodeUtility {

// Plain reads: a text that is no such number throws std::invalid_argument (out of range: std::out_of_range).
// Float and double allow white space, a leading sign, a decimal point, an exponent and "," between thousands; an int
// allows white space and a leading sign only.
float ParseFloat(std::string_view value);
double ParseDouble(std::string_view value);
int ParseInt(std::string_view value);

// White space, a leading sign, a decimal point and an exponent. An int may carry zero decimals alone: "12.0" is 12,
// "12.5" and "1,000" are refused.
bool TryParseFloat(std::string_view source, float& value);
bool TryParseInt(std::string_view source, int& value);
// White space, a leading or a trailing sign, a decimal point and "," between thousands: "1,000.5" is 1000.5.
bool TryParseDouble(std::string_view source, double& value);

} // namespace Match3::CodeUtility
