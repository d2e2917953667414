#include "games/screwpuzzle/rules/Interstitials.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text/Strings.h"

namespace HZ {

std::vector<int> ParseStepList(std::string_view text) {
    std::vector<int> steps;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view part = Trim(text.substr(start, end - start));
        int value = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (!part.empty() && error == std::errc() && rest == part.data() + part.size()) steps.push_back(value);
        start = end + 1;
    }
    return steps;
}

bool IsShowWinInterAds(PlayModeRequirement requirement, int midStep, std::vector<int>& steps,
                       std::string_view remoteText) {
    if (requirement != PlayModeRequirement::FREE && requirement != PlayModeRequirement::ADS) return false;
    if (steps.empty()) steps = ParseStepList(remoteText);
    return std::ranges::find(steps, midStep) != steps.end();
}

} // namespace HZ
