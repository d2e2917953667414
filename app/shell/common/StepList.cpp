/*
 * Cuts the text at spaces, trims each part and keeps those that parse whole: "3 6x 9" gives 3 and
 * 9.
 */
#include "app/shell/common/StepList.h"

#include <charconv>

std::vector<int> ParseStepList(std::string_view text) {
    std::vector<int> steps;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        std::string_view part = text.substr(at, end - at);
        while (!part.empty() && (part.front() == '\t' || part.front() == '\r' || part.front() == '\n'))
            part.remove_prefix(1);
        while (!part.empty() && (part.back() == '\t' || part.back() == '\r' || part.back() == '\n'))
            part.remove_suffix(1);
        int value = 0;
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check rejects "6x", where parsing stops at the x. A number too big for int sets
        // error and is skipped too.
        if (!part.empty() && error == std::errc{} && last == part.data() + part.size()) steps.push_back(value);
        at = end + 1;
    }
    return steps;
}
