// A player that takes an Adventure level to its end on the game's own rules: the spawner's offers, the drop, the
// clears, the scoring and the end test, with no booster and no revive. The level maker keeps only the levels it wins,
// and the level proofs replay them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/data/TQShapeCatalogue.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/rules/ShapeBuild.h"
#include "games/blockpuzzle/rules/SmartBoardSim.h"
#include "games/blockpuzzle/rules/Spawner.h"

namespace tevrinquass::LevelBot {

// A level is shipped when one of the seeds 1 to kSeeds wins it.
inline constexpr uint64_t kSeeds = 4;

// The counts are filled in on a loss too. An offer drawn right after the winning move is included,
// though none of its shapes is played.
struct Result {
    bool won = false;
    int placements = 0;
    int offers = 0;
    int score = 0;
};

// The offered shapes with their gem squares.
struct Slot {
    // Null once the shape has been placed, which is how ChooseMove knows to pass over the slot.
    const ShapeData* shape = nullptr;
    // One entry for each square, in the order of the shape's Squares(), with None where there is
    // no gem. Placing relies on the two sharing an index.
    std::vector<GoalItemType> gems;
};

// Everything that changes during one playthrough. Offer fills the slots, ChooseMove only reads,
// and Play applies the move and refills when the hand is empty.
struct Game {
    BoardCells cells;
    ScoreState score;
    ShapeSpawnerConfig spawner;
    std::array<Slot, 3> slots;
    int currentShapeCount = 0;
    // Judged against the board at the time of the offer, and kept for all three of its shapes even
    // if later clears make room.
    bool isHardTurn = false;
};

inline BoardMatrix MatrixOf(const BoardCells& cells) {
    return OccupancyOf(cells);
}

// What the spawner does on a new offer: the draws, then for each slot a colour, a gem and its squares.
inline void Offer(Game& game, ShapeSpawnType type, const TevrinQuassConfig& config, const TQShapeCatalogue& catalogue,
                  RandomStream& random) {
    const Spawner::Catalogue lists{catalogue.ShapeDatas(), catalogue.ShapeRescues(), catalogue.ShapeWatchAds()};
    const BoardMatrix board = MatrixOf(game.cells);
    // All three shapes are drawn against the same board, before any of them lands.
    const Spawner::Upcoming upcoming = Spawner::CreateShapesFollowType(type, game.spawner, *config.ShapeSpawnerConfig,
                                                                       lists, board, game.score.totalScore, random);
    const int palette = static_cast<int>(config.TileColorConfig->ColorSprites.size());
    game.isHardTurn = false;
    // The order of the draws matters. The colour is thrown away, but drawing it moves the random
    // stream on; without it the gems and all later offers of a seed would come out differently.
    for (size_t i = 0; i < 3; ++i) {
        Slot& slot = game.slots[i];
        slot.shape = upcoming[i];
        (void)random.Range(0, palette);
        const GoalItemType gem = Spawner::DrawSlotGem(PlayMode::Adventure, game.score.goalItemTargets, random);
        const int squares = slot.shape->GetCountNode();
        slot.gems.assign(static_cast<size_t>(squares), GoalItemType::None);
        if (gem != GoalItemType::None) {
            for (int square : ShapeBuild::RollGemSquares(squares, random)) slot.gems[static_cast<size_t>(square)] = gem;
        }
        // One shape without a place is enough to make the turn hard.
        if (!FitsAnywhere(board, *slot.shape)) game.isHardTurn = true;
    }
    game.currentShapeCount = 3;
}

// A slot of -1 means that no placement was found. The starting value lies far below any real one,
// so the first legal move replaces it even with the penalty for blocking the other shapes.
struct Move {
    int slot = -1;
    int row = 0;
    int col = 0;
    double value = -1e18;
};

// Greedy, one shape ahead: a move after which the other shapes can still all be placed first, then lines and the
// level's gems, then a tidy board.
inline Move ChooseMove(const Game& game) {
    const BoardMatrix board = MatrixOf(game.cells);
    Move best;
    for (int s = 0; s < 3; ++s) {
        const Slot& slot = game.slots[static_cast<size_t>(s)];
        if (!slot.shape) continue;
        std::vector<const ShapeData*> rest;
        for (int o = 0; o < 3; ++o) {
            if (o != s && game.slots[static_cast<size_t>(o)].shape)
                rest.push_back(game.slots[static_cast<size_t>(o)].shape);
        }
        const std::vector<TileAddress> squares = slot.shape->Squares();
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Columns(); ++c) {
                if (!CanPlace(board, *slot.shape, r, c)) continue;
                BoardMatrix next = CloneAndPlace(board, *slot.shape, r, c);
                const FullLines lines = FindFullLines(next);
                int gems = 0;
                if (!lines.Empty()) {
                    // The matrix knows only which cells are filled, so the shape's gems are laid
                    // on a copy of the cells to see which of them the lines would take.
                    BoardCells placed = game.cells;
                    for (size_t k = 0; k < squares.size(); ++k) {
                        placed[static_cast<size_t>(r + squares[k].rowIndex)]
                              [static_cast<size_t>(c + squares[k].columnIndex)]
                                  .gem = slot.gems[k];
                    }
                    for (const TileAddress& cell : ScoredCellsOf(next, lines).all) {
                        const GoalItemType gem =
                            placed[static_cast<size_t>(cell.rowIndex)][static_cast<size_t>(cell.columnIndex)].gem;
                        // A gem counts only while its target is still open.
                        const int* left = game.score.goalItemTargets.Find(gem);
                        if (left && *left > 0) ++gems;
                    }
                }
                // Must follow the gem count, which needs the full lines, and precede the value,
                // which judges the board that is left.
                ClearLines(next, lines);
                // Placing 3 squares on a board with 20 filled, clearing one line of 8 with one
                // wanted gem in it, leaves 15 filled: 40 + 60 - 15 = 85. Without a line it would
                // be -23.
                double value = 40.0 * lines.Count() + 60.0 * gems - next.CountOccupied();
                for (int rr = 0; rr < next.Rows(); ++rr) {
                    for (int cc = 0; cc < next.Columns(); ++cc) {
                        if (next(rr, cc) != 0) continue;
                        int around = 0;
                        // The board's edge counts as filled, so an empty corner needs just one
                        // filled neighbour to be taken for a hole.
                        for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                            around += !next.Inside(rr + dr, cc + dc) || next(rr + dr, cc + dc) != 0 ? 1 : 0;
                        }
                        if (around >= 3) value -= 6;
                    }
                }
                // A penalty and not a ban: when every move blocks the remaining shapes, the bot
                // still plays the best of them.
                if (!rest.empty() && !SmartBoardSim::IsSequencePossible(next, rest)) value -= 10000;
                // Being strict, this leaves a tie with the earliest slot, row and column, so the
                // same board and hand give the same move.
                if (value > best.value) best = {s, r, c, value};
            }
        }
    }
    return best;
}

