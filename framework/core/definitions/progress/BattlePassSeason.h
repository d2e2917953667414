// A battle pass: a track of levels that a stat climbs, each with a free and a premium reward.
#pragma once

#include "framework/core/definitions/rewards/RewardDetail.h"

namespace zelto {

struct BattlePassLevel {
    BattlePassLevel() = default;
    explicit BattlePassLevel(int level) : level(level), reward("Reward"), premiumReward("Premium Reward") {}

    void Describe(Fields& f);
    std::string ToString() const { return "Level " + std::to_string(level); }

    int level = 0;
    int requireValue = 0;
    RewardDetail reward;
    RewardDetail premiumReward;
};

// Its rewards get ids of their own.
BattlePassLevel Clone(const BattlePassLevel& original);

struct BattlePassTrack {
    void Describe(Fields& f);
    const BattlePassLevel* FindLevel(int level) const;
    int MaxLevel() const { return finalLevel.level; }

    int requireStatId = NoId;
    int premiumStatId = NoId; // is 1 once the premium track is bought
    std::string requireDescription;
    std::vector<BattlePassLevel> levels;
    BattlePassLevel finalLevel;
};

struct BattlePassSeason : BaseData, BattlePassTrack {
    BattlePassSeason() = default;
    explicit BattlePassSeason(std::string name) : BaseData(std::move(name)) { finalLevel = BattlePassLevel(-1); }

    void Describe(Fields& f) override;
};

} // namespace zelto
