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

} // namespace Match3::LevelText