inline Result Play(const LevelJsonData& level, const TevrinQuassConfig& config, const TQShapeCatalogue& catalogue,
                   uint64_t seed, int maxPlacements = 600) {
    // Offers and scoring draw from this one stream, so a replay needs the same calls in the same
    // order as well as the same seed.
    RandomStream random(seed);
    Game game;
    const int rows = config.GameplayConfig->InitRows;
    const int columns = config.GameplayConfig->InitColumns;
    const int palette = static_cast<int>(config.TileColorConfig->ColorSprites.size());
    game.cells = LayOutLevel(&level, rows, columns, palette);
    game.spawner = Clone(*config.ShapeSpawnerConfig);
    game.score.StartGame(PlayMode::Adventure, 0);
    game.score.SetTarget(PlayMode::Adventure, &level.target);

    Result result;
    Offer(game, ShapeSpawnType::Normal, config, catalogue, random);
    ++result.offers;
    // Running into the limit leaves the level unwon, just as having no move does.
    while (result.placements < maxPlacements) {
        const Move move = ChooseMove(game);
        // The lose test: no offered shape fits.
        if (move.slot < 0) break;
        Slot& slot = game.slots[static_cast<size_t>(move.slot)];
        const std::vector<TileAddress> squares = slot.shape->Squares();
        for (size_t k = 0; k < squares.size(); ++k) {
            BoardCell& cell = game.cells[static_cast<size_t>(move.row + squares[k].rowIndex)]
                                        [static_cast<size_t>(move.col + squares[k].columnIndex)];
            cell.occupied = true;
            cell.gem = slot.gems[k];
            cell.colorIndex = slot.gems[k] == GoalItemType::None ? 0 : -1;
        }
        const BoardMatrix placed = MatrixOf(game.cells);
        const FullLines lines = FindFullLines(placed);
        const ScoredCells scored = ScoredCellsOf(placed, lines);
        // Copied out before the cells are emptied below, since scoring needs the gems and money
        // they held.
        std::vector<ClearedCell> cleared;
        for (const TileAddress& at : scored.all) {
            const BoardCell& cell = game.cells[static_cast<size_t>(at.rowIndex)][static_cast<size_t>(at.columnIndex)];
            cleared.push_back({cell.gem, cell.hasMoney});
        }
        Placement placement;
        placement.squares = static_cast<int>(squares.size());
        placement.rowCells = static_cast<int>(scored.rows.size());
        placement.columnCells = static_cast<int>(scored.columns.size());
        placement.rowCount = rows;
        placement.columnCount = columns;
        placement.cleared = cleared;
        placement.isHardTurn = game.isHardTurn;
        // Still counts the shape being placed: 3 for the first of an offer, 1 for the last.
        placement.currentShapeCount = game.currentShapeCount;
        placement.mode = PlayMode::Adventure;
        placement.comboSounds = 5;
        placement.moneyPerTile = config.RuleConfig->MoneyPerTile;
        placement.initSeverity = config.GameplayConfig->InitSeverity;
        placement.comboCountShake = config.GameplayConfig->ComboCountShake;
        // Has to come before the next offer, which reads the total score and the gem targets.
        ScorePlacement(game.score, *config.ScoreConfig, placement, random);
        for (const TileAddress& at : scored.all)
            game.cells[static_cast<size_t>(at.rowIndex)][static_cast<size_t>(at.columnIndex)] = BoardCell{};
        ++result.placements;

        slot = Slot{};
        // After the third shape a new offer is drawn, its type chosen from the board as the clears
        // have left it.
        if (--game.currentShapeCount < 1) {
            const ShapeSpawnType type = Spawner::OfferTypeOf(MatrixOf(game.cells).Occupancy(),
                                                             *config.ShapeSpawnerConfig, Spawner::OfferRule::TurnFlow);
            Offer(game, type, config, catalogue, random);
            ++result.offers;
        }
        // Tested after the refill, so a win on the last shape of a hand has already drawn another
        // offer.
        if (LevelEndTest(game.score) == EndTest::Won) {
            result.won = true;
            break;
        }
    }
    result.score = game.score.totalScore;
    return result;
}

} // namespace tevrinquass::LevelBot
