// The level lists of the triple mode's settings asset as text: the part below the level marker, which the level
// tools write and nobody edits by hand.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/tilematch/config/Match3GameConfig.h"

namespace Match3::LevelText {

inline constexpr std::string_view kMarker =
    "# --- levels: made by tarnowvale-tilematch levels, never edited by hand ---\n";

// The three level lists in the asset's own words, one record a line.
std::string Lists(const Match3GameConfig& config);
// The asset's text with everything below the marker replaced by the lists; none when the marker is missing.
std::optional<std::string> WithLists(std::string_view asset, const Match3GameConfig& config);

// The CSV of the level list: "Level,Time,Total Type, Total Tile", then a row a record, numbered from 0. Numbers are
// written the same whatever the machine's language.
std::string Csv(const Match3GameConfig& config);

// Reads a tile chain: one whole number for every level position, single blanks between. None, with the reason, when
// it is short or holds anything else, so that nothing is written.
std::optional<std::vector<int>> ReadChain(std::string_view chain, int levelCount, std::string& why);
// From position `startLevel` on, each level gets n / 6 pool details of 6 objects for its chain entry n (none for 5 or
// less).
void ApplyChain(Match3GameConfig& config, int startLevel, const std::vector<int>& chain);

} // namespace Match3::LevelText
