/*
 * Holds the pieces of a colour-chain board and works out what happens to them. The pieces stand in
 * one flat list in no fixed order, each carrying its own row and column, with row 0 at the bottom.
 * After a removal the columns settle, new pieces come first from a queue of goal items and then
 * from a shuffled colour list, and the returned falls tell where each moved piece started and
 * landed. Target searches and the chain check read the same list, so the piece pointers they
 * return last only until it changes; ids outlast that. Ice is kept apart, as a layer count per
 * cell.
 */
#include "games/colourchain/board/Board.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace ZMR {

// Diagonals count, and so does the piece's own cell. GetAllNeighbors is stricter and takes only
// the four sides.
bool Piece::IsNeighbour(const Piece& other) const {
    return std::abs(Row - other.Row) <= 1 && std::abs(Col - other.Col) <= 1;
}

// The id counter is not reset, so ids from an earlier level do not come back.
void Board::Prepare(int rowCount, int colCount, std::vector<ChessColorEnum> levelColors, SpriteId money) {
    rows = rowCount;
    cols = colCount;
    colors = std::move(levelColors);
    moneyIcon = std::move(money);
    balls.clear();
}

void Board::Clear() {
    balls.clear();
    colors.clear();
}

// The reference points into the list, and the next Add may move its storage: use it at once or
// keep the id.
Piece& Board::Add(int row, int col, ChessType type, ChessColorEnum color, SpriteId sprite, int moneyValue) {
    Piece piece;
    piece.id = nextId++;
    piece.Row = row;
    piece.Col = col;
    piece.type = type;
    piece.color = color;
    piece.sprite = std::move(sprite);
    piece.moneyValue = moneyValue;
    balls.push_back(std::move(piece));
    return balls.back();
}

// Leaves out NONE and RAINBOW but keeps repeats, so a colour that the level lists twice is drawn
// twice as often.
std::vector<ChessColorEnum> Board::Palette() const {
    std::vector<ChessColorEnum> palette;
    for (ChessColorEnum color : colors) {
        if (color != ChessColorEnum::NONE && color != ChessColorEnum::RAINBOW) palette.push_back(color);
    }
    return palette;
}

// Needs an empty board, since it takes every cell as free without looking at the pieces. Goal
// items are placed first, and pawns fill what is left.
void Board::SpawnRealPieces(const std::vector<LevelGoalConfig>& goals, RandomStream& random) {
    std::vector<std::pair<int, int>> free;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) free.emplace_back(r, c);
    }
    for (const LevelGoalConfig& goal : goals) {
        if (goal.chessType != ChessType::OBJECT && goal.chessType != ChessType::BRIEFCASE) continue;
        // A DynamicDrop goal starts with only its starting count, as the rest arrive through
        // GenerateSpawnQueue. Other goals place their full count now.
        const int n = goal.spawnMethod == ObjectSpawnMethod::DynamicDrop ? goal.startingCount : goal.count;
        for (int k = 0; k < n && !free.empty(); ++k) {
            // Items avoid row 0, where BottomRowItems would pick them up at once. On a 3 by 3
            // board the six cells of rows 1 and 2 are used up before the bottom three come into
            // play.
            std::vector<size_t> candidates;
            for (size_t i = 0; i < free.size(); ++i) {
                if (free[i].first > 0) candidates.push_back(i);
            }
            if (candidates.empty()) {
                for (size_t i = 0; i < free.size(); ++i) candidates.push_back(i);
            }
            const size_t pick = candidates[random.Index(candidates.size())];
            // Copied before the erase, which shifts the later cells down over this one.
            const auto [r, c] = free[pick];
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
            if (goal.chessType == ChessType::BRIEFCASE) {
                Add(r, c, ChessType::BRIEFCASE, goal.chessColor, moneyIcon, goal.GetRandomBriefcaseValue(random));
            } else {
                Add(r, c, ChessType::OBJECT, goal.chessColor, goal.objectSprite);
            }
        }
    }
    const std::vector<ChessColorEnum> palette = Palette();
    for (const auto& [r, c] : free) {
        Add(r, c, ChessType::PAWN, palette.empty() ? ChessColorEnum::NONE : palette[random.Index(palette.size())]);
    }
}

