/*
 * Writes the level lists as YAML text and splices them into the settings asset. Lists puts one
 * flow-style record on each line, and WithLists keeps the asset up to its marker and appends the
 * lists.
 */
#include "tools/tilematch/LevelText.h"

#include <fmt/format.h>

namespace Match3::LevelText {
namespace {

std::string Details(const BaseLevelConfig& level) {
    std::string text = "[";
    for (size_t i = 0; i < level.levelDetails.size(); ++i) {
        const LevelDetail& detail = level.levelDetails[i];
        // Doubled braces print as single ones; the separator goes before every detail but the
        // first.
        text += fmt::format("{}{{tileID: {}, amount: {}}}", i ? ", " : "", detail.tileID, detail.amount);
    }
    return text + "]";
}

std::string Level(const LevelConfig& level) {
    return fmt::format("  - {{level: {}, levelTime: {}, objectScale: {}, levelDetails: {}}}\n", level.level,
                       level.levelTime, level.objectScale, Details(level));
}

} // namespace

std::string Lists(const Match3GameConfig& config) {
    std::string text = "levelConfigs:\n";
    for (const LevelConfig& level : config.levelConfigs) text += Level(level);
    // An empty list needs its brackets, since a bare key in YAML reads as null.
    text += config.streakLevelConfigs.empty() ? "streakLevelConfigs: []\n" : "streakLevelConfigs:\n";
    for (const LevelConfig& level : config.streakLevelConfigs) text += Level(level);
    text += "dailyPuzzleConfigs:\n";
    for (const DailyPuzzleConfig& daily : config.dailyPuzzleConfigs) {
        text += fmt::format("  - {{day: {}, isRandom: {}, levelTime: {}, objectScale: {}, levelDetails: {}}}\n",
                            daily.day, daily.isRandom, daily.levelTime, daily.objectScale, Details(daily));
    }
    return text;
}

std::optional<std::string> WithLists(std::string_view asset, const Match3GameConfig& config) {
    const size_t marker = asset.find(kMarker);
    if (marker == std::string_view::npos) return std::nullopt;
    // The marker itself is kept, so that the next run finds it again.
    return std::string(asset.substr(0, marker + kMarker.size())) + Lists(config);
}

} // namespace Match3::LevelText
