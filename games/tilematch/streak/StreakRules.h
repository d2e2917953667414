// The plain rules of the matching modes' cash streak: the boosters a run starts with, the won levels after which an
// interstitial follows, the rung paid when a run ends, and which voice line each moment speaks.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/features/streak/StreakConfig.h"

inline namespace engine {
class RandomStream;
}

namespace tilematch::streak {

using Feature::Streak::StreakPrizeData;

enum class Fork { Pair, Triple };
enum class Booster { ThrowOut, Hint, Shuffle, Freeze };

// The stocks a tier's booster text sets. The pair mode reads one number (hint and freeze) or two (hint, freeze), the
// triple mode one (all four) or four (throw-out, hint, shuffle, freeze); any other count, or a piece that is not a
// whole number, sets none.
std::vector<std::pair<Booster, int>> BoosterStocks(Fork fork, std::string_view text);

// The remote lists of won levels, counted from 1 and separated by blanks, as rungs counted from 0. A piece that is not
// a whole number is skipped.
std::vector<int> AdSteps(std::string_view text);
// The remote key and default of a tier's list; none for the bought tiers.
std::optional<std::pair<std::string_view, std::string_view>> AdStepsSource(int selectedMode);

// The tiers a bought pack starts.
bool BoughtRun(int selectedMode);

// The rung being played, or null once the run is past the top.
const StreakPrizeData* RungAt(std::span<const StreakPrizeData> prizes, int currentStreak);
// The rung a run that ends now pays: the highest below `currentStreak` that is safe, the lowest counting as safe;
// null when no level was won.
const StreakPrizeData* Threshold(std::span<const StreakPrizeData> prizes, int currentStreak);

// "{word}_{n}".
std::string NumberedKey(std::string_view word, int number);
// The tier intro's rule line; none without a tier.
std::optional<std::string> RuleLine(int selectedMode);
// "point_1" to "point_3".
std::string PointLine(int point);
// The line of a level entered: "challenge_1" up to "challenge_15", the last rung always 15.
std::optional<std::string> EnterChallengeLine(int currentStreak, int rungCount);
// "victory_checkpoint" on a safe rung, "victory_final" on the last, "victory" otherwise; none past the ladder.
std::optional<std::string> VictoryLine(std::span<const StreakPrizeData> prizes, int currentStreak);
// The numbers of the idle reminders that fit the run's height on a ladder of three safe rungs.
std::vector<int> WaitPool(std::span<const StreakPrizeData> prizes, int currentStreak);
// "item_hint" and the like, "item_" for a currency that is not one of the fork's boosters.
std::string BoosterLine(Fork fork, std::string_view currencyName);
// "action_1_1" to "action_1_3".
std::string EncourageLine(int number);

// Picks a number of the pool other than the category's last, and records it. A pool of one is that one, unrecorded.
int PickIndex(std::map<std::string, int>& lastPicked, const std::string& category, const std::vector<int>& pool,
              RandomStream& random);

} // namespace tilematch::streak
