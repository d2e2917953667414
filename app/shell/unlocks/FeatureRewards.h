// Rewards as feature screens give them: for reaching a value, or for a rank.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/definitions/rewards/RewardDetail.h"

struct RewardDetailExt : RewardDetail {
    bool Satify(int value) const { return value >= requireValue; }
    // The whole bundle, or with `randomRewardObject` a draw of different rewards from it.
    std::vector<RewardObject> GetRandomRewards() const;

    void Describe(Fields& f) override;

    int requireValue = 0;
    bool randomRewardObject = false;
    int randomRewardObjectAmount = 0;
};

struct FeatureRewardDetail : zelto::BaseData {
    bool Satify(int rank) const { return isRankRange ? rankMin <= rank && rank <= rankMax : rank == rankMin; }
    // "4 - 10", or "1".
    std::string GetRankString() const;

    void Describe(Fields& f) override;

    bool isRankRange = false;
    int rankMin = 0;
    int rankMax = 0;
    Sprite icon;
    RewardDetail rewardDetail;
};
