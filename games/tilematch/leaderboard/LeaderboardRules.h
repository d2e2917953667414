// The plain rules of the matching modes' weekly boards: how won levels count and which score is sent, the names a
// profile may take, the badge of a gem level, the look of a rank and what a board row's metadata says.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/time/DateTime.h"
#include "framework/store/leaderboards/LeaderboardScore.h"

namespace tilematch::leaderboard {

// The gem level climbs to 301; past it the leaderboard level counts.
inline constexpr int GemTop = 301;

struct BoardLevels {
    int gems = 0;
    int leaderboard = 0;
};

// Counts won levels: first into the gem level while it is below the top, then, once it is there, into the
// leaderboard level. Both can grow in one call.
void AddLevels(BoardLevels& levels, int won);
// The score on the boards.
inline int Total(const BoardLevels& levels) {
    return levels.leaderboard + levels.gems - 1;
}
// Nothing is sent before the first profile confirmation or below a score of 1.
inline bool Submits(const BoardLevels& levels, bool named) {
    return named && Total(levels) > 0;
}
// The sum that the coin reward every hundred levels follows.
inline int RewardProgress(const BoardLevels& levels) {
    return levels.gems + levels.leaderboard;
}

// The coin reward every hundred levels: how many chests the sum has earned past `checkPoint`, and the checkpoint that
// follows them.
struct RewardSteps {
    int chests = 0;
    int nextCheckPoint = 0;
};
RewardSteps RewardChests(int sum, int checkPoint);

// The pair mode's week ends at the start of the next Monday: the days from the start of today, by the UTC weekday.
int DaysToWeekEnd(DayOfWeek utcWeekday);

// The country board's id, or none when the country is unknown: an empty reply counts as no reply.
std::optional<std::string> CountryBoard(std::string_view country);

enum class Fork { Pair, Triple };
enum class NameCheck { Accepted, Empty, Forbidden, Invalid };

// A typed profile name: empty; on the forbidden list; holding a special character, an edge space, or of a UTF-16
// length outside `minLength` to `maxLength`. The triple mode forbids an entry equal to the name once its marks are
// taken out; the pair mode, case-blind, a longer-than-two entry anywhere inside the name, both without marks.
NameCheck CheckName(Fork fork, std::string_view name, std::string_view forbiddenList, int minLength, int maxLength);
// The warning of a refused name.
std::string NameWarning(NameCheck check, int minLength, int maxLength);

// One badge: a band of gem levels.
struct Badge {
    int id = 0;
    int startLevel = 0;
    int endLevel = 0;
};

// The badge of a gem level: the first of a group whose band holds it; a new player takes the group's first, a level
// of 300 or more its fourth. Null when no group answers.
const Badge* BadgeForLevel(std::span<const std::span<const Badge>> groups, int gemLevel);
// The badge with an id, else as above with the player's own gem level.
const Badge* BadgeById(std::span<const std::span<const Badge>> groups, int id, int gemLevel);

// The frame and colour of a rank, counted from 0; none past the frames or below rank 1.
std::optional<size_t> RankLook(int rank, size_t frames);

// What a board row stores of its player, as the rows carry it. A field the text leaves out is 0.
struct PlayerMetadata {
    void Describe(Fields& f);

    int avatarId = 0;
    int gemsCollectionId = 0;
};
// A row's metadata; a row without a record shows avatar 1 and badge 1.
PlayerMetadata MetadataOf(zelto::LeaderboardScore& row);
std::string WriteMetadata(const PlayerMetadata& metadata);

} // namespace tilematch::leaderboard
