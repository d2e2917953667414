// A remote list of ladder steps, such as "3 6 9": whole numbers apart by spaces. A part that is no whole number (a
// word, a stray sign) is skipped, and runs of spaces count as one, so a malformed value never stops a flow.
#pragma once

#include <string_view>
#include <vector>

std::vector<int> ParseStepList(std::string_view text);
