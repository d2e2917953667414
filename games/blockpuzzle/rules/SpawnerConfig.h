// The spawner's settings: the shape pools, their weights, and the score stages that move the weights.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "framework/core/definitions/records/BaseData.h"
#include "games/blockpuzzle/rules/ShapeData.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass {

struct ScorePerStageData {
    void Describe(Fields& f);

    // The score at which the next stage begins.
    int Score = 0;
};

struct WeightPool {
    void Describe(Fields& f);

    float BaseWeight = 0;
    GrowType GrowType = GrowType::Increase;
    // The change for each stage or level.
    float GrowWeight = 0;
};

// One shape of a pool; every entry is as likely, so a shape listed twice is twice as likely.
struct ShapeRatio {
    void Describe(Fields& f);
    // A ratio naming a shape made in code.
    static ShapeRatio Of(std::shared_ptr<const ShapeData> shape);

    // The asset, loaded on first use; null for a path that names none.
    const ShapeData* Shape() const;

    AssetRef<ShapeData> ShapeData;

private:
    mutable std::shared_ptr<const tevrinquass::ShapeData> loaded;
};

struct PoolShapeConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // Weight rule of the pool: base plus (or minus) the step times the stage, never below the floor. A pool whose grow
    // type is neither keeps its weight.
    void UpdateWeightFollowEndless(int stage, float minimumWeight);
    void UpdateWeightFollowLevel(int level, float minimumWeight);

    // The current weight, moved only in the spawner's own copy.
    float Weight = 0;
    // The pool's kind, and its key in a saved offer: distinct among the pools, never `None`.
    ShapeType ShapeType = ShapeType::None;
    WeightPool WeightPoolAdventure;
    WeightPool WeightPoolClassic;
    std::vector<ShapeRatio> ShapeRatios;
};

struct ShapeSpawnerConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    float TotalWeight() const;
    // The first pool whose running sum of weights exceeds a draw in [0, total], both ends possible; -1 when the draw is
    // the total or there are no pools.
    int GetRandomIndexPool(RandomStream& random) const;
    // A uniform pick; null for an empty pool.
    static const ShapeData* GetRandomShapebyPool(const std::vector<ShapeRatio>& ratios, RandomStream& random);
    // Null when no pool is chosen or the chosen pool has no shapes.
    const ShapeData* GetRandomShapeByWeight(RandomStream& random) const;

    // The first pool of that kind; null for `None` or a kind no pool has.
    const PoolShapeConfig* PoolOf(ShapeType type) const;

    float MinimunWeight = 0.1f;
    float MinOccupiedOfferOneBeauty = 0.3f;
    float MaxOccupiedOfferOneBeauty = 0.6f;
    float MinOccupiedOfferTwoBeauty = 0.6f;
    float MaxOccupiedOfferTwoBeauty = 0.8f;
    float MinOccupiedOfferThreeBeauty = 0.8f;
    float MaxOccupiedOfferThreeBeauty = 1.0f;
    // Ascending.
    std::vector<ScorePerStageData> ScorePerStages;
    // The order is frozen once shipped: saves name a shape by its pool's kind and its place in the pool.
    std::vector<PoolShapeConfig> PoolShapeConfigs;
};

} // namespace tevrinquass
