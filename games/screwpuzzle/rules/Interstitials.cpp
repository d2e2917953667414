/*
 * Answers whether the step just won is in the play mode's list, parsing that list lazily.
 */
#include "games/screwpuzzle/rules/Interstitials.h"

#include <algorithm>

#include "app/features/streak/StreakRungList.h"

namespace HZ {

bool IsShowWinInterAds(PlayModeRequirement requirement, int midStep, std::vector<int>& steps,
                       std::string_view remoteText) {
    if (requirement != PlayModeRequirement::FREE && requirement != PlayModeRequirement::ADS) return false;
    // Emptiness marks an unfilled list, so later changes of the text are ignored once steps exist.
    if (steps.empty()) steps = Feature::Streak::ParseStepList(remoteText);
    return std::ranges::find(steps, midStep) != steps.end();
}

} // namespace HZ
