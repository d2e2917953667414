// The triple mode's level tools.
//
//     tarnowvale-tilematch levels ASSET            makes and proves every level list and writes them into ASSET
//     tarnowvale-tilematch levels --pair ASSET     the same for the pair mode (content/games/tilematch/pair/...)
//     tarnowvale-tilematch csv FILE                writes the level list as CSV
//     tarnowvale-tilematch csv --pair FILE         the pair mode's list as its designers' sheet (LevelExport.csv)
//     tarnowvale-tilematch apply-layout FILE ASSET the pair level editor's saved segments (PairLayouts.txt) into
//                                                  ASSET, each changed level proven again by the pair bot
//     tarnowvale-tilematch chain ASSET START CHAIN rebuilds the details of the levels from START on from a tile chain
//
// ASSET is content/games/tilematch/Match3GameConfig.asset.yaml; everything below its level marker is rewritten.
// The settings are read as the build baked them.
#include <cstdio>
#include <set>
#include <string>

#include "app/features/streak/StreakConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "games/tilematch/config/LevelSheet.h"
#include "games/tilematch/rules/CodeUtility.h"
#include "games/tilematch/rules/LevelPick.h"
#include "tools/tilematch/LevelMaker.h"
#include "tools/tilematch/LevelText.h"
#include "tools/tilematch/PairLevels.h"

namespace {

// Every number that a custom level sequence of the mode's ladder names.
std::vector<int> StreakNumbers(GameModeEnum mode = GameModeEnum::Match3) {
    std::set<int> numbers;
    if (const Feature::Streak::StreakConfig* streak = Feature::Streak::StreakConfig::Ins()) {
        for (const Feature::Streak::StreakTierData& tier : (*streak)[mode]) {
            if (!tier.useCustomLevelSequence) continue;
            for (const Feature::Streak::StreakPrizeData& prize : tier.prizes) {
                const auto sequence = Match3::ParseCustomLevelSequence(prize.customLevelSequence);
                if (!sequence) continue;
                for (const int number : *sequence) {
                    if (number != 0) numbers.insert(number);
                }
            }
        }
    }
    return {numbers.begin(), numbers.end()};
}

bool Write(const std::string& assetPath, const Match3::Match3GameConfig& config) {
    const std::optional<std::string> asset = ReadFile(assetPath);
    const std::optional<std::string> text = asset ? Match3::LevelText::WithLists(*asset, config) : std::nullopt;
    if (!text) {
        std::fprintf(stderr, "%s has no level marker\n", assetPath.c_str());
        return false;
    }
    ReplaceFile(assetPath, *text);
    return true;
}

int Usage(const char* program) {
    std::fprintf(
        stderr,
        "usage: %s levels [--pair] ASSET | csv [--pair] FILE | chain ASSET START CHAIN | apply-layout FILE ASSET\n",
        program);
    return 2;
}

int MakePairLevels(const std::string& assetPath) {
    const Ziriz2::MatchGameConfig* baked = Ziriz2::MatchGameConfig::Ins();
    if (!baked) {
        std::fprintf(stderr, "the pair mode's settings are missing\n");
        return 1;
    }
    Ziriz2::MatchGameConfig config = *baked;
    if (!Ziriz2::PairLevels::MakeAll(config, StreakNumbers(GameModeEnum::Match))) return 1;
    const std::optional<std::string> asset = ReadFile(assetPath);
    const std::optional<std::string> text = asset ? Ziriz2::PairLevels::WithLists(*asset, config) : std::nullopt;
    if (!text) {
        std::fprintf(stderr, "%s has no level marker\n", assetPath.c_str());
        return 1;
    }
    ReplaceFile(assetPath, *text);
    return 0;
}

int ApplyLayout(const std::string& layoutsPath, const std::string& assetPath) {
    const Ziriz2::MatchGameConfig* baked = Ziriz2::MatchGameConfig::Ins();
    const std::optional<std::string> layoutsText = ReadFile(layoutsPath);
    if (!baked || !layoutsText) {
        std::fprintf(stderr, "%s\n", baked ? "the layouts file can't be read" : "the pair mode's settings are missing");
        return 1;
    }
    std::string why;
    const auto layouts = Ziriz2::PairLevels::ReadLayouts(*layoutsText, why);
    Ziriz2::MatchGameConfig config = *baked;
    if (!layouts || !Ziriz2::PairLevels::ApplyLayouts(config, *layouts, why)) {
        std::fprintf(stderr, "nothing written: %s\n", why.c_str());
        return 1;
    }
    const std::optional<std::string> asset = ReadFile(assetPath);
    const std::optional<std::string> text = asset ? Ziriz2::PairLevels::WithLists(*asset, config) : std::nullopt;
    if (!text) {
        std::fprintf(stderr, "%s has no level marker\n", assetPath.c_str());
        return 1;
    }
    ReplaceFile(assetPath, *text);
    std::printf("%zu saved segments written into %s\n", layouts->size(), assetPath.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage(argv[0]);
    Log::SetInfoEnabled(false);
    const std::string command = argv[1];
    if (command == "levels" && std::string(argv[2]) == "--pair")
        return argc == 4 ? MakePairLevels(argv[3]) : Usage(argv[0]);
    if (command == "apply-layout") return argc == 4 ? ApplyLayout(argv[2], argv[3]) : Usage(argv[0]);
    if (command == "csv" && std::string(argv[2]) == "--pair") {
        const Ziriz2::MatchGameConfig* pair = Ziriz2::MatchGameConfig::Ins();
        if (argc != 4 || !pair) return Usage(argv[0]);
        ReplaceFile(argv[3], Ziriz2::LevelSheet::Csv(*pair));
        std::printf("CSV exported to: %s\n", argv[3]);
        return 0;
    }
    const Match3::Match3GameConfig* baked = Match3::Match3GameConfig::Ins();
    if (!baked) {
        std::fprintf(stderr, "the triple mode's settings are missing\n");
        return 1;
    }
    Match3::Match3GameConfig config = *baked;
    if (command == "levels") {
        if (!Match3::LevelMaker::MakeAll(config, StreakNumbers())) return 1;
        return Write(argv[2], config) ? 0 : 1;
    }
    if (command == "csv") {
        ReplaceFile(argv[2], Match3::LevelSheet::Csv(config));
        std::printf("CSV exported to: %s\n", argv[2]);
        return 0;
    }
    if (command == "chain" && argc == 5) {
        int start = 0;
        std::string why;
        const auto chain =
            Match3::CodeUtility::TryParseInt(argv[3], start)
                ? Match3::LevelSheet::ReadChain(argv[4], static_cast<int>(config.levelConfigs.size()), why)
                : std::nullopt;
        if (!chain) {
            std::fprintf(stderr, "nothing written: %s\n", why.empty() ? "START is no whole number" : why.c_str());
            return 1;
        }
        Match3::LevelSheet::ApplyChain(config, start, *chain);
        if (!Write(argv[2], config)) return 1;
        std::printf("Done Import from level %d\n", start);
        return 0;
    }
    return Usage(argv[0]);
}
