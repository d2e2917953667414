// Makes the colour chain's levels, deterministically from their numbers, and keeps each only once the chain bot wins
// it: a level that no seed wins is made again from the next attempt.
//
//     tarnowvale-colourchain OUT_FOLDER
//
// writes OUT_FOLDER/ColourChainLevel_N.asset.yaml for the 60 levels and OUT_FOLDER/ZMRLevelChain.asset.yaml. The
// first levels teach one colour; then objects, ice, briefcases, draw levels and waves arrive in turn; later levels
// leave fewer spare moves; random templates come last. The proofs (tests/games/colourchain) replay the same seeds.
#include <algorithm>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "games/colourchain/level/ChainBot.h"
#include "games/colourchain/level/LevelProof.h"

using namespace ZMR;

namespace {

constexpr int kLevels = 60;
constexpr int kStartLoop = 21;
const char* const kObjects[] = {"games/colourchain/objects/crown", "games/colourchain/objects/shell",
                                "games/colourchain/objects/star"};
const ChessColorEnum kColors[] = {ChessColorEnum::RED,    ChessColorEnum::BLUE,    ChessColorEnum::GREEN,
                                  ChessColorEnum::YELLOW, ChessColorEnum::MAGENTA, ChessColorEnum::CYAN,
                                  ChessColorEnum::ORANGE, ChessColorEnum::PINK};

std::vector<ChessColorEnum> Colours(int count, RandomStream& random) {
    std::vector<ChessColorEnum> all(std::begin(kColors), std::end(kColors));
    random.ShuffleForward(all);
    all.resize(static_cast<size_t>(count));
    return all;
}

LevelGoalConfig Pawns(ChessColorEnum color, int count) {
    LevelGoalConfig goal;
    goal.chessColor = color;
    goal.count = count;
    return goal;
}

// The level of number n and attempt, with its move budget still open.
std::shared_ptr<LevelData> Make(int n, int attempt) {
    RandomStream random(static_cast<uint64_t>(n) * 104729 + static_cast<uint64_t>(attempt) * 31);
    const bool draw = n >= 29 && n <= 34;
    const bool isTemplate = n > 50;
    std::shared_ptr<LevelData> level =
        isTemplate ? std::make_shared<RandomLevelConfig>() : std::make_shared<LevelData>();
    level->level = n;
    level->boardRow = n <= 5 ? 7 : 8 + (n > 30 ? 1 : 0);
    level->boardColumn = n <= 5 ? 6 : 7;
    const int colourCount = std::min(3 + n / 12, 6);
    level->boardChessColors = Colours(colourCount, random);
    const ChessColorEnum first = level->boardChessColors[0];
    const ChessColorEnum second = level->boardChessColors[1];
    LevelGoalWaveConfig wave;
    wave.waveCompleteBonusMoves = 5;
    if (isTemplate) {
        auto& made = static_cast<RandomLevelConfig&>(*level);
        LevelGoalRandomConfig any;
        any.colorMin = 6 + (n - 50);
        any.colorMax = 10 + (n - 50);
        LevelGoalRandomConfig more = any;
        made.randomWave = n % 2 == 0;
        made.waveMin = 1;
        made.waveMax = 2;
        made.levelGoalWaveRandomConfigs = {{{any, more}}};
        if (!made.randomWave) made.levelGoalWaveRandomConfigs.push_back({{any}});
        return level;
    }
    if (draw) {
        level->gameMode = ZMR_GameMode::DRAW;
        const int pairs = std::min(3 + (n - 29) / 2, 5);
        for (int i = 0; i < pairs; ++i) wave.levelGoalConfigs.push_back(Pawns(kColors[(i + n) % 8], 2));
        level->boardChessColors = {};
        for (const LevelGoalConfig& goal : wave.levelGoalConfigs) level->boardChessColors.push_back(goal.chessColor);
        level->levelGoalWaveConfigs = {wave};
        return level;
    }
    if (n <= 5) {
        wave.levelGoalConfigs.push_back(Pawns(first, 8 + 3 * n));
    } else if (n <= 12) {
        LevelGoalConfig objects;
        objects.chessType = ChessType::OBJECT;
        objects.objectSprite = kObjects[n % 3];
        objects.count = 2 + n / 4;
        if (n > 9) {
            objects.spawnMethod = ObjectSpawnMethod::DynamicDrop;
            objects.startingCount = 2;
            objects.maxOnBoard = 3;
            objects.count = 5;
        }
        wave.levelGoalConfigs = {objects, Pawns(first, 10 + n)};
    } else if (n <= 20) {
        LevelGoalConfig ice;
        ice.chessType = ChessType::ICE;
        ice.objectSprite = "games/colourchain/ice/ice-3";
        if (n % 2 == 1) {
            ice.iceMethod = IceSpawnMethod::Manual;
            level->iceGridData.assign(static_cast<size_t>(level->boardRow * level->boardColumn), false);
            for (int c = 1; c < level->boardColumn - 1; ++c) {
                level->iceGridData[static_cast<size_t>(c + 1 * level->boardColumn)] = true;
                if (n > 16) level->iceGridData[static_cast<size_t>(c + 2 * level->boardColumn)] = true;
            }
            ice.count = n > 16 ? 2 * (level->boardColumn - 2) : level->boardColumn - 2;
        } else {
            ice.iceMethod = IceSpawnMethod::Random;
            ice.randomIceCount = 4 + (n - 13) / 2;
            ice.count = ice.randomIceCount;
        }
        wave.levelGoalConfigs = {ice, Pawns(first, 12)};
    } else if (n <= 28) {
        LevelGoalConfig money;
        money.goalType = GoalType::CollectMoney;
        money.chessType = ChessType::BRIEFCASE;
        money.targetMoneyAmount = 1000 + 250 * (n - 21);
        money.spawnMethod = ObjectSpawnMethod::DynamicDrop;
        money.startingCount = 2;
        money.maxOnBoard = 3;
        money.randomBriefcaseValues = {100, 150, 200, 250, 300, 400, 500, 750};
        wave.levelGoalConfigs = {money};
        if (n > 24) wave.levelGoalConfigs.push_back(Pawns(first, 10));
        if (n > 26) {
            // The last money levels go on after their briefcases: a second wave of pawns rolls in.
            LevelGoalWaveConfig second_wave = wave;
            second_wave.levelGoalConfigs = {Pawns(second, 12)};
            level->levelGoalWaveConfigs = {wave, second_wave};
            return level;
        }
    } else {
        // Waves: two or three, each of its own kind.
        LevelGoalWaveConfig second_wave = wave;
        LevelGoalConfig objects;
        objects.chessType = ChessType::OBJECT;
        objects.objectSprite = kObjects[n % 3];
        objects.count = 3;
        wave.levelGoalConfigs = {objects, Pawns(first, 10)};
        second_wave.levelGoalConfigs = {Pawns(second, 12 + (n - 35) / 2), Pawns(first, 8)};
        level->levelGoalWaveConfigs = {wave, second_wave};
        if (n > 42) {
            // Ice of any wave lies from the start and counts only while its goal is open, so it comes first.
            LevelGoalConfig ice;
            ice.chessType = ChessType::ICE;
            ice.objectSprite = "games/colourchain/ice/ice-3";
            ice.iceMethod = IceSpawnMethod::Random;
            ice.randomIceCount = 4 + (n - 43) / 3;
            ice.count = ice.randomIceCount;
            level->levelGoalWaveConfigs[0].levelGoalConfigs.insert(
                level->levelGoalWaveConfigs[0].levelGoalConfigs.begin(), ice);
            LevelGoalWaveConfig third = second_wave;
            third.levelGoalConfigs = {Pawns(level->boardChessColors[2], 10), Pawns(second, 6)};
            level->levelGoalWaveConfigs.push_back(third);
        }
        return level;
    }
    level->levelGoalWaveConfigs = {wave};
    return level;
}

std::string Yaml(const LevelData& level) {
    std::string out;
    const auto* made = dynamic_cast<const RandomLevelConfig*>(&level);
    out += fmt::format("# Made by tools/colourchain; do not edit by hand.\nclass: {}\n",
                       made ? "ZMR.RandomLevelConfig" : "ZMR.LevelData");
    out += fmt::format("level: {}\nboardRow: {}\nboardColumn: {}\ngameMode: {}\n", level.level, level.boardRow,
                       level.boardColumn, level.gameMode == ZMR_GameMode::DRAW ? "DRAW" : "DEFAULT");
    std::string colors;
    for (ChessColorEnum color : level.boardChessColors)
        colors += (colors.empty() ? "" : ", ") + std::string(ColorName(color));
    out += fmt::format("boardChessColors: [{}]\n", colors);
    if (!level.iceGridData.empty()) {
        std::string ice;
        for (bool cell : level.iceGridData) ice += (ice.empty() ? "" : ", ") + std::string(cell ? "true" : "false");
        out += fmt::format("iceGridData: [{}]\n", ice);
    }
    out += "levelConditionConfigs:\n";
    for (const LevelConditionConfig& condition : level.levelConditionConfigs) {
        out += fmt::format("  - {{condition: {}, times: {}}}\n",
                           condition.condition == LevelCondition::MOVE ? "MOVE" : "TIME", condition.times);
    }
    if (made) {
        out += fmt::format("randomWave: {}\nwaveMin: {}\nwaveMax: {}\nlevelGoalWaveRandomConfigs:\n",
                           made->randomWave ? "true" : "false", made->waveMin, made->waveMax);
        for (const LevelGoalWaveRandomConfig& wave : made->levelGoalWaveRandomConfigs) {
            out += "  - levelGoalConfigs:\n";
            for (const LevelGoalRandomConfig& goal : wave.levelGoalConfigs) {
                out += fmt::format("      - {{isRandom: true, colorMin: {}, colorMax: {}}}\n", goal.colorMin,
                                   goal.colorMax);
            }
        }
        return out;
    }
    out += "levelGoalWaveConfigs:\n";
    for (const LevelGoalWaveConfig& wave : level.levelGoalWaveConfigs) {
        out += fmt::format("  - waveCompleteBonusMoves: {}\n    levelGoalConfigs:\n", wave.waveCompleteBonusMoves);
        for (const LevelGoalConfig& goal : wave.levelGoalConfigs) {
            out += fmt::format("      - {{goalType: {}, chessType: {}, chessColor: {}, count: {}",
                               goal.goalType == GoalType::CollectMoney ? "CollectMoney" : "CollectObject",
                               TypeName(goal.chessType), ColorName(goal.chessColor), goal.count);
            if (goal.targetMoneyAmount) out += fmt::format(", targetMoneyAmount: {}", goal.targetMoneyAmount);
            if (!goal.objectSprite.empty()) out += fmt::format(", objectSprite: {}", goal.objectSprite);
            if (goal.chessType == ChessType::ICE) {
                out += fmt::format(", iceMethod: {}, randomIceCount: {}",
                                   goal.iceMethod == IceSpawnMethod::Random ? "Random" : "Manual", goal.randomIceCount);
            }
            if (goal.spawnMethod == ObjectSpawnMethod::DynamicDrop) {
                out += fmt::format(", spawnMethod: DynamicDrop, startingCount: {}, maxOnBoard: {}", goal.startingCount,
                                   goal.maxOnBoard);
            }
            if (!goal.randomBriefcaseValues.empty()) {
                std::string values;
                for (int v : goal.randomBriefcaseValues) values += (values.empty() ? "" : ", ") + std::to_string(v);
                out += fmt::format(", randomBriefcaseValues: [{}]", values);
            }
            out += "}\n";
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnowvale-colourchain OUT_FOLDER\n");
        return 2;
    }
    Log::SetInfoEnabled(false);
    const std::string folder = argv[1];
    std::string chain = "# Made by tools/colourchain; do not edit by hand.\nclass: ZMR.LevelChain\n";
    chain += fmt::format("levelStartLoop: {}\nlevels:\n", kStartLoop);
    for (int n = 1; n <= kLevels; ++n) {
        bool kept = false;
        for (int attempt = 0; attempt < 40 && !kept; ++attempt) {
            std::shared_ptr<LevelData> level = Make(n, attempt);
            // Spare moves shrink from twice what the bot needed, and eight more, to a tenth and two more.
            const float spare = 2.0f - 0.9f * static_cast<float>(n) / kLevels;
            const std::optional<int> moves = FitMoves(*level, spare, std::max(2, 8 - n / 8));
            if (!moves) continue;
            level->levelConditionConfigs = {{LevelCondition::MOVE, *moves}};
            if (!ProveLevel(*level)) continue;
            ReplaceFile(fmt::format("{}/ColourChainLevel_{}.asset.yaml", folder, n), Yaml(*level));
            std::printf("level %d: attempt %d, %d moves\n", n, attempt, *moves);
            kept = true;
        }
        if (!kept) {
            std::fprintf(stderr, "level %d: no attempt was won\n", n);
            return 1;
        }
        chain += fmt::format("  - GameAssets/ColourChainLevel_{}\n", n);
    }
    ReplaceFile(folder + "/ZMRLevelChain.asset.yaml", chain);
    return 0;
}
