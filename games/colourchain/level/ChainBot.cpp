/*
 * Plays a level by itself from a seed and reports how far it got. PlayLevel hands draw levels to
 * PlayDraw and runs the others as a loop: ChooseChain picks a chain, goals and ice are settled,
 * the board refills and gives up its bottom-row items, and EvaluateGameState then decides whether
 * to go on. ChooseChain builds a fresh ChainSearch for each move, which values the pieces and then
 * searches outwards from the pawns. The steps that need chance share one RandomStream, so the
 * order of those calls is part of the result for a given seed.
 */
#include "games/colourchain/level/ChainBot.h"

#include <algorithm>
#include <array>

#include "games/colourchain/board/Board.h"
#include "games/colourchain/play/GameRules.h"

namespace ZMR {
namespace {

// The goal slot that a collected piece flies to, as the in-game view finds it.
bool HasGoalSlot(const std::vector<GameGoal>& goals, ChessType type, const SpriteId& sprite) {
    // A money goal takes briefcases only and ignores the sprite. The other goals compare the
    // sprite alone, and an empty sprite matches the first of them, whatever `type` is.
    for (const GameGoal& goal : goals) {
        if (goal.goalType == GoalType::CollectMoney) {
            if (type == ChessType::BRIEFCASE) return true;
        } else if (sprite.empty() || goal.objectSprite == sprite) {
            return true;
        }
    }
    return false;
}

// Depth-first search for the best-scoring chain on one board. It keeps pointers to the board's own
// pieces, so the board must outlive it and stay unchanged until Best returns.
class ChainSearch {
public:
    // The order of the passes matters: the values loop looks up higher pieces through At, which
    // reads the `cells` filled first.
    ChainSearch(const Board& board, const IceGrid& ice, const std::vector<GameGoal>& goals)
        : board(board), cells(static_cast<size_t>(board.Rows() * board.Cols()), nullptr) {
        for (const Piece& piece : board.Balls()) {
            // A piece outside the grid gets no cell, so the index stays within the array and At
            // can't return that piece.
            if (piece.Row >= 0 && piece.Row < board.Rows() && piece.Col >= 0 && piece.Col < board.Cols()) {
                cells[static_cast<size_t>(piece.Col + piece.Row * board.Cols())] = &piece;
            }
        }
        bool iceOpen = false;
        bool rainbowOpen = false;
        for (const GameGoal& goal : goals) {
            if (goal.countRemaining <= 0) continue;
            if (goal.chessType == ChessType::ICE) iceOpen = true;
            if (goal.chessColor == ChessColorEnum::RAINBOW) rainbowOpen = true;
        }
        for (const Piece& piece : board.Balls()) {
            // Starting at 1 means that lengthening a chain always raises its score. A pawn whose
            // colour has one open goal, on ice while an ice goal is open and with one special
            // piece above it, is worth 1 + 6 + 4 + 3 = 14.
            int value = 1;
            if (piece.type == ChessType::PAWN) {
                for (const GameGoal& goal : goals) {
                    if (goal.countRemaining > 0 && goal.chessType == ChessType::PAWN &&
                        goal.chessColor == piece.color) {
                        value += 6;
                    }
                }
                if (rainbowOpen) value += 2;
            }
            if (iceOpen && ice.IsIce(piece.Row, piece.Col)) value += 4;
            for (int r = piece.Row + 1; r < board.Rows(); ++r) {
                const Piece* above = At(r, piece.Col);
                if (above && above->IsSpecial()) value += 3;
            }
            values[piece.id] = value;
        }
    }

    // Each starting pawn gets its own budget of 300 Grow calls, so one crowded area can't use up
    // the search for the rest. `bestScore` carries over between starts, and on a tie the chain
    // found first stays.
    std::vector<int> Best() {
        for (const Piece& start : board.Balls()) {
            if (start.type != ChessType::PAWN) continue;
            path = {&start};
            budget = 300;
            Grow(values[start.id]);
        }
        return best;
    }

private:
    const Piece* At(int r, int c) const {
        if (r < 0 || c < 0 || r >= board.Rows() || c >= board.Cols()) return nullptr;
        return cells[static_cast<size_t>(c + r * board.Cols())];
    }

