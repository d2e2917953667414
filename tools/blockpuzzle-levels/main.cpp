// Makes the block puzzle's Adventure levels, deterministically from their numbers, and keeps each only once the level
// bot wins it: a level that no seed wins is made again from the next attempt.
//
//     tarnowvale-blockpuzzle-levels OUT_FOLDER [FIRST LAST]
//
// writes OUT_FOLDER/Level_N.json, and prints the winning seed of each. The proofs (tests/games/blockpuzzle) try the
// same seeds in the same order.
#include <cstdio>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/blockpuzzle-levels/LevelBot.h"

namespace tq = tevrinquass;

namespace {

constexpr int kRows = 8;
constexpr int kColumns = 8;

struct Recipe {
    tq::TargetType type = tq::TargetType::Score;
    int score = 0;
    int prefill = 0;
    int gemKinds = 0;
    int gemCount = 0;
};

// Difficulty rises with the number: a higher target, a fuller board, more kinds and more gems.
Recipe RecipeOf(int level) {
    Recipe recipe;
    if (level > 3) {
        recipe.type = level % 3 == 1   ? tq::TargetType::GoalIem
                      : level % 3 == 2 ? tq::TargetType::Both
                                       : tq::TargetType::Score;
    }
    recipe.score = 60 + 20 * (level - 1);
    recipe.prefill = 5 + level / 3;
    if (recipe.type != tq::TargetType::Score) {
        recipe.gemKinds = 1 + (level > 15 ? 1 : 0) + (level > 45 ? 1 : 0);
        recipe.gemCount = 1 + level / 8;
    }
    if (recipe.type == tq::TargetType::GoalIem) recipe.score = 0;
    return recipe;
}

tq::LevelJsonData MakeLevel(int level, int attempt) {
    RandomStream random(static_cast<uint64_t>(level) * 7919 + static_cast<uint64_t>(attempt));
    const Recipe recipe = RecipeOf(level);
    tq::LevelJsonData data;
    data.level = level;
    data.target.TargetType = static_cast<int>(recipe.type);
    data.target.score = recipe.score;

    // Distinct gem kinds, in a random order.
    std::vector<int> kinds{1, 2, 3, 4, 5};
    random.Shuffle(kinds);
    kinds.resize(static_cast<size_t>(recipe.gemKinds));
    for (int kind : kinds) data.target.goalItems.push_back({kind, recipe.gemCount});

    // Cells fill from the bottom up, more often low, and never a whole line.
    tq::BoardMatrix board(kRows, kColumns);
    std::vector<std::vector<int>> color(kRows, std::vector<int>(kColumns, 0));
    std::vector<std::vector<int>> gem(kRows, std::vector<int>(kColumns, 0));
    int placed = 0;
    for (int tries = 0; placed < recipe.prefill && tries < 2000; ++tries) {
        const int row = kRows - 1 - std::min(random.Range(0, kRows), random.Range(0, kRows));
        const int col = random.Range(0, kColumns);
        if (board(row, col) != 0) continue;
        board(row, col) = 1;
        if (!tq::FindFullLines(board).Empty()) {
            board(row, col) = 0;
            continue;
        }
        color[row][col] = random.Range(0, 7);
        ++placed;
    }
    // Some of the gems wait on the board already, on filled cells.
    for (int kind : kinds) {
        const int onBoard = random.Range(0, recipe.gemCount + 1);
        for (int n = 0, tries = 0; n < onBoard && tries < 200; ++tries) {
            const int row = random.Range(0, kRows);
            const int col = random.Range(0, kColumns);
            if (board(row, col) == 0 || gem[row][col] != 0) continue;
            gem[row][col] = kind;
            ++n;
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            data.tiles.push_back(
                {row, col, board(row, col) != 0 ? color[row][col] : 0, board(row, col) != 0, gem[row][col]});
        }
    }
    return data;
}

// One tile to a line.
std::string ToJson(const tq::LevelJsonData& data) {
    std::string json = "{\"level\": " + std::to_string(data.level) +
                       ",\n \"target\": " + ToValue(data.target).ToJson() + ",\n \"tiles\": [\n";
    for (size_t i = 0; i < data.tiles.size(); ++i) {
        json += "  " + ToValue(data.tiles[i]).ToJson() + (i + 1 < data.tiles.size() ? ",\n" : "\n");
    }
    return json + " ]}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER [FIRST LAST]\n", argv[0]);
        return 2;
    }
    Log::SetInfoEnabled(false);
    const std::string folder = argv[1];
    const int first = argc > 3 ? std::stoi(argv[2]) : 1;
    const int last = argc > 3 ? std::stoi(argv[3]) : 100;
    const tq::TevrinQuassConfig* config = tq::TevrinQuassConfig::Ins();
    const tq::TQShapeCatalogue* catalogue = tq::TQShapeCatalogue::Ins();
    if (!config || !catalogue) {
        std::fprintf(stderr, "the block puzzle's settings are missing\n");
        return 1;
    }

    for (int level = first; level <= last; ++level) {
        bool done = false;
        for (int attempt = 0; !done && attempt < 50; ++attempt) {
            const tq::LevelJsonData data = MakeLevel(level, attempt);
            for (uint64_t seed = 1; !done && seed <= tq::LevelBot::kSeeds; ++seed) {
                const tq::LevelBot::Result result = tq::LevelBot::Play(data, *config, *catalogue, seed);
                if (!result.won) continue;
                done = true;
                ReplaceFile(folder + "/Level_" + std::to_string(level) + ".json", ToJson(data));
                std::printf("level %d: attempt %d, seed %llu, %d placements\n", level, attempt,
                            static_cast<unsigned long long>(seed), result.placements);
            }
        }
        if (!done) {
            std::fprintf(stderr, "level %d: no attempt was won\n", level);
            return 1;
        }
    }
    return 0;
}
