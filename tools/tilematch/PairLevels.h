// The pair mode's level lists: made level by level, each proven by the pair bot, and written below the level marker
// of content/games/tilematch/pair/MatchGameConfig.asset.yaml.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/tilematch/config/MatchGameConfig.h"

namespace Ziriz2::PairLevels {

inline constexpr int kLevels = 120;
inline constexpr int kDays = 31;
inline constexpr std::string_view kMarker =
    "# --- levels: made by tarnowvale-tilematch levels --pair, never edited by hand ---\n";

// The placed stacks of a segment of `tiles` tiles: a floor of cells two steps apart, each layer above set one step
// in each way so that every tile rests on those below. `layers` caps the height.
std::vector<Vec3> Stack(int tiles, int layers);

// Level `number` of the list, made with `attempt` (a fresh layout for each attempt).
LevelConfig MakeLevel(const MatchGameConfig& config, int number, int attempt);
// Fills the level lists: kLevels levels, a streak record for each of `streakNumbers` (the numbers that the mode's
// ladder names in its custom level sequences), kDays daily puzzles. False, with a line on stderr, when a level is
// cleared by no seed of the bot.
bool MakeAll(MatchGameConfig& config, const std::vector<int>& streakNumbers);

std::string Lists(const MatchGameConfig& config);
// The asset's text with everything below the marker replaced by the lists; none when the marker is missing.
std::optional<std::string> WithLists(std::string_view asset, const MatchGameConfig& config);

// A segment's places as the level editor saved them.
struct SavedLayout {
    int level = 0;
    int segment = 0;
    std::vector<Vec3> places;
};

// The lines of the editor's layouts file; none, with `why`, at the first line that isn't "LEVEL SEGMENT x,y,z ...".
std::optional<std::vector<SavedLayout>> ReadLayouts(std::string_view text, std::string& why);
// Puts each layout into its level's segment, the later of two for one segment winning. False, with `why`, when a
// level or segment is missing, or a changed level has a fault or no seed of the pair bot clears it.
bool ApplyLayouts(MatchGameConfig& config, const std::vector<SavedLayout>& layouts, std::string& why);

} // namespace Ziriz2::PairLevels
