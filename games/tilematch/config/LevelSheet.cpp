/*
 * Writes both modes' level lists as CSV text and rebuilds the triple levels' details from a chain
 * of numbers. `ReadChain` checks the whole text without touching the settings, while `ApplyChain`
 * overwrites details with no checks of its own. A chain should therefore pass `ReadChain` with the
 * full level count before it is applied.
 */
#include "games/tilematch/config/LevelSheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/tilematch/rules/CodeUtility.h"

namespace Match3::LevelSheet {

std::string Csv(const Match3GameConfig& config) {
    std::string text = "Level,Time,Total Type, Total Tile\n";
    for (size_t i = 0; i < config.levelConfigs.size(); ++i) {
        const LevelConfig& level = config.levelConfigs[i];
        // The first column is the position in the list, not the record's `level`: a record
        // numbered 1 in first place is written as 0.
        text += fmt::format("{},{},{},{}\n", i, level.levelTime, level.GetTotalTileType(), level.GetTotalTile());
    }
    return text;
}

std::optional<std::vector<int>> ReadChain(std::string_view chain, int levelCount, std::string& why) {
    std::vector<int> entries;
    size_t start = 0;
    // With `<=` a trailing blank still yields one last, empty piece for the parser. For "12 6", of
    // size 4, the starts are 0 and 3, and then 5 ends the loop.
    while (start <= chain.size()) {
        const size_t blank = std::min(chain.find(' ', start), chain.size());
        const std::string_view piece = chain.substr(start, blank - start);
        int n = 0;
        if (!CodeUtility::TryParseInt(piece, n)) {
            why = fmt::format("\"{}\" at place {} is no whole number", piece, entries.size());
            return std::nullopt;
        }
        entries.push_back(n);
        start = blank + 1;
    }
    // Only a short chain is refused; entries beyond the level count are kept and go unused.
    if (static_cast<int>(entries.size()) < levelCount) {
        why = fmt::format("{} entries for {} levels", entries.size(), levelCount);
        return std::nullopt;
    }
    return entries;
}

void ApplyChain(Match3GameConfig& config, int startLevel, const std::vector<int>& chain) {
    for (int i = std::max(startLevel, 0); i < static_cast<int>(config.levelConfigs.size()); ++i) {
        LevelConfig& level = config.levelConfigs[static_cast<size_t>(i)];
        level.levelDetails.clear();
        // The chain is indexed by list position, not from `startLevel`: a start of 10 reads entry
        // 10 first.
        const int n = chain[static_cast<size_t>(i)];
        // The division drops the remainder: 20 gives 3 details, so 18 objects. The old details are
        // already cleared, so a small entry leaves the level empty.
        if (n > 5) level.levelDetails.assign(static_cast<size_t>(n / 6), LevelDetail{-1, 6});
    }
}

} // namespace Match3::LevelSheet

namespace Ziriz2::LevelSheet {

std::string Csv(const MatchGameConfig& config) {
    std::string text =
        "\xEF\xBB\xBFLevel,Time,S1 Level Type,S1 Tile Type,S1 Tile Total,S2 Level Type,S2 Tile Type,S2 Tile Total,S3 "
        "Level Type,S3 Tile Type,S3 Tile Total,S4 Level Type,S4 Tile Type,S4 Tile Total\n";
    for (size_t i = 0; i < config.levelConfigs.size(); ++i) {
        const LevelConfig& level = config.levelConfigs[i];
        text += fmt::format("{},{},", i, level.levelTime);
        // Columns are written only for the segments a level has: two segments make 2 + 2 * 3 = 8
        // values in the row.
        for (const BaseLevelSegmentConfig& segment : level.segments) {
            text += fmt::format("{},{},{},", segment.isRandom ? "True" : "False", segment.levelDetails.size(),
                                segment.GetTotalTile());
        }
        text += "\n";
    }
    return text;
}

} // namespace Ziriz2::LevelSheet
