// The level list of each mode's settings as the designers' sheet, and the tile chain that rebuilds the triple levels'
// details: shared by the level tool's commands and the work-scene components.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"

namespace Match3::LevelSheet {

// The CSV of the level list: "Level,Time,Total Type, Total Tile", then a row a record, numbered from 0. Numbers are
// written the same whatever the machine's language.
std::string Csv(const Match3GameConfig& config);

// Reads a tile chain: one whole number for every level position, single blanks between. None, with the reason, when
// it is short or holds anything else, so that nothing is written.
std::optional<std::vector<int>> ReadChain(std::string_view chain, int levelCount, std::string& why);
// From position `startLevel` on, each level gets n / 6 pool details of 6 objects for its chain entry n (none for 5 or
// less).
void ApplyChain(Match3GameConfig& config, int startLevel, const std::vector<int>& chain);

} // namespace Match3::LevelSheet

namespace Ziriz2::LevelSheet {

// The pair's sheet, "LevelExport.csv": a byte-order mark and a header, then a line a level in list order, its place
// from 0 and its time, and for each segment whether it pours ("True", "False"), its kinds of tile and its tiles; every
// line ends with a comma.
std::string Csv(const MatchGameConfig& config);

} // namespace Ziriz2::LevelSheet
