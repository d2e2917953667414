// The spawner's draws: three shapes by weights that follow the score, kept only when all three can be placed in some
// order, then some swapped for shapes that suit the board; the gem of each slot; the revive's three shapes; and the
// kind of offer a board asks for. The spawner component keeps its own copy of the settings, whose pool weights these
// functions move, and shows what they chose.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "games/blockpuzzle/rules/BoardMatrix.h"
#include "games/blockpuzzle/rules/SpawnerConfig.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass::Spawner {

// Each list must hold at least one shape.
struct Catalogue {
    // Every shape that may be offered.
    std::span<const ShapeData* const> shapeDatas;
    // Small shapes for a draw that found no feasible set.
    std::span<const ShapeData* const> rescues;
    // The revive's candidates.
    std::span<const ShapeData* const> watchAds;
};

using Upcoming = std::array<const ShapeData*, 3>;

// The kind of offer that a board's occupancy asks for. Two rules classify it, the same with the default thresholds:
//
// | occupancy o                  | TurnFlow (after the last shape) | Spawner (its own query)  |
// |------------------------------|---------------------------------|--------------------------|
// | o < MinOne                   | Normal                          | Normal                   |
// | MinOne <= o < MaxOne         | OneBeauty                       | OneBeauty (o < MaxOne)   |
// | MinTwo <= o < MaxTwo         | TwoBeauty                       | TwoBeauty (o < MaxTwo)   |
// | MinThree <= o <= MaxThree    | ThreeBeauty                     | ThreeBeauty (o <= MaxThree) |
// | anything else                | OneBeauty                       | OneBeauty                |
//
// They part only where the settings leave a gap between one range's top and the next one's bottom: the turn flow
// gives such a board OneBeauty, the spawner the next kind up.
enum class OfferRule { TurnFlow, Spawner };
ShapeSpawnType OfferTypeOf(float occupancy, const ShapeSpawnerConfig& config, OfferRule rule);
// How many slots the region suggestions replace: 1, 2 or 3 for the beauty kinds, none for Normal and Perfect.
int RegionReplacements(ShapeSpawnType type);

// The index of the first stage whose score is above the score; the last when none is; 0 without stages.
int StageOf(std::span<const ScorePerStageData> stages, int score);
// The copy's pools take the Classic weight rule at the score's stage (stages and floor from the shared settings).
void CalculateWeightBasedOnScore(ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared, int score);
// The same with the Adventure rule and the level number in place of the stage.
void CalculateWeightBasedOnLevel(ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared, int level);

// Weights by the score, then up to 6 draws of three by weight (a draw of nothing takes a catalogue shape) until one is
// feasible; after 6 failures slot 2 takes a rescue shape, untested.
Upcoming CreateSmartShape(ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared, const Catalogue& catalogue,
                          const BoardMatrix& board, int score, RandomStream& random);
// Replaces up to `count` (at most 3) random slots by the beauty suggestions, up to 5 tries a slot until the set is
// feasible; the last try stays either way.
void ReplaceFitShapes2(Upcoming& upcoming, int count, const Catalogue& catalogue, const BoardMatrix& board,
                       RandomStream& random);
// The same with the region suggestions and up to 10 tries a slot.
void ReplaceFitShapes(Upcoming& upcoming, int count, const Catalogue& catalogue, const BoardMatrix& board,
                      RandomStream& random);
// A whole new offer: the smart draw, the beauty replacement of 2, then the region replacement of the kind.
Upcoming CreateShapesFollowType(ShapeSpawnType type, ShapeSpawnerConfig& copy, const ShapeSpawnerConfig& shared,
                                const Catalogue& catalogue, const BoardMatrix& board, int score, RandomStream& random);

// The gem of one offered slot: in Adventure, two chances in three of one of the goals still open, else none.
GoalItemType DrawSlotGem(PlayMode mode, const GoalTable& goals, RandomStream& random);
// Some offered shape fits nowhere on the board.
bool IsHardTurn(const BoardMatrix& board, const Upcoming& upcoming);

// Three revive shapes: up to 15 draws from the revive list until one is feasible; then entry 2 is drawn again,
// untested.
std::vector<const ShapeData*> GetShapeWatchAds(const BoardMatrix& board, const Catalogue& catalogue,
                                               RandomStream& random);

} // namespace tevrinquass::Spawner
