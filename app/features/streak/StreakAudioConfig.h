// The ladder's voice lines and sounds, by mode and key.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/modes/GameModeEnum.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace Feature::Streak {

struct StreakAudioEntry {
    void Describe(Fields& f);

    std::string key;
    AudioClip audioClip;
};

struct GameModeStreakAudio {
    void Describe(Fields& f);

    GameModeEnum gameMode = GameModeEnum::Deal;
    std::vector<StreakAudioEntry> audioEntries;
};

// Of two entries with one key the first counts, and an empty key finds nothing.
class StreakAudioConfig : public zelto::SingletonScriptObject<StreakAudioConfig> {
public:
    std::span<const StreakAudioEntry> operator[](GameModeEnum minigame) const;
    // Null, and an empty clip, for a key that the mode doesn't have.
    const StreakAudioEntry* GetAudioEntry(GameModeEnum minigame, std::string_view key) const;
    AudioClip GetAudioClip(GameModeEnum minigame, std::string_view key) const;

    void Describe(Fields& f) override;

private:
    std::vector<GameModeStreakAudio> gameModeStreaks;
};

} // namespace Feature::Streak
