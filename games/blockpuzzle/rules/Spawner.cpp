/*
 * Draws an offer of three shapes, improves it with suggestions for the board, and decides the gems
 * and the revive set. `CreateShapesFollowType` runs the whole chain: pool weights from the score,
 * weighted draws tested by `SmartBoardSim`, then the beauty and the region replacements on the
 * same three slots. The settings come in twice: pool weights are written to the copy, while stages
 * and the weight floor are read from the shared one. All chance comes from the stream passed in,
 * so the order of the draws is part of the result.
 */
#include "games/blockpuzzle/rules/Spawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "games/blockpuzzle/rules/BoardAnalyzer.h"
#include "games/blockpuzzle/rules/SmartBoardSim.h"

namespace tevrinquass::Spawner {

namespace {

// Every entry has the same chance, and an empty list gives null, which callers use to fall back to
// another list.
const ShapeData* PickFrom(std::span<const ShapeData* const> shapes, RandomStream& random) {
    if (shapes.empty()) return nullptr;
    return shapes[random.Index(shapes.size())];
}

void LogWeights(const ShapeSpawnerConfig& copy) {
    for (const PoolShapeConfig& pool : copy.PoolShapeConfigs) {
        Log::Info("{}: {}", static_cast<int>(pool.ShapeType), pool.Weight);
    }
    Log::Info("Total weight: {}", copy.TotalWeight());
}

// Puts suggestions into randomly chosen slots, testing the whole set after each try, so a later
// slot is judged together with the earlier replacements. When no try passes, the slot keeps the
// last one.
void Replace(Upcoming& upcoming, int count, std::vector<const ShapeData*> suggestions, int tries,
             const BoardMatrix& board, RandomStream& random) {
    if (count <= 0 || suggestions.empty()) return;
    // No more slots than suggestions: each round uses up one entry, so the list can't run empty
    // before a draw. A count of 2 with one suggestion changes one slot.
    count = std::min({count, 3, static_cast<int>(suggestions.size())});
    std::vector<int> freeSlots{0, 1, 2};
    for (int n = 0; n < count; ++n) {
        const size_t taken = random.Index(freeSlots.size());
        const int slot = freeSlots[taken];
        // A slot that was taken leaves the list, so no slot is replaced twice in one call.
        freeSlots.erase(freeSlots.begin() + static_cast<std::ptrdiff_t>(taken));
        size_t chosen = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            chosen = random.Index(suggestions.size());
            upcoming[static_cast<size_t>(slot)] = suggestions[chosen];
            if (SmartBoardSim::IsSequencePossible(board, upcoming)) break;
        }
        // The entry left in the slot goes, whether or not the set passed, so the next slot can't
        // draw that same entry.
        suggestions.erase(suggestions.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

} // namespace

ShapeSpawnType OfferTypeOf(float occupancy, const ShapeSpawnerConfig& c, OfferRule rule) {
    if (occupancy < c.MinOccupiedOfferOneBeauty) return ShapeSpawnType::Normal;
    // Here only the upper bounds are tested, so a value in a gap falls to the next kind. With
    // MaxOne 0.5, MinTwo 0.55 and MaxTwo 0.7, an occupancy of 0.52 gives TwoBeauty here and
    // OneBeauty under the turn flow rule.
    if (rule == OfferRule::Spawner) {
        if (occupancy < c.MaxOccupiedOfferOneBeauty) return ShapeSpawnType::OneBeauty;
        if (occupancy < c.MaxOccupiedOfferTwoBeauty) return ShapeSpawnType::TwoBeauty;
        if (occupancy <= c.MaxOccupiedOfferThreeBeauty) return ShapeSpawnType::ThreeBeauty;
        // A board fuller than the top of the last range goes back to OneBeauty.
        return ShapeSpawnType::OneBeauty;
    }
    if (occupancy < c.MaxOccupiedOfferOneBeauty) return ShapeSpawnType::OneBeauty;
    if (c.MinOccupiedOfferTwoBeauty <= occupancy && occupancy < c.MaxOccupiedOfferTwoBeauty) {
        return ShapeSpawnType::TwoBeauty;
    }
    if (c.MinOccupiedOfferThreeBeauty <= occupancy && occupancy <= c.MaxOccupiedOfferThreeBeauty) {
        return ShapeSpawnType::ThreeBeauty;
    }
    return ShapeSpawnType::OneBeauty;
}

int RegionReplacements(ShapeSpawnType type) {
    switch (type) {
        case ShapeSpawnType::OneBeauty:
            return 1;
        case ShapeSpawnType::TwoBeauty:
            return 2;
        case ShapeSpawnType::ThreeBeauty:
            return 3;
        default:
            // Zero makes `Replace` return before it draws anything, so the offer stays as the
            // beauty step left it.
            return 0;
    }
}

int StageOf(std::span<const ScorePerStageData> stages, int score) {
    for (size_t i = 0; i < stages.size(); ++i) {
        // The test is strict, so reaching a stage's score moves on to the next. With scores 100,
        // 300 and 600, a score of 50 gives 0, 100 gives 1 and 900 gives 2.
        if (stages[i].Score > score) return static_cast<int>(i);
    }
    return std::max(static_cast<int>(stages.size()) - 1, 0);
}

void CalculateWeightBasedOnScore(ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared, int score) {
    const int stage = StageOf(shared.ScorePerStages, score);
    for (PoolShapeConfig& pool : copy.PoolShapeConfigs) pool.UpdateWeightFollowEndless(stage, shared.MinimunWeight);
    LogWeights(copy);
}

void CalculateWeightBasedOnLevel(ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared, int level) {
    for (PoolShapeConfig& pool : copy.PoolShapeConfigs) pool.UpdateWeightFollowLevel(level, shared.MinimunWeight);
    LogWeights(copy);
}

Upcoming CreateSmartShape(ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared, const Catalogue& catalogue,
                          const BoardMatrix& board, int score, RandomStream& random) {
    // The weights must be set before the first draw, since `GetRandomShapeByWeight` draws from
    // this copy's pools.
    CalculateWeightBasedOnScore(copy, shared, score);
    Upcoming upcoming{};
    for (int attempt = 0; attempt < 6; ++attempt) {
        for (const ShapeData*& slot : upcoming) {
            slot = copy.GetRandomShapeByWeight(random);
            // The weighted draw can come back with nothing; an empty slot would make the
            // feasibility test fail, so any catalogue shape fills it.
            if (!slot) slot = PickFrom(catalogue.shapeDatas, random);
        }
        if (SmartBoardSim::IsSequencePossible(board, upcoming)) {
            Log::Info("Found valid set after {} attempts", attempt);
            return upcoming;
        }
    }
    // Slots 0 and 1 keep the shapes of the sixth draw.
    upcoming[2] = PickFrom(catalogue.rescues, random);
    return upcoming;
}

void ReplaceFitShapes2(Upcoming& upcoming, int count, const Catalogue& catalogue, const BoardMatrix& board,
                       RandomStream& random) {
    Replace(upcoming, count, BoardAnalyzerBeauty::AnalyzeBoardAndSuggestBeautifulShapes(board, catalogue.shapeDatas), 5,
            board, random);
}

void ReplaceFitShapes(Upcoming& upcoming, int count, const Catalogue& catalogue, const BoardMatrix& board,
                      RandomStream& random) {
    std::vector<const ShapeData*> suggestions =
        BoardAnalyzer::AnalyzeBoardAndSuggestShapes(board, catalogue.shapeDatas);
    Log::Info("Suggest count: {}", suggestions.size());
    for (size_t i = 0; i < suggestions.size(); ++i) Log::Info("Suggest shape {}: {}", i, suggestions[i]->name);
    // The list is moved, so it must be logged before this call.
    Replace(upcoming, count, std::move(suggestions), 10, board, random);
}

Upcoming CreateShapesFollowType(ShapeSpawnType type, ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared,
                                const Catalogue& catalogue, const BoardMatrix& board, int score, RandomStream& random) {
    Upcoming upcoming = CreateSmartShape(copy, shared, catalogue, board, score, random);
    // The beauty step comes first, so the region step can overwrite its choices. For TwoBeauty,
    // two replacements by each step over three slots share at least one slot, and there the region
    // shape stays.
    ReplaceFitShapes2(upcoming, 2, catalogue, board, random);
    ReplaceFitShapes(upcoming, RegionReplacements(type), catalogue, board, random);
    return upcoming;
}

GoalItemType DrawSlotGem(PlayMode mode, const GoalTable& goals, RandomStream& random) {
    if (mode != PlayMode::Adventure || goals.empty()) return GoalItemType::None;
    std::vector<GoalItemType> remaining;
    for (const auto& [gem, count] : goals) {
        if (count > 0) remaining.push_back(gem);
    }
    // When all goals are met, the function returns before the roll and uses no random draw.
    if (remaining.empty() || random.Range(0, 3) == 0) return GoalItemType::None;
    // Open goals are equally likely whatever their remaining counts: with two open, each has one
    // chance in three and no gem has the last.
    return remaining[random.Index(remaining.size())];
}

bool IsHardTurn(const BoardMatrix& board, const Upcoming& upcoming) {
    // Each shape is tested alone on the board as it stands, so one that would fit only after
    // another clears a line still makes the turn hard. Empty slots are passed over.
    return std::ranges::any_of(upcoming, [&](const ShapeData* shape) { return shape && !FitsAnywhere(board, *shape); });
}

std::vector<const ShapeData*> GetShapeWatchAds(const BoardMatrix& board, const Catalogue& catalogue,
                                               RandomStream& random) {
    std::vector<const ShapeData*> shapes;
    for (int attempt = 0; attempt < 15; ++attempt) {
        // Each attempt starts from an empty list, so the result has exactly three entries, and
        // after the last failure entries 0 and 1 are those of the fifteenth draw.
        shapes.clear();
        for (int i = 0; i < 3; ++i) {
            const ShapeData* shape = PickFrom(catalogue.watchAds, random);
            shapes.push_back(shape ? shape : PickFrom(catalogue.shapeDatas, random));
        }
        if (SmartBoardSim::IsSequencePossible(board, shapes)) {
            Log::Info("Found valid set after {} attempts", attempt);
            return shapes;
        }
    }
    shapes[2] = PickFrom(catalogue.watchAds, random);
    return shapes;
}

} // namespace tevrinquass::Spawner
