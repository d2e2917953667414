/*
 * Finds a clip in two linear searches, first for the mode and then for the key among its entries.
 * GetAudioClip builds on GetAudioEntry, which builds on the mode lookup, so a miss at any step
 * comes out as an empty clip.
 */
#include "app/features/streak/StreakAudioConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace Feature::Streak {

REGISTER_CLASS(StreakAudioConfig);

void StreakAudioEntry::Describe(Fields& f) {
    f.Optional("key", key);
    f.Optional("audioClip", audioClip);
}

void GameModeStreakAudio::Describe(Fields& f) {
    f.Optional("gameMode", gameMode);
    f.Optional("audioEntries", audioEntries);
}

void StreakAudioConfig::Describe(Fields& f) {
    f.Optional("gameModeStreaks", gameModeStreaks);
}

std::span<const StreakAudioEntry> StreakAudioConfig::operator[](GameModeEnum minigame) const {
    const auto found = std::ranges::find(gameModeStreaks, minigame, &GameModeStreakAudio::gameMode);
    if (found == gameModeStreaks.end()) return {};
    return found->audioEntries;
}

const StreakAudioEntry* StreakAudioConfig::GetAudioEntry(GameModeEnum minigame, std::string_view key) const {
    // Without this check an empty key would match an entry whose own key was left blank.
    if (key.empty()) return nullptr;
    const std::span entries = (*this)[minigame];
    const auto found = std::ranges::find(entries, key, &StreakAudioEntry::key);
    // The pointer leads into the config's own vector and holds only while that vector is
    // unchanged.
    return found == entries.end() ? nullptr : &*found;
}

AudioClip StreakAudioConfig::GetAudioClip(GameModeEnum minigame, std::string_view key) const {
    const StreakAudioEntry* entry = GetAudioEntry(minigame, key);
    return entry ? entry->audioClip : AudioClip();
}

} // namespace Feature::Streak
