/*
 * Works out the rules of a cash-streak run from plain arguments; only PickIndex changes anything,
 * namely the history map and random stream it is handed. Booster and ad texts are split and parsed
 * into numbers, while the rung lookups take a prize ladder and a streak. currentStreak counts won
 * levels, so it is also the zero-based index of the rung being played, and the rung last won lies
 * one below it. The voice-line functions build their keys from the same counts.
 */
#include "games/tilematch/streak/StreakRules.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/text/Strings.h"

namespace tilematch::streak {

namespace {

// Null when a piece is not a whole number.
std::optional<std::vector<int>> Numbers(std::string_view text, char separator) {
    // One bad piece rejects the whole text, unlike AdSteps, which drops the piece and keeps the
    // rest.
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const std::optional<int> number = ParseInt(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

// In the triple mode "2,1,3,4" gives ThrowOut 2, Hint 1, Shuffle 3 and Freeze 4, while "2,1" sets
// nothing there although the pair mode accepts it.
std::vector<std::pair<Booster, int>> BoosterStocks(Fork fork, std::string_view text) {
    if (Trim(text).empty()) return {};
    const std::optional<std::vector<int>> numbers = Numbers(text, ',');
    if (!numbers) return {};
    const std::vector<int>& n = *numbers;
    if (fork == Fork::Pair) {
        if (n.size() == 1) return {{Booster::Hint, n[0]}, {Booster::Freeze, n[0]}};
        if (n.size() == 2) return {{Booster::Hint, n[0]}, {Booster::Freeze, n[1]}};
        return {};
    }
    if (n.size() == 1) {
        return {{Booster::ThrowOut, n[0]}, {Booster::Hint, n[0]}, {Booster::Shuffle, n[0]}, {Booster::Freeze, n[0]}};
    }
    if (n.size() == 4) {
        return {{Booster::ThrowOut, n[0]}, {Booster::Hint, n[1]}, {Booster::Shuffle, n[2]}, {Booster::Freeze, n[3]}};
    }
    return {};
}

// "4 8 x 12" gives 3, 7 and 11.
std::vector<int> AdSteps(std::string_view text) {
    std::vector<int> steps;
    for (const std::string& piece : Split(text, ' ')) {
        if (const std::optional<int> number = ParseInt(piece)) steps.push_back(*number - 1);
    }
    return steps;
}

std::optional<std::pair<std::string_view, std::string_view>> AdStepsSource(int selectedMode) {
    if (selectedMode == 0) return std::pair{"minigame_interstitial_ads_streak_1", "3 6 9"};
    if (selectedMode == 1) return std::pair{"minigame_interstitial_ads_streak_2", "4 8 10 12"};
    return std::nullopt;
}

bool BoughtRun(int selectedMode) {
    return selectedMode == 2 || selectedMode == 3;
}

// The pointer leads into the caller's ladder and is valid only as long as that is.
const StreakPrizeData* RungAt(std::span<const StreakPrizeData> prizes, int currentStreak) {
    if (currentStreak < 0 || currentStreak >= static_cast<int>(prizes.size())) return nullptr;
    return &prizes[currentStreak];
}

const StreakPrizeData* Threshold(std::span<const StreakPrizeData> prizes, int currentStreak) {
    // The cap keeps the index inside the ladder once the top is won. With rungs 4 and 9
    // highlighted, a streak of 7 searches down from 6 and pays rung 4; a streak of 3 finds no
    // highlight and pays rung 0.
    const int top = std::min(currentStreak, static_cast<int>(prizes.size()));
    for (int i = top - 1; i >= 0; --i) {
        if (prizes[i].isHighlighted || i == 0) return &prizes[i];
    }
    // Reached only with no win or an empty ladder, since the loop returns at 0 at the latest.
    return nullptr;
}

std::string NumberedKey(std::string_view word, int number) {
    return fmt::format("{}_{}", word, number);
}

std::optional<std::string> RuleLine(int selectedMode) {
    if (selectedMode < 0) return std::nullopt;
    // Tier 1 speaks "rule_3", the bought tiers 2 and 3 share "rule_4", and the remaining ones
    // speak "rule_2".
    const int n = selectedMode == 1 ? 3 : selectedMode == 2 || selectedMode == 3 ? 4 : 2;
    return NumberedKey("rule", n);
}

std::string PointLine(int point) {
    return NumberedKey("point", std::min(point, 3));
}

std::optional<std::string> EnterChallengeLine(int currentStreak, int rungCount) {
    if (currentStreak < 0) return std::nullopt;
    // On a ladder of 10 a streak of 4 gives 5, and a streak of 9, the last rung, gives 15 instead
    // of 10.
    const int n = rungCount == currentStreak + 1 ? 15 : std::min(currentStreak + 1, 15);
    return NumberedKey("challenge", n);
}

std::optional<std::string> VictoryLine(std::span<const StreakPrizeData> prizes, int currentStreak) {
    const StreakPrizeData* rung = RungAt(prizes, currentStreak);
    if (!rung) return std::nullopt;
    // Tested before the last-rung case, so a highlighted top rung speaks the checkpoint line.
    if (rung->isHighlighted) return "victory_checkpoint";
    if (currentStreak + 1 == static_cast<int>(prizes.size())) return "victory_final";
    return "victory";
}

std::vector<int> WaitPool(std::span<const StreakPrizeData> prizes, int currentStreak) {
    std::vector<int> safe;
    for (int i = 0; i < static_cast<int>(prizes.size()); ++i) {
        if (prizes[i].isHighlighted) safe.push_back(i);
    }
    // With highlights at 4, 9 and 14, a streak of 3 gives {1, 2}, 4 gives {3, 4} and 9 gives {5,
    // 6}.
    if (safe.size() != 3) return {1, 2};
    if (currentStreak >= safe[1]) return {5, 6};
    if (currentStreak >= safe[0]) return {3, 4};
    return {1, 2};
}

std::string BoosterLine(Fork fork, std::string_view currencyName) {
    std::string_view word;
    if (currencyName == "Hint") word = "hint";
    if (currencyName == "Freeze") word = "freeze";
    if (fork == Fork::Triple && currencyName == "Shuffle") word = "shuffle";
    if (fork == Fork::Triple && currencyName == "ThrowOut") word = "throw_out";
    return fmt::format("item_{}", word);
}

std::string EncourageLine(int number) {
    return fmt::format("action_1_{}", number);
}

int PickIndex(std::map<std::string, int>& lastPicked, const std::string& category, const std::vector<int>& pool,
              RandomStream& random) {
    if (pool.size() <= 1) return pool.empty() ? 0 : pool[0];
    const auto found = lastPicked.find(category);
    const int last = found == lastPicked.end() ? -1 : found->second;
    std::vector<int> candidates;
    std::ranges::copy_if(pool, std::back_inserter(candidates), [&](int n) { return n != last; });
    // Needed when the pool holds nothing but copies of the last pick, such as {2, 2} after 2; the
    // draw below would otherwise have no candidates.
    if (candidates.empty()) candidates = pool;
    const int pick = candidates[random.Index(candidates.size())];
    lastPicked[category] = pick;
    return pick;
}

} // namespace tilematch::streak
