// The money ladders of the cash streak: for each mode its tiers, and for each tier its rungs.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/shell/modes/GameModeEnum.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace Feature::Streak {

// One rung.
struct StreakPrizeData {
    void Describe(Fields& f);

    int money = 0;
    // A safe rung: a run that ends above it still pays it.
    bool isHighlighted = false;
    std::string customLevelSequence;
    AudioClip completeAudioClip;
};

struct StreakTierData {
    void Describe(Fields& f);

    // 0 is the free tier, 1 the one behind an ad, 2 and 3 are bought.
    int index = 0;
    // For analytics.
    std::string name;
    // The boosters that a run starts with: one number for all, or one each with commas between.
    std::string boosterValueString;
    bool useCustomLevelSequence = false;
    AudioClip introAudioClip;
    // The lowest first.
    std::vector<StreakPrizeData> prizes;
};

struct GameModeStreak {
    void Describe(Fields& f);

    GameModeEnum gameMode = GameModeEnum::Deal;
    std::vector<StreakTierData> streakTiers;
};

// Of two entries for one mode, or two tiers with one index, the first counts.
class StreakConfig : public zelto::SingletonScriptObject<StreakConfig> {
public:
    std::span<const StreakTierData> operator[](GameModeEnum minigame) const;
    // Null, and no rungs, for a tier that doesn't exist.
    const StreakTierData* GetTier(GameModeEnum minigame, int index) const;
    std::span<const StreakPrizeData> GetPrizes(GameModeEnum minigame, int index) const;

    void Describe(Fields& f) override;

private:
    std::vector<GameModeStreak> gameModeStreaks;
};

} // namespace Feature::Streak
