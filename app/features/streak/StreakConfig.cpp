/*
 * Reads the ladders from content and looks them up by mode, then by tier index. Each lookup builds
 * on the one before, and an unknown mode or tier comes out as an empty span or null, so callers
 * can loop over the rungs without a check of their own.
 */
#include "app/features/streak/StreakConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace Feature::Streak {

REGISTER_CLASS(StreakConfig);

void StreakPrizeData::Describe(Fields& f) {
    f.Optional("money", money);
    f.Optional("isHighlighted", isHighlighted);
    f.Optional("customLevelSequence", customLevelSequence);
    f.Optional("completeAudioClip", completeAudioClip);
}

void StreakTierData::Describe(Fields& f) {
    f.Optional("index", index);
    f.Optional("name", name);
    f.Optional("boosterValueString", boosterValueString);
    f.Optional("useCustomLevelSequence", useCustomLevelSequence);
    f.Optional("introAudioClip", introAudioClip);
    f.Optional("prizes", prizes);
}

void GameModeStreak::Describe(Fields& f) {
    f.Optional("gameMode", gameMode);
    f.Optional("streakTiers", streakTiers);
}

void StreakConfig::Describe(Fields& f) {
    f.Optional("gameModeStreaks", gameModeStreaks);
}

std::span<const StreakTierData> StreakConfig::operator[](GameModeEnum minigame) const {
    const auto found = std::ranges::find(gameModeStreaks, minigame, &GameModeStreak::gameMode);
    if (found == gameModeStreaks.end()) return {};
    return found->streakTiers;
}

const StreakTierData* StreakConfig::GetTier(GameModeEnum minigame, int index) const {
    const std::span tiers = (*this)[minigame];
    // The tier's index field is matched, not its place in the list, so tiers may be listed in any
    // order or with gaps.
    const auto found = std::ranges::find(tiers, index, &StreakTierData::index);
    return found == tiers.end() ? nullptr : &*found;
}

std::span<const StreakPrizeData> StreakConfig::GetPrizes(GameModeEnum minigame, int index) const {
    const StreakTierData* tier = GetTier(minigame, index);
    if (!tier) return {};
    // A view of the tier's own rungs, not a copy; it mustn't outlive them.
    return tier->prizes;
}

} // namespace Feature::Streak
