// Plays one stage of the screw puzzle on the game's own board and physics, a move every 1.5 s (a lift, the tap on a
// hole, the flight and the screw going in), from the stage's start until every plate is out or the time is up. The
// level maker decides its moves as it plays; the proofs replay the moves it kept, at the same fixed steps, and so see
// the same plates fall.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/loop/Loop.h"
#include "engine/scene/Node.h"
#include "games/screwpuzzle/board/StageBoard.h"

namespace HZ::StagePlay {

// Fixed steps of 0.02 s.
inline constexpr int kFirstMoveStep = 50;
inline constexpr int kMoveSteps = 75;
inline constexpr float kStepSeconds = 0.02f;

// A move of -1 waits a turn, as the level maker did when no move was open.
struct Move {
    int from = 0;
    int to = 0;
};

struct Result {
    bool cleared = false;
    // From the stage's start to the last plate out.
    float seconds = 0;
    // The first move that the board refused, -1 for none.
    int refused = -1;
    std::vector<Move> moves;
};

// Asked at each move's time; none when there is none to make, which ends the moves.
using Decide = std::function<std::optional<Move>(StageBoard& board, int moveIndex, bool& done)>;

inline Result Play(const ChildLevelConfig& stage, const HZConfig& config, const Decide& decide) {
    const Ref<Node> root = Node::Create("Stage");
    const Ref<StageBoard> board = root->Add<StageBoard>();
    board->Build(stage, config);
    board->SetFalloutY(-stage.cameraSize);
    board->SetPlaying(true);
    Result result;
    const int limit = static_cast<int>(static_cast<float>(stage.time) / kStepSeconds);
    int next = kFirstMoveStep;
    bool done = false;
    while (board->Steps() < limit) {
        Loop::RunFrame(kStepSeconds);
        if (board->Cleared()) {
            result.cleared = true;
            result.seconds = static_cast<float>(board->Steps()) * kStepSeconds;
            break;
        }
        if (done || board->Steps() < next) continue;
        next += kMoveSteps;
        const std::optional<Move> move = decide(*board, static_cast<int>(result.moves.size()), done);
        if (!move) {
            done = true;
            continue;
        }
        result.moves.push_back(*move);
        if (move->from < 0) continue;
        if (!board->Move(move->from, move->to)) {
            result.refused = static_cast<int>(result.moves.size()) - 1;
            break;
        }
    }
    root->SetActive(false);
    root->Destroy();
    Loop::RunFrame(0);
    return result;
}

// Plays the moves as they were kept.
inline Result Replay(const ChildLevelConfig& stage, const HZConfig& config, const std::vector<Move>& moves) {
    return Play(stage, config, [&](StageBoard&, int index, bool&) -> std::optional<Move> {
        if (index >= static_cast<int>(moves.size())) return std::nullopt;
        return moves[static_cast<size_t>(index)];
    });
}

// "3>7 0>2": a stage's moves, from hole to hole.
inline std::string MovesText(const std::vector<Move>& moves) {
    std::string text;
    for (const Move& move : moves) {
        if (!text.empty()) text += ' ';
        text += move.from < 0 ? std::string("-") : std::to_string(move.from) + ">" + std::to_string(move.to);
    }
    return text;
}

inline std::optional<std::vector<Move>> ParseMoves(std::string_view text) {
    std::vector<Move> moves;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string part(text.substr(at, end - at));
        if (part == "-") {
            moves.push_back({-1, -1});
            at = end + 1;
            continue;
        }
        const size_t arrow = part.find('>');
        if (arrow == std::string::npos) return std::nullopt;
        try {
            moves.push_back({std::stoi(part.substr(0, arrow)), std::stoi(part.substr(arrow + 1))});
        } catch (const std::exception&) {
            return std::nullopt;
        }
        at = end + 1;
    }
    return moves;
}

// The moves that the level maker kept for each shipped stage, by (level, stage), as it wrote them beside the levels.
inline const std::map<std::pair<int, int>, std::vector<Move>>& KeptMoves() {
    static const auto moves = [] {
        std::map<std::pair<int, int>, std::vector<Move>> found;
        const std::optional<std::string> text = Resources::LoadText("games/screwpuzzle/levels/WinningMoves");
        if (!text) return found;
        size_t at = 0;
        while (at < text->size()) {
            const size_t end = std::min(text->find('\n', at), text->size());
            const std::string line = text->substr(at, end - at);
            at = end + 1;
            int level = 0;
            int stage = 0;
            int read = 0;
            if (line.starts_with('#') || std::sscanf(line.c_str(), "%d %d: %n", &level, &stage, &read) < 2) continue;
            const auto parsed = ParseMoves(std::string_view(line).substr(static_cast<size_t>(read)));
            if (parsed) found[{level, stage}] = *parsed;
        }
        return found;
    }();
    return moves;
}

// The kept moves of one stage; none for a stage without them.
inline const std::vector<Move>* KeptMovesOf(int level, int stage) {
    const auto found = KeptMoves().find({level, stage});
    return found == KeptMoves().end() ? nullptr : &found->second;
}

} // namespace HZ::StagePlay
