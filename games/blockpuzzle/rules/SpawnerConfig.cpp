/*
 * Loads the spawner's settings by field name, moves the pool weights with the stage or level, and
 * draws shapes from the pools. A draw has two steps: a pool is picked in proportion to its current
 * Weight, then one entry of that pool is picked. The weight updates write the same Weight that the
 * draws read, so a caller moves the weights first and draws afterwards. A shape's asset is loaded
 * only when its entry is asked for it.
 */
#include "games/blockpuzzle/rules/SpawnerConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace tevrinquass {

REGISTER_CLASS(PoolShapeConfig);
REGISTER_CLASS(ShapeSpawnerConfig);

void ScorePerStageData::Describe(Fields& f) {
    f.Optional("Score", Score);
}

void WeightPool::Describe(Fields& f) {
    f.Optional("BaseWeight", BaseWeight);
    f.Optional("GrowType", GrowType);
    f.Optional("GrowWeight", GrowWeight);
}

void ShapeRatio::Describe(Fields& f) {
    f.Required("ShapeData", ShapeData);
}

ShapeRatio ShapeRatio::Of(std::shared_ptr<const tevrinquass::ShapeData> shape) {
    ShapeRatio ratio;
    ratio.loaded = std::move(shape);
    return ratio;
}

const ShapeData* ShapeRatio::Shape() const {
    // A shape given through Of takes precedence over the asset reference. A load that yields null
    // leaves `loaded` empty, so the next call tries again.
    if (!loaded && ShapeData) loaded = ShapeData.Load();
    return loaded.get();
}

namespace {

// Works from BaseWeight, not from the current weight, so repeating a step gives the same result.
// With base 10, growth 2 and floor 0.1, step 3 gives 16 on Increase and 4 on Decrease; step 5 on
// Decrease gives 0, raised to 0.1.
float GrownWeight(const WeightPool& pool, int step, float current, float minimumWeight) {
    float weight = 0;
    switch (pool.GrowType) {
        case GrowType::Increase:
            weight = pool.BaseWeight + pool.GrowWeight * static_cast<float>(step);
            break;
        case GrowType::Decrease:
            weight = pool.BaseWeight - pool.GrowWeight * static_cast<float>(step);
            break;
        default:
            // Leaves before the floor is applied, so this weight may stay below the minimum.
            return current;
    }
    return std::max(weight, minimumWeight);
}

} // namespace

void PoolShapeConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("Weight", Weight);
    f.Required("ShapeType", ShapeType);
    f.Optional("WeightPoolAdventure", WeightPoolAdventure);
    f.Optional("WeightPoolClassic", WeightPoolClassic);
    f.Optional("ShapeRatios", ShapeRatios);
}

void PoolShapeConfig::UpdateWeightFollowEndless(int stage, float minimumWeight) {
    Weight = GrownWeight(WeightPoolClassic, stage, Weight, minimumWeight);
}

void PoolShapeConfig::UpdateWeightFollowLevel(int level, float minimumWeight) {
    Weight = GrownWeight(WeightPoolAdventure, level, Weight, minimumWeight);
}

void ShapeSpawnerConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("MinimunWeight", MinimunWeight);
    f.Optional("MinOccupiedOfferOneBeauty", MinOccupiedOfferOneBeauty);
    f.Optional("MaxOccupiedOfferOneBeauty", MaxOccupiedOfferOneBeauty);
    f.Optional("MinOccupiedOfferTwoBeauty", MinOccupiedOfferTwoBeauty);
    f.Optional("MaxOccupiedOfferTwoBeauty", MaxOccupiedOfferTwoBeauty);
    f.Optional("MinOccupiedOfferThreeBeauty", MinOccupiedOfferThreeBeauty);
    f.Optional("MaxOccupiedOfferThreeBeauty", MaxOccupiedOfferThreeBeauty);
    f.Optional("ScorePerStages", ScorePerStages);
    f.Optional("PoolShapeConfigs", PoolShapeConfigs);
}

float ShapeSpawnerConfig::TotalWeight() const {
    float total = 0;
    for (const PoolShapeConfig& pool : PoolShapeConfigs) total += pool.Weight;
    return total;
}

int ShapeSpawnerConfig::GetRandomIndexPool(RandomStream& random) const {
    const float draw = random.Range(0.0f, TotalWeight());
    float sum = 0;
    for (size_t i = 0; i < PoolShapeConfigs.size(); ++i) {
        sum += PoolShapeConfigs[i].Weight;
        // With weights 1 and 3, a draw of 0.5 picks index 0 and a draw of 1.0 picks index 1. The
        // strict comparison also keeps a pool of weight zero from being chosen.
        if (sum > draw) return static_cast<int>(i);
    }
    return -1;
}

const ShapeData* ShapeSpawnerConfig::GetRandomShapebyPool(const std::vector<ShapeRatio>& ratios, RandomStream& random) {
    if (ratios.empty()) return nullptr;
    return ratios[random.Index(ratios.size())].Shape();
}

const ShapeData* ShapeSpawnerConfig::GetRandomShapeByWeight(RandomStream& random) const {
    const int pool = GetRandomIndexPool(random);
    // Tested before the cast, which would turn -1 into a huge index.
    if (pool < 0) return nullptr;
    return GetRandomShapebyPool(PoolShapeConfigs[static_cast<size_t>(pool)].ShapeRatios, random);
}

const PoolShapeConfig* ShapeSpawnerConfig::PoolOf(ShapeType type) const {
    if (type == ShapeType::None) return nullptr;
    const auto found = std::ranges::find(PoolShapeConfigs, type, &PoolShapeConfig::ShapeType);
    // Points into the vector, so it is valid only until PoolShapeConfigs is resized or replaced.
    return found == PoolShapeConfigs.end() ? nullptr : &*found;
}

} // namespace tevrinquass