// Decides which goal items join the next batch, in goal order, at most one per open slot. The
// queue points into `goals`, which must outlive it. The budget is only read here; NewPieceData
// spends it.
std::vector<const LevelGoalConfig*> Board::GenerateSpawnQueue(int slots, const std::vector<LevelGoalConfig>& goals,
                                                              const SpawnBudget& budget, RandomStream& random) const {
    std::vector<const LevelGoalConfig*> queue;
    if (slots <= 0) return queue;
    for (const LevelGoalConfig& goal : goals) {
        if (goal.chessType != ChessType::OBJECT && goal.chessType != ChessType::BRIEFCASE) continue;
        if (goal.spawnMethod != ObjectSpawnMethod::DynamicDrop) continue;
        int onBoard = 0;
        // Objects are told apart by sprite, since several object goals can run at once, while all
        // briefcases count together. Kicked-out pieces no longer take up room.
        for (const Piece& piece : balls) {
            if (piece.isKickedOut) continue;
            if (goal.chessType == ChessType::OBJECT && piece.type == ChessType::OBJECT &&
                piece.sprite == goal.objectSprite) {
                ++onBoard;
            }
            if (goal.chessType == ChessType::BRIEFCASE && piece.type == ChessType::BRIEFCASE) ++onBoard;
        }
        int remaining = 0;
        // A sprite missing from the budget counts as used up. A briefcase goal without a sprite
        // gets a figure large enough that the other limits decide.
        if (!goal.objectSprite.empty()) {
            const auto found = budget.find(goal.objectSprite);
            remaining = found == budget.end() ? 0 : found->second;
        } else if (goal.chessType == ChessType::BRIEFCASE) {
            remaining = 999;
        }
        if (onBoard >= goal.maxOnBoard || remaining <= 0) continue;
        // The upper bound is excluded, hence the + 1: a batch of 1 to 3 can really give 3. Goals
        // skipped above draw nothing from the stream.
        const int drop = random.Range(goal.minDropPerBatch, goal.maxDropPerBatch + 1);
        // The tightest limit wins: with 2 of at most 4 on the board, a drop of 3, a budget of 5
        // and 9 slots, 2 are queued and 7 slots go on to the next goal.
        const int k = std::min({goal.maxOnBoard - onBoard, drop, remaining, slots});
        for (int i = 0; i < k; ++i) queue.push_back(&goal);
        slots -= std::max(0, k);
        if (slots <= 0) return queue;
    }
    return queue;
}

// Deals the palette round before shuffling, so the colours come out as even as they can: 7 pieces
// in 3 colours give 3, 2 and 2. Without a usable colour the list is empty and nothing is shuffled.
std::vector<ChessColorEnum> Board::GetColorSpawnList(int count, RandomStream& random) const {
    const std::vector<ChessColorEnum> palette = Palette();
    std::vector<ChessColorEnum> list;
    if (palette.empty()) return list;
    for (int i = 0; i < count; ++i) list.push_back(palette[static_cast<size_t>(i) % palette.size()]);
    random.ShuffleForward(list);
    // The text is built only when it will be logged.
    if (Log::IsInfoEnabled()) {
        std::string names;
        for (ChessColorEnum color : list) names += (names.empty() ? "" : ", ") + std::string(ColorName(color));
        Log::Info("Spawned List: {0} | Count: {1}", names, list.size());
    }
    return list;
}

// Makes one piece and takes its source off the front of the queue or the list. Queued goal items
// go before pawns, so the colour list may have entries left over at the end. The caller must add
// the piece to the board.
Piece Board::NewPieceData(std::vector<const LevelGoalConfig*>& queue, std::vector<ChessColorEnum>& list,
                          SpawnBudget& budget, RandomStream& random, int row, int col) {
    Piece piece;
    piece.id = nextId++;
    piece.Row = row;
    piece.Col = col;
    if (!queue.empty()) {
        const LevelGoalConfig& goal = *queue.front();
        // Removes only the pointer; the goal itself lives in the caller's list, so the reference
        // stays good.
        queue.erase(queue.begin());
        piece.sprite = goal.chessType == ChessType::BRIEFCASE ? moneyIcon : goal.objectSprite;
        // Spent as the piece is made, not when it was queued. A sprite that the budget does not
        // list is left alone.
        if (auto found = budget.find(piece.sprite); found != budget.end()) --found->second;
        piece.type = goal.chessType;
        piece.moneyValue = goal.chessType == ChessType::BRIEFCASE ? goal.GetRandomBriefcaseValue(random) : 0;
        piece.color = ChessColorEnum::NONE;
    } else {
        piece.type = ChessType::PAWN;
        if (!list.empty()) {
            piece.color = list.front();
            list.erase(list.begin());
        } else {
            // Reached when the list is empty. It draws from the level's full colour list, not the
            // filtered palette.
            piece.color = colors.empty() ? ChessColorEnum::NONE : colors[random.Index(colors.size())];
        }
    }
    return piece;
}

