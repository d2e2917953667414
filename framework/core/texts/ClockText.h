// The text of a countdown.
#pragma once

#include <string>

// "12:34", from an hour on "12:34:56", from a day on "1d 02:03:04". Fractions and a minus sign are not shown.
std::string ToHourFormat(double seconds);
// Its minutes and seconds alone, with no hours or days: "12:34" for 1:12:34 too.
std::string ToMinuteFormat(double seconds);