    void Grow(int score) {
        // Recorded before the budget check, so the call that spends the last of the budget still
        // counts.
        if (path.size() >= 2 && score > bestScore) {
            bestScore = score;
            best.clear();
            for (const Piece* p : path) best.push_back(p->id);
        }
        if (--budget <= 0) return;
        const Piece& last = *path.back();
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const Piece* next = At(last.Row + dr, last.Col + dc);
                if (!next || next == &last || next->type != ChessType::PAWN || next->color != last.color) continue;
                // Without this the search would step back and forth between two neighbouring
                // pawns.
                if (std::find(path.begin(), path.end(), next) != path.end()) continue;
                path.push_back(next);
                Grow(score + values[next->id]);
                path.pop_back();
                if (budget <= 0) return;
            }
        }
    }

    const Board& board;
    // Row by row, null where no piece stands: with 5 columns, row 2 and column 3 give cell 13.
    std::vector<const Piece*> cells;
    std::map<int, int> values;
    std::vector<const Piece*> path;
    std::vector<int> best;
    int bestScore = 0;
    int budget = 0;
};

BotResult PlayDraw(const LevelData& level, RandomStream& random) {
    BotResult result;
    const LevelGoalWaveConfig& wave = level.levelGoalWaveConfigs.front();
    std::vector<GameGoal> goals = GoalsOfWave(wave, {});
    int turns = MoveBudget(level.levelConditionConfigs);
    int currentWave = 1;
    // All end points are drawn before the first stroke, because ChooseStroke takes a varying
    // number of draws from the same stream.
    std::vector<std::array<Vec2, 2>> pairs;
    for (size_t i = 0; i < wave.levelGoalConfigs.size(); ++i) {
        const Vec2 a = GetRandomPos(kDrawArea, 0.5f, random);
        const Vec2 b = GetRandomPos(kDrawArea, 0.5f, random);
        pairs.push_back({a, b});
    }
    std::vector<std::vector<Vec2>> lines;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto [a, b] = pairs[i];
        std::vector<Vec2> line = ChooseStroke(a, b, lines, random);
        if (line.empty()) return result;
        lines.push_back(line);
        DrawMatch(goals, wave.levelGoalConfigs[i].chessColor, wave.levelGoalConfigs[i].chessType);
        ++result.movesUsed;
        const Outcome outcome =
            EvaluateGameState(goals, currentWave, static_cast<int>(level.levelGoalWaveConfigs.size()), turns);
        if (outcome == Outcome::Won) {
            result.won = true;
            result.wavesFinished = 1;
            result.movesLeft = turns;
            return result;
        }
        // Only the first wave is drawn here, so an outcome such as WaveDone also ends the run,
        // unwon.
        if (outcome != Outcome::Playing) return result;
    }
    return result;
}

} // namespace

std::vector<int> ChooseChain(const Board& board, const IceGrid& ice, const std::vector<GameGoal>& goals) {
    return ChainSearch(board, ice, goals).Best();
}

std::vector<Vec2> ChooseStroke(Vec2 a, Vec2 b, const std::vector<std::vector<Vec2>>& finishedLines,
                               RandomStream& random) {
    // A straight stroke takes nothing from `random`. Otherwise each try draws one bend, and both
    // halves must be valid on their own.
    if (IsMoveValid(kDrawArea, a, b, finishedLines)) return {a, b};
    for (int attempt = 0; attempt < 400; ++attempt) {
        const Vec2 via = GetRandomPos(kDrawArea, 0.2f, random);
        if (IsMoveValid(kDrawArea, a, via, finishedLines) && IsMoveValid(kDrawArea, via, b, finishedLines)) {
            return {a, via, b};
        }
    }
    return {};
}