// Removes the pieces, then settles and fills one column after another, from the left and from the
// bottom up, so queued goal items land in the leftmost open columns first. The slots must be
// counted after the removal, and the queue made before any piece is added.
std::vector<Fall> Board::UpdateBoard(const std::vector<int>& removed, const std::vector<LevelGoalConfig>& goals,
                                     SpawnBudget& budget, RandomStream& random) {
    Remove(removed);
    const int slots = rows * cols - static_cast<int>(balls.size());
    std::vector<const LevelGoalConfig*> queue = GenerateSpawnQueue(slots, goals, budget, random);
    std::vector<ChessColorEnum> list = GetColorSpawnList(slots, random);
    std::vector<Fall> falls;
    for (int c = 0; c < cols; ++c) {
        std::vector<int> column;
        for (size_t i = 0; i < balls.size(); ++i) {
            if (balls[i].Col == c) column.push_back(static_cast<int>(i));
        }
        std::stable_sort(column.begin(), column.end(), [&](int a, int b) {
            return balls[static_cast<size_t>(a)].Row < balls[static_cast<size_t>(b)].Row;
        });
        const int k = static_cast<int>(column.size());
        std::vector<int> ids;
        for (int index : column) ids.push_back(balls[static_cast<size_t>(index)].id);
        // The i-th lowest survivor moves to row i: pieces at rows 0, 3 and 5 end at 0, 1 and 2,
        // and only the last two report a fall. The rows above the survivors get new pieces.
        for (int i = 0; i < rows; ++i) {
            if (i < k) {
                Piece& piece = *std::find_if(balls.begin(), balls.end(),
                                             [&](const Piece& p) { return p.id == ids[static_cast<size_t>(i)]; });
                // Recorded before the row is overwritten, because the fall needs the old one.
                if (piece.Row > i) falls.push_back({piece.id, c, static_cast<float>(piece.Row), i});
                piece.Row = i;
            } else {
                Piece piece = NewPieceData(queue, list, budget, random, i, c);
                // New pieces start above the top row and keep their spacing: with 8 rows and 6
                // survivors, those for rows 6 and 7 start at 9 and 10.
                falls.push_back({piece.id, c, static_cast<float>(i + rows - k + 1), i});
                balls.push_back(std::move(piece));
            }
        }
    }
    return falls;
}

// Collects the special pieces on row 0 and those stacked on them without a gap. Specials at rows
// 0, 1 and 3 of a column give the first two, as the piece at row 2 ends the run. All bottom pieces
// come first in the result, then the stacks.
std::vector<int> Board::BottomRowItems() const {
    std::vector<int> items;
    std::vector<const Piece*> bottom;
    for (const Piece& piece : balls) {
        if (piece.Row == 0 && piece.IsSpecial() && !piece.isKickedOut) bottom.push_back(&piece);
    }
    for (const Piece* piece : bottom) items.push_back(piece->id);
    for (const Piece* piece : bottom) {
        for (int r = 1; r < rows; ++r) {
            const Piece* above = GetBall(r, piece->Col);
            if (!above || !above->IsSpecial()) break;
            items.push_back(above->id);
        }
    }
    // Drops repeats but keeps the order of first appearance, which a sorted set would lose.
    std::vector<int> unique;
    for (int id : items) {
        if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(id);
    }
    return unique;
}

// Leaves the gaps open, for UpdateBoard or RefillBoard to close; ids that are not on the board are
// ignored.
void Board::Remove(const std::vector<int>& ids) {
    std::erase_if(balls, [&](const Piece& piece) { return std::find(ids.begin(), ids.end(), piece.id) != ids.end(); });
}

