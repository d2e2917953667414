// Makes the screw puzzle's levels, two stages each, deterministically from their numbers, and keeps a stage only
// once a greedy player clears it in time on the game's own board and physics; it keeps that player's moves too.
//
//     tarnowvale-screwpuzzle-levels CONTENT_FOLDER [LEVELS]
//
// writes CONTENT_FOLDER/levels/Level_N.bytes (stage N in turn: level 1's are 1 and 2), the settings' levels as
// CONTENT_FOLDER/HZLevelGeneralConfig.asset.yaml, and CONTENT_FOLDER/levels/WinningMoves.txt, whose moves the
// proofs (tests/games/screwpuzzle) replay.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/screwpuzzle/config/JSONConverter.h"
#include "tools/screwpuzzle-levels/StagePlay.h"

namespace {

using namespace HZ;

// The hole places are measured from the plate's centre, before MakeStage mirrors, turns and moves
// the plate.
struct Shape {
    int blockId;
    Vec2 size;
    std::vector<Vec2> holes;
    // Worth mirroring.
    bool asymmetric = false;
};

// The shapes of the settings, by their ids, with the places a hole fits in each.
const std::vector<Shape>& Shapes() {
    // MakeStage picks a shape by its index here, not by its id, so adding, removing or reordering
    // a row changes which levels come out of the same numbers.
    static const std::vector<Shape> shapes = {
        {1, {3.0f, 0.8f}, {{-1.1f, 0}, {1.1f, 0}, {0, 0}}},
        {2, {2.0f, 0.8f}, {{-0.6f, 0}, {0.6f, 0}}},
        {3, {2.2f, 2.2f}, {{-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}}, true},
        {4, {2.6f, 2.2f}, {{-0.9f, 0.7f}, {0.9f, 0.7f}, {0, -0.7f}}},
        {5, {2.4f, 2.0f}, {{-0.8f, 0.6f}, {0.8f, 0.6f}, {0, -0.6f}}},
        {6, {2.4f, 2.4f}, {{-0.8f, 0}, {0.8f, 0}, {0, 0.8f}, {0, -0.8f}}},
        {7, {1.6f, 1.6f}, {{-0.4f, 0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, -0.4f}}},
        {8, {1.8f, 1.8f}, {{-0.45f, 0}, {0.45f, 0}}},
        {9, {2.6f, 1.8f}, {{-0.9f, 0.5f}, {0.9f, -0.5f}, {0, 0}}, true},
    };
    return shapes;
}

constexpr int kLevels = 150;
constexpr float kCameraSize = 9.6f;
// High enough to keep clear of the plates: the top cells are centred at 2.6 with at most 0.25 of
// jitter, and no shape has a hole further than about 1.15 from its centre.
constexpr float kTopRowY = 5.6f;

bool IsHard(int level) {
    return level % 5 == 0;
}

// Counterclockwise with y up: (1, 0) turned by 90 degrees gives (0, 1).
Vec2 Turn(Vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Rounds away the float's tail, so that the files and the settings hold the same short numbers.
Vec2 Tidy(Vec2 v) {
    return {std::round(v.x * 1000) / 1000, std::round(v.y * 1000) / 1000};
}

// One try at a stage, not yet checked or played. Each attempt gets its own seed: attempts stay
// under 60 and stages are 101 apart, so level 1's first stage uses 10108 to 10167 and its second
// 10209 to 10268. The draws come from one stream, so adding or moving a draw changes everything
// drawn after it.
ChildLevelConfig MakeStage(int level, int stage, int attempt, const HZConfig& config) {
    RandomStream random(static_cast<uint64_t>(level) * 10007 + static_cast<uint64_t>(stage) * 101 +
                        static_cast<uint64_t>(attempt));
    const bool hard = IsHard(level);
    ChildLevelConfig record;
    record.SetIdx(stage);
    record.cameraSize = kCameraSize;
    // Level 30's second stage gets 2 + 1 + 1 + 1 = 5 plates. The cap of 7 leaves two of the nine
    // cells for the extra holes further down.
    int plates = std::min(7, 2 + level / 30 + (stage - 1) + (hard ? 1 : 0));
    if (level == 1) plates = stage;
    // Three columns and three rows of cells; neighbours lie on different layers.
    std::vector<int> cells{0, 1, 2, 3, 4, 5, 6, 7, 8};
    random.Shuffle(cells);
    // The bottom middle cell for one plate, the bottom left and right for two. The list must hold
    // at least as many cells as there are plates, because the loop below indexes it by plate.
    if (level == 1) cells = stage == 1 ? std::vector<int>{7} : std::vector<int>{6, 8};
    std::vector<int> layers;
    for (int p = 0; p < plates; ++p) {
        const int cell = cells[static_cast<size_t>(p)];
        const int column = cell % 3;
        const int row = cell / 3;
        const Shape& shape = Shapes()[random.Index(Shapes().size())];
        LevelBlockConfig block;
        block.blockId = shape.blockId;
        block.name = config.GetBlock(shape.blockId)->name;
        // The layer follows the parity of column and row, so cells side by side, above or diagonal
        // always differ: cells 0, 1, 3 and 4 get layers 0, 1, 2 and 3. Cells two apart may share
        // one.
        block.layer = (column % 2) + 2 * (row % 2);
        block.size = shape.size;
        // Only an asymmetric shape spends a draw on mirroring.
        block.scale = Vec2(shape.asymmetric && random.Range(0, 2) == 1 ? -1.0f : 1.0f, 1);
        block.rot = static_cast<float>(90 * random.Range(0, 4));
        const Vec2 jitter(random.Range(-0.25f, 0.25f), random.Range(-0.25f, 0.25f));
        // The cells are centred at x -2.3, 0 and 2.3 and at y 2.6, -0.1 and -2.8.
        block.pos =
            Tidy(Vec2(-2.3f + 2.3f * static_cast<float>(column), 2.6f - 2.7f * static_cast<float>(row)) + jitter);
        // Textures go round in turn by plate number; the remainder needs a non-empty list, which
        // main checks before it makes anything.
        block.materialTexture =
            config.blockGeneralConfig
                ->materialTextures[static_cast<size_t>(p) % config.blockGeneralConfig->materialTextures.size()]
                .texture;
        std::vector<Vec2> candidates = shape.holes;
        random.Shuffle(candidates);
        const int wanted = hard && random.Range(0, 3) == 0 ? 3 : 2;
        // The minimum keeps a shape of two holes at two when three are wanted; resizing past its
        // end would add a hole the shape doesn't have.
        candidates.resize(std::min(candidates.size(), static_cast<size_t>(wanted)));
        block.holes = candidates;
        for (Vec2 hole : block.holes) {
            // Mirror, then turn, then move: a hole at (1.1, 0) on a plate turned by 90 degrees
            // lands 1.1 above the plate's centre. These holes start with a screw, unlike the free
            // ones added below.
            record.holes.push_back({Tidy(block.pos + Turn(hole * block.scale, block.rot)), 0, true, false, {}});
        }
        layers.push_back(block.layer);
        record.blocks.push_back(block);
    }
    // Layers from 0 without a gap.
    std::vector<int> used = layers;
    // Only the layers in use are kept, in their order: 0, 3, 3, 1 leaves 0, 1, 3, so the plates
    // end on 0, 2, 2, 1.
    std::ranges::sort(used);
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (LevelBlockConfig& block : record.blocks) {
        block.layer = static_cast<int>(std::ranges::find(used, block.layer) - used.begin());
    }
    // Free holes: a row above the plates, one more than the screws on the first level, so that it never locks.
    const int screws = static_cast<int>(record.holes.size());
    // The screws are counted before any free hole is added, while the list holds just the plates'
    // holes. Past the first level the row shrinks: three holes on level 7, two on level 51, one on
    // level 50, which is hard. The floor of one matters late, as level 150 would come to -1.
    const int top = level == 1 ? screws + 1 : std::max(1, 3 - level / 50 - (hard ? 1 : 0));
    for (int i = 0; i < top; ++i) {
        // Spread evenly from -3 to 3, so three holes sit at -3, 0 and 3. A single hole is centred
        // apart, since the formula would divide by zero.
        const float x = top == 1 ? 0 : -3.0f + 6.0f * static_cast<float>(i) / static_cast<float>(top - 1);
        record.holes.push_back({Tidy({x, kTopRowY}), 0, false, false, {}});
    }
    // Empty cells may hold a hole that opens once its neighbours fall.
    if (level > 1) {
        // The shuffled cells after the plates' own are the ones no plate took; up to two of them
        // are tried.
        for (int p = plates; p < 9 && p < plates + 2; ++p) {
            const int cell = cells[static_cast<size_t>(p)];
            if (random.Range(0, 3) == 0) continue;
            const Vec2 at(-2.3f + 2.3f * static_cast<float>(cell % 3), 2.6f - 2.7f * static_cast<float>(cell / 3));
            record.holes.push_back({Tidy(at), 0, false, false, {}});
        }
    }
    // None before level 5, then two on every third level and one on the others.
    record.nAdsHoles = level >= 5 ? (level % 3 == 0 ? 2 : 1) : 0;
    // Five plates give 75 + 36 = 111 s and seven give 135; the lower bound lifts the first level's
    // single plate from 63 to 75.
    record.time = std::clamp(75 + 12 * (plates - 2), 75, 150);
    return record;
}

// The holes keep apart, no screw sits in a plate's body, and one hole is free at the start.
bool WellMade(const ChildLevelConfig& stage, const HZConfig& config) {
    for (size_t a = 0; a < stage.holes.size(); ++a) {
        for (size_t b = a + 1; b < stage.holes.size(); ++b) {
            // The distance test comes first, as it needs no board.
            if (glm::distance(stage.holes[a].pos, stage.holes[b].pos) < 0.6f) return false;
        }
    }
    bool ok = true;
    // Play is used here only to get a board: the callback asks to be done at once and makes no
    // move, so the verdict travels through ok and Play's result is ignored.
    StagePlay::Play(stage, config, [&](StageBoard& board, int, bool& done) -> std::optional<StagePlay::Move> {
        done = true;
        int free = 0;
        for (int h = 0; h < board.HoleCount(); ++h) {
            if (!board.IsLockedByAds(h) && !board.HasScrew(h) && !board.IsCoveredByBlocks(h)) ++free;
            // A screw that pins nothing at the start turns the stage down.
            if (board.HasScrew(h) && board.PinsAt(h) == 0) ok = false;
        }
        if (free == 0) ok = false;
        return std::nullopt;
    });
    return ok;
}

// A greedy player: the screw of the plate nearest to falling, into a hole that pins nothing, highest first; later
// rollouts draw among the open moves.
StagePlay::Result Solve(const ChildLevelConfig& stage, const HZConfig& config, int rollout) {
    // Seeded by the rollout alone. Rollout 0 never draws from it and is the plain greedy play.
    RandomStream random(static_cast<uint64_t>(rollout) * 7919 + 17);
    int waits = 0;
    return StagePlay::Play(stage, config, [&](StageBoard& board, int, bool& done) -> std::optional<StagePlay::Move> {
        struct Option {
            StagePlay::Move move;
            float score;
        };
        std::vector<Option> options;
        for (int from = 0; from < board.HoleCount(); ++from) {
            const std::vector<int> plates = board.PlatesPinnedAt(from);
            // Only screws that hold a plate are worth moving; one already parked in a free hole
            // stays there.
            if (plates.empty()) continue;
            int fewest = 99;
            for (int plate : plates) fewest = std::min(fewest, board.PinsOfPlate(plate));
            for (int to = 0; to < board.HoleCount(); ++to) {
                if (to == from || board.IsLockedByAds(to) || board.HasScrew(to) || board.IsCoveredByBlocks(to))
                    continue;
                // One pin fewer is worth 10 and pinning again costs 20, while height adds only
                // tenths and settles near ties. Freeing a plate's last pin into the top row scores
                // -10 + 0.56 = -9.44; the same move on a plate with two pins scores -19.44.
                float score = -10.0f * static_cast<float>(fewest) + board.HolePosition(to).y * 0.1f -
                              (board.WouldPin(to) ? 20.0f : 0.0f);
                // Up to 15 can outweigh one pin's 10, but not by itself the 20 for pinning again.
                if (rollout > 0) score += random.Range(0.0f, 15.0f);
                options.push_back({{from, to}, score});
            }
        }
        if (options.empty()) {
            // With no open move the player waits, as a falling plate may yet uncover a hole. Eight
            // waits in a row are allowed and the ninth gives up.
            if (++waits > 8) {
                done = true;
                return std::nullopt;
            }
            return StagePlay::Move{-1, -1};
        }
        waits = 0;
        // On equal scores the first option wins, which is the lowest hole to move from, then the
        // lowest to move to.
        return std::ranges::max(options, {}, &Option::score).move;
    });
}

// YAML reads JSON as its flow style, so a stage can go into the asset as one line of JSON.
std::string StageYaml(const ChildLevelConfig& stage) {
    return ToValue(stage).ToJson();
}

} // namespace

// Every stage is made and proven in memory before the first file is written, so a stage that can't
// be kept leaves the content folder as it was. Returns 2 for missing arguments and 1 when the
// settings, a stage or a level file fails.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER [LEVELS]\n", argv[0]);
        return 2;
    }
    Log::SetInfoEnabled(false);
    const std::filesystem::path folder = argv[1];
    const int count = argc > 2 ? std::stoi(argv[2]) : kLevels;
    const HZConfig* config = HZConfig::Ins();
    if (!config || !config->blockGeneralConfig || config->blockGeneralConfig->materialTextures.empty()) {
        std::fprintf(stderr, "the screw puzzle's settings are missing\n");
        return 1;
    }
    LevelGeneralConfig levels;
    levels.nChildrenLevels = 2;
    levels.minReplayLevel = 11;
    std::string moves = "# Each stage's winning moves, from hole to hole, one a turn of 1.5 s; '-' waits a turn.\n";
    for (int level = 1; level <= count; ++level) {
        LevelConfig record;
        record.SetIdx(level);
        record.isHardLevel = IsHard(level);
        (record.isHardLevel ? levels.hardLevels : levels.normalLevels).push_back(level);
        for (int stage = 1; stage <= 2; ++stage) {
            bool kept = false;
            // Up to 60 layouts, each with up to six rollouts; the first clear ends both loops
            // through kept.
            for (int attempt = 0; !kept && attempt < 60; ++attempt) {
                const ChildLevelConfig made = MakeStage(level, stage, attempt, *config);
                if (!WellMade(made, *config)) continue;
                for (int rollout = 0; !kept && rollout < 6; ++rollout) {
                    const StagePlay::Result result = Solve(made, *config, rollout);
                    // The player must finish with 10 s to spare: a stage of 75 s has to be cleared
                    // by 65 s.
                    if (!result.cleared || result.seconds + 10 > static_cast<float>(made.time)) continue;
                    kept = true;
                    record.levels.push_back(made);
                    moves += std::to_string(level) + " " + std::to_string(stage) + ": " +
                             StagePlay::MovesText(result.moves) + "\n";
                    std::printf("level %d stage %d: attempt %d, rollout %d, %zu moves, cleared in %.1f s of %d\n",
                                level, stage, attempt, rollout, result.moves.size(), result.seconds, made.time);
                }
            }
            if (!kept) {
                std::fprintf(stderr, "level %d stage %d: no attempt was cleared\n", level, stage);
                return 1;
            }
        }
        levels.levels.push_back(std::move(record));
    }
    // The level files, numbered in turn across the levels.
    int number = 0;
    // The number runs on across levels, so level 2's stages become files 3 and 4, in the order the
    // stages were kept.
    for (const LevelConfig& level : levels.levels) {
        for (const ChildLevelConfig& stage : level.levels) {
            std::string error;
            const std::optional<JSONLevelConfig> file = JSONConverter::FromStage(stage, *config, error);
            if (!file ||
                !JSONConverter::SaveJSONStringToFile(
                    JSONConverter::ToJson(*file), JSONConverter::LevelFileName(++number), folder / "levels", error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        }
    }
    std::string yaml = "# Made by tools/screwpuzzle-levels; don't edit by hand.\nclass: HZ.LevelGeneralConfig\n";
    const Value all = ToValue(levels);
    for (const auto& [key, value] : all.Members()) {
        // The levels are left out of the general fields and written by the loop below, which gives
        // each stage its own line.
        if (key == "levels") continue;
        yaml += key + ": " + value.ToJson() + "\n";
    }
    yaml += "levels:\n";
    for (const LevelConfig& level : levels.levels) {
        yaml += "  - {idx: " + std::to_string(level.GetIdx()) + ", name: \"" + level.name +
                "\", isHardLevel: " + (level.isHardLevel ? "true" : "false") + ", levels: [\n";
        for (size_t s = 0; s < level.levels.size(); ++s) {
            // The last stage also closes the list and the record that the level's line opened, so
            // a level without stages would leave both open; here each has two.
            yaml += "      " + StageYaml(level.levels[s]) + (s + 1 < level.levels.size() ? ",\n" : "]}\n");
        }
    }
    ReplaceFile(folder / "HZLevelGeneralConfig.asset.yaml", yaml);
    ReplaceFile(folder / "levels" / "WinningMoves.txt", moves);
    return 0;
}