BotResult PlayLevel(const LevelData& level, uint64_t seed, const SpriteId& moneyIcon) {
    RandomStream random(seed);
    if (level.levelGoalWaveConfigs.empty() || level.boardRow <= 0 || level.boardColumn <= 0) return {};
    if (level.gameMode == ZMR_GameMode::DRAW) return PlayDraw(level, random);

    BotResult result;
    const int waveCount = static_cast<int>(level.levelGoalWaveConfigs.size());
    int currentWave = 1;
    int turns = MoveBudget(level.levelConditionConfigs);
    std::vector<GameGoal> goals = GoalsOfWave(level.levelGoalWaveConfigs.front(), moneyIcon);
    SpawnBudget budget = InitializeObjectSpawns(level.levelGoalWaveConfigs.front());

    Board board;
    // Pieces, ice and a possible shuffle draw from `random` in this order; swapping them changes
    // the board that a seed gives.
    board.Prepare(level.boardRow, level.boardColumn, LevelColors(level), moneyIcon);
    board.SpawnRealPieces(level.levelGoalWaveConfigs.front().levelGoalConfigs, random);
    IceGrid ice;
    ice.Prepare(level, random);
    if (!board.CanSolveBoard()) board.DoShuffleBalls(random);

    // Bounds the run at 1000 chains, so it ends even if no outcome ever does it.
    for (int guard = 0; guard < 1000; ++guard) {
        const std::vector<LevelGoalConfig>& waveGoals =
            level.levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)].levelGoalConfigs;
        const std::vector<int> chain = ChooseChain(board, ice, goals);
        // Without a chain the run ends unwon, with the moves and waves counted so far.
        if (chain.size() < 2) return result;
        LinkNodes(chain.size(), turns, 6);
        ++result.movesUsed;
        // Copies taken before UpdateBoard, so the goals and the ice see the pieces at the places
        // where the chain was drawn.
        std::vector<Piece> popped;
        for (int id : chain) popped.push_back(*board.Find(id));
        UpdateGoalCount(goals, popped, moneyIcon);
        for (const Piece& piece : popped) {
            if (ice.HitIce(piece.Row, piece.Col)) IceBroken(goals);
        }
        board.UpdateBoard(chain, waveGoals, budget, random);
        // A refill can bring further items to the bottom row, so this repeats until none is left.
        // Only then is the settled board checked for a possible chain.
        while (true) {
            const std::vector<int> items = board.BottomRowItems();
            if (items.empty()) {
                if (!board.CanSolveBoard()) board.DoShuffleBalls(random);
                break;
            }
            for (int id : items) {
                const Piece& item = *board.Find(id);
                const SpriteId icon = item.type == ChessType::BRIEFCASE && !moneyIcon.empty() ? moneyIcon : item.sprite;
                // An item without a goal slot isn't counted, but it leaves the board with the
                // others below.
                if (HasGoalSlot(goals, item.type, icon)) UpdateGoalCount(goals, {item}, moneyIcon);
            }
            board.Remove(items);
            board.RefillBoard(waveGoals, budget, random);
        }
        // Judged after the items are in, so those that the last move brought down still count.
        const Outcome outcome = EvaluateGameState(goals, currentWave, waveCount, turns);
        if (outcome == Outcome::Won) {
            result.won = true;
            result.wavesFinished = waveCount;
            result.movesLeft = turns;
            return result;
        }
        if (outcome == Outcome::Lost) return result;
        if (outcome == Outcome::WaveDone) {
            // EvaluateGameState has already moved `currentWave` on: after the first wave it is 2,
            // so the finished wave is index 0 and the next one index 1.
            const LevelGoalWaveConfig& finished = level.levelGoalWaveConfigs[static_cast<size_t>(currentWave - 2)];
            ++result.wavesFinished;
            // A negative count gets no bonus: adding 5 to -1 would turn it into a limit of 4.
            if (turns >= 0) turns += finished.waveCompleteBonusMoves;
            goals = GoalsOfWave(level.levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)], moneyIcon);
            if (!board.CanSolveBoard()) board.DoShuffleBalls(random);
        }
    }
    return result;
}

} // namespace ZMR