// Settles and fills a board whose pieces were already removed, where UpdateBoard does the removal
// itself. With no gaps it returns no falls and draws nothing from the stream.
std::vector<Fall> Board::RefillBoard(const std::vector<LevelGoalConfig>& goals, SpawnBudget& budget,
                                     RandomStream& random) {
    std::vector<Fall> falls;
    // A piece falls by its row less the number of pieces below it: at row 5 with three below, it
    // drops 2 to row 3. All drops are worked out before any piece moves, since moving one would
    // spoil the counts of the others.
    std::vector<int> holes(balls.size(), 0);
    for (size_t i = 0; i < balls.size(); ++i) {
        int below = 0;
        for (const Piece& other : balls) {
            if (other.Col == balls[i].Col && other.Row < balls[i].Row) ++below;
        }
        holes[i] = balls[i].Row - below;
    }
    for (size_t i = 0; i < balls.size(); ++i) {
        if (holes[i] < 1) continue;
        falls.push_back({balls[i].id, balls[i].Col, static_cast<float>(balls[i].Row), balls[i].Row - holes[i]});
        balls[i].Row -= holes[i];
    }
    std::vector<int> missing(static_cast<size_t>(cols), rows);
    for (const Piece& piece : balls) {
        if (piece.Col >= 0 && piece.Col < cols) --missing[static_cast<size_t>(piece.Col)];
    }
    int slots = 0;
    // A column holding more pieces than rows counts as full, not as negative room that would
    // cancel another column's gaps.
    for (int m : missing) slots += std::max(0, m);
    if (slots < 1) return falls;
    std::vector<const LevelGoalConfig*> queue = GenerateSpawnQueue(slots, goals, budget, random);
    std::vector<ChessColorEnum> list = GetColorSpawnList(slots, random);
    for (int c = 0; c < cols; ++c) {
        for (int i = 0; i < missing[static_cast<size_t>(c)]; ++i) {
            // Fills each column from the top row down, so the first queued items land highest, the
            // reverse of UpdateBoard.
            Piece piece = NewPieceData(queue, list, budget, random, rows - 1 - i, c);
            falls.push_back({piece.id, c, static_cast<float>(rows + i), rows - 1 - i});
            balls.push_back(std::move(piece));
        }
    }
    return falls;
}

// Any other colour will do, so a goal item with colour NONE is a target for a coloured ball.
bool Board::CanBeTarget(const Piece& piece, ChessColorEnum color) {
    return piece.color != color && !piece.isKickedOut;
}

std::vector<const Piece*> Board::GetAllChessesByColor(ChessType type, ChessColorEnum color) const {
    std::vector<const Piece*> found;
    for (const Piece& piece : balls) {
        if (piece.type == type && piece.color == color) found.push_back(&piece);
    }
    return found;
}

namespace {

// A null list means that nothing is picked yet.
bool Picked(const std::vector<int>* selected, const Piece& piece) {
    return selected && std::find(selected->begin(), selected->end(), piece.id) != selected->end();
}

// Compares the type alone, while WantedKind needs the colour to match as well.
bool WantedType(const std::vector<std::pair<ChessType, ChessColorEnum>>& wanted, const Piece& piece) {
    return std::any_of(wanted.begin(), wanted.end(), [&](const auto& pair) { return pair.first == piece.type; });
}

bool WantedKind(const std::vector<std::pair<ChessType, ChessColorEnum>>& wanted, const Piece& piece) {
    return std::any_of(wanted.begin(), wanted.end(),
                       [&](const auto& pair) { return pair.first == piece.type && pair.second == piece.color; });
}

} // namespace

// Cells off the board need no check of their own, as GetBall finds nothing there. The order of the
// cells fixes which piece a given random index picks.
std::vector<const Piece*> Board::SideTargets(const Piece& ball, const std::vector<int>* selected) const {
    std::vector<const Piece*> found;
    const std::pair<int, int> cells[] = {
        {ball.Row + 1, ball.Col}, {ball.Row - 1, ball.Col}, {ball.Row, ball.Col + 1}, {ball.Row, ball.Col - 1}};
    for (const auto& [r, c] : cells) {
        const Piece* next = GetBall(r, c);
        if (next && CanBeTarget(*next, ball.color) && !Picked(selected, *next)) found.push_back(next);
    }
    return found;
}

// One group for each side: the cell next to the ball and the two beside it. For a ball at row 2,
// column 2 the first is row 3, columns 2, 3 and 1. Corner cells belong to two groups. Groups
// shrink at edges and around picked pieces, and empty ones are dropped.
std::vector<std::vector<const Piece*>> Board::ThreeGroups(const Piece& ball, const std::vector<int>& selected) const {
    const int r = ball.Row;
    const int c = ball.Col;
    const std::pair<int, int> cells[4][3] = {{{r + 1, c}, {r + 1, c + 1}, {r + 1, c - 1}},
                                             {{r - 1, c}, {r - 1, c + 1}, {r - 1, c - 1}},
                                             {{r, c + 1}, {r - 1, c + 1}, {r + 1, c + 1}},
                                             {{r, c - 1}, {r - 1, c - 1}, {r + 1, c - 1}}};
    std::vector<std::vector<const Piece*>> groups;
    for (const auto& group : cells) {
        std::vector<const Piece*> kept;
        for (const auto& [row, col] : group) {
            const Piece* piece = GetBall(row, col);
            if (piece && CanBeTarget(*piece, ball.color) && !Picked(&selected, *piece)) kept.push_back(piece);
        }
        if (!kept.empty()) groups.push_back(std::move(kept));
    }
    return groups;
}

// Null when no side has a target; the stream is then left untouched.
const Piece* Board::GetRandomHorizonAndVerticalBall(const Piece& ball, const std::vector<int>* selected,
                                                    RandomStream& random) const {
    const std::vector<const Piece*> candidates = SideTargets(ball, selected);
    return candidates.empty() ? nullptr : candidates[random.Index(candidates.size())];
}

// Each group is equally likely whatever its size, so the result may hold one to three pieces, or
// none when no group is left.
std::vector<const Piece*> Board::GetRandomThreeHorizonAndVerticalChess(const Piece& ball,
                                                                       const std::vector<int>& selected,
                                                                       RandomStream& random) const {
    const std::vector<std::vector<const Piece*>> groups = ThreeGroups(ball, selected);
    return groups.empty() ? std::vector<const Piece*>{} : groups[random.Index(groups.size())];
}

// Prefers a side piece of a wanted type, whatever its colour, and otherwise falls back to any side
// target, so it is null only when there is none at all.
const Piece* Board::GetChessByTarget(const Piece& chess,
                                     const std::vector<std::pair<ChessType, ChessColorEnum>>& wanted,
                                     const std::vector<int>* selected, RandomStream& random) const {
    std::vector<const Piece*> candidates = SideTargets(chess, selected);
    std::erase_if(candidates, [&](const Piece* piece) { return !WantedType(wanted, *piece); });
    if (!candidates.empty()) return candidates[random.Index(candidates.size())];
    return GetRandomHorizonAndVerticalBall(chess, selected, random);
}

std::vector<const Piece*> Board::GetThreeChessesByTarget(
    const Piece& ball, const std::vector<std::pair<ChessType, ChessColorEnum>>& wanted,
    const std::vector<int>& selected, RandomStream& random) const {
    const std::vector<std::vector<const Piece*>> groups = ThreeGroups(ball, selected);
    const std::vector<const Piece*>* best = nullptr;
    long bestCount = 0;
    for (const auto& group : groups) {
        const long count =
            std::count_if(group.begin(), group.end(), [&](const Piece* p) { return WantedKind(wanted, *p); });
        // Strictly greater, so a tie goes to the earlier group, in the order up, down, right,
        // left. A group without a wanted piece never beats the starting 0, which leaves the choice
        // to the random fallback.
        if (count > bestCount) {
            best = &group;
            bestCount = count;
        }
    }
    if (best) return *best;
    return GetRandomThreeHorizonAndVerticalChess(ball, selected, random);
}

// Scans the whole list and returns null for an empty or outside cell. Kicked-out pieces are found
// too, so callers must test for them.
const Piece* Board::GetBall(int row, int col) const {
    for (const Piece& piece : balls) {
        if (piece.Row == row && piece.Col == col) return &piece;
    }
    return nullptr;
}

const Piece* Board::Find(int id) const {
    for (const Piece& piece : balls) {
        if (piece.id == id) return &piece;
    }
    return nullptr;
}

std::vector<const Piece*> Board::GetAllNeighbors(const Piece& piece) const {
    std::vector<const Piece*> found;
    const std::pair<int, int> cells[] = {
        {piece.Row - 1, piece.Col}, {piece.Row + 1, piece.Col}, {piece.Row, piece.Col - 1}, {piece.Row, piece.Col + 1}};
    for (const auto& [r, c] : cells) {
        const Piece* next = GetBall(r, c);
        if (next && std::find(found.begin(), found.end(), next) == found.end()) found.push_back(next);
    }
    return found;
}

// Looks for three pieces of one type and colour joined by their sides, walking outward from each
// piece. Depth counts the pieces on the path, so the start is 1 and the third one found ends the
// search.
bool Board::CanSolveBoard() const {
    // Every piece must be tried as the start: from the middle of a row of three both others are
    // only at depth 2, while from either end the far one is at depth 3.
    for (const Piece& start : balls) {
        std::vector<std::pair<const Piece*, int>> stack{{&start, 1}};
        std::set<const Piece*> visited{&start};
        while (!stack.empty()) {
            const auto [piece, depth] = stack.back();
            stack.pop_back();
            for (const Piece* next : GetAllNeighbors(*piece)) {
                if (next->type != start.type || next->color != start.color || visited.contains(next)) continue;
                visited.insert(next);
                if (depth + 1 >= 3) return true;
                stack.emplace_back(next, depth + 1);
            }
        }
    }
    return false;
}

// Reorders the pieces and hands out cells by index until a chain exists. Pieces keep their ids and
// looks, but a pointer taken before now shows a different piece. Without pieces or columns it only
// reports, which also keeps the divisions below from dividing by zero.
bool Board::DoShuffleBalls(RandomStream& random, int attempts) {
    if (balls.empty() || cols <= 0) return CanSolveBoard();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        random.ShuffleForward(balls);
        for (size_t i = 0; i < balls.size(); ++i) {
            // Cells fill row by row from the bottom: with 7 columns, index 9 goes to row 1, column
            // 2.
            balls[i].Row = static_cast<int>(i) / cols;
            balls[i].Col = static_cast<int>(i) % cols;
        }
        if (CanSolveBoard()) return true;
    }
    Log::Warning("No shuffle of the board leaves a chain of three after {} tries; the last one stays", attempts);
    return false;
}

// Lays the ice for the whole level at once: random counts are added up over all waves, and one
// Manual goal anywhere turns on the level's map. Two Random goals of 4 and 3 ice 7 cells, or fewer
// if not enough are free.
void IceGrid::Prepare(const LevelData& level, RandomStream& random) {
    rows = level.boardRow;
    cols = level.boardColumn;
    const int cells = std::max(0, rows * cols);
    layers.assign(static_cast<size_t>(cells), 0);
    int randomTotal = 0;
    bool mapped = false;
    for (const LevelGoalWaveConfig& wave : level.levelGoalWaveConfigs) {
        for (const LevelGoalConfig& goal : wave.levelGoalConfigs) {
            if (goal.chessType != ChessType::ICE) continue;
            if (goal.iceMethod == IceSpawnMethod::Random) randomTotal += goal.randomIceCount;
            if (goal.iceMethod == IceSpawnMethod::Manual) mapped = true;
        }
    }
    const auto markedByMap = [&](int id) {
        // A map shorter than the board leaves the cells past its end without ice.
        return mapped && id < static_cast<int>(level.iceGridData.size()) && level.iceGridData[static_cast<size_t>(id)];
    };
    std::vector<bool> drawn(static_cast<size_t>(cells), false);
    if (randomTotal > 0) {
        std::vector<int> candidates;
        for (int id = 0; id < cells; ++id) {
            // Mapped cells are left out, so random ice comes on top of the map and is not lost on
            // cells already iced.
            if (!markedByMap(id)) candidates.push_back(id);
        }
        const int n = std::min(randomTotal, static_cast<int>(candidates.size()));
        for (int k = 0; k < n; ++k) {
            const size_t pick = random.Index(candidates.size());
            drawn[static_cast<size_t>(candidates[pick])] = true;
            // Taken out once drawn, so that no cell is picked twice.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    for (int id = 0; id < cells; ++id) {
        if (markedByMap(id) || drawn[static_cast<size_t>(id)]) layers[static_cast<size_t>(id)] = 3;
    }
}

int IceGrid::Layers(int row, int col) const {
    // Outside the board there is no ice, so callers may ask about cells past the edge.
    if (row < 0 || col < 0 || row >= rows || col >= cols) return 0;
    return layers[static_cast<size_t>(col + row * cols)];
}

bool IceGrid::IsIce(int row, int col) const {
    return Layers(row, col) > 0;
}

// True only for the hit that takes the last layer: a fresh cell goes from 3 to 2, 1 and 0, and the
// third hit reports it. Later hits return false and never push the count below zero.
bool IceGrid::HitIce(int row, int col) {
    if (!IsIce(row, col)) return false;
    int& left = layers[static_cast<size_t>(col + row * cols)];
    --left;
    return left == 0;
}

// Counts cells, not layers: a cell hit twice still counts as one.
int IceGrid::IcedCells() const {
    return static_cast<int>(std::count_if(layers.begin(), layers.end(), [](int n) { return n > 0; }));
}

} // namespace ZMR
