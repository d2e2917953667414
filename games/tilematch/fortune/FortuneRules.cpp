/*
 * Works on a FortuneState owned by the caller and on plain lists, without touching saves, settings
 * or the screen. The streak fields give the node labels and the bar's fill, while preFortuneStreak
 * holds the chest ids taken in the running cycle. Some functions change the state in place,
 * peeking included, so a caller that wants to keep the result has to store it.
 */
#include "games/tilematch/fortune/FortuneRules.h"

#include <algorithm>

namespace tilematch::fortune {

std::vector<int> NodeLabels(int customIndex, FortuneState& state, int nodes) {
    int top = 0;
    if (customIndex == LongPath) {
        // Moves one stretch per call: with customFortuneStreak 6 and maxFortuneStreak 9 it becomes
        // 12, and six nodes read 7 to 12. Progress counts from the same field, so the labels have
        // to be made before the bar is computed.
        if (state.customFortuneStreak < state.maxFortuneStreak) state.customFortuneStreak += 6;
        top = state.customFortuneStreak;
    } else if (customIndex == ShortPath) {
        top = state.maxFortuneStreak;
    } else {
        return {};
    }
    std::vector<int> labels(static_cast<size_t>(std::max(nodes, 0)));
    for (int i = 0; i < nodes; ++i) labels[static_cast<size_t>(nodes - 1 - i)] = top - i;
    return labels;
}

float Progress(int customIndex, const FortuneState& state) {
    const auto current = static_cast<float>(state.curFortuneStreak);
    // A climb of 8 towards 12 gives (8 - 6) / 6, a third. Nothing is clamped here; the bar does
    // that.
    if (customIndex == LongPath) return (current - static_cast<float>(state.customFortuneStreak - 6)) / 6.0f;
    if (customIndex == ShortPath) return (current - static_cast<float>(state.maxFortuneStreak - 3)) / 3.0f;
    return 0;
}

namespace {

bool Taken(const FortuneState& state, int id) {
    return std::ranges::find(state.preFortuneStreak, id) != state.preFortuneStreak.end();
}

// The first id not taken, when it is valid.
std::optional<int> NextId(Fork fork, std::span<const int> ids, const FortuneState& state) {
    for (const int id : ids) {
        if (Taken(state, id)) continue;
        // An invalid id ends the search rather than being skipped, so the ids behind it are not
        // considered.
        if (id >= FirstId(fork)) return id;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// The place comes from the id alone, so ids must run on from FirstId without gaps. Triple ids 1,
// 2, 3 with 1 taken give id 2, place 1. Empty ids still record the first id and return 0, so the
// caller has to check for chests beforehand.
int TakeChest(Fork fork, std::span<const int> ids, FortuneState& state) {
    std::optional<int> id = NextId(fork, ids, state);
    if (!id) {
        state.preFortuneStreak.clear();
        id = FirstId(fork);
    }
    state.preFortuneStreak.push_back(*id);
    return *id - FirstId(fork);
}

int PeekChest(Fork fork, std::span<const int> ids, FortuneState& state) {
    if (const std::optional<int> id = NextId(fork, ids, state)) return *id - FirstId(fork);
    state.preFortuneStreak.clear();
    return 0;
}

std::vector<std::optional<int>> PreviewPlaces(int peek, const std::vector<bool>& panels, int chests) {
    const int nodes = static_cast<int>(panels.size());
    std::vector<std::optional<int>> places(panels.size());
    int k = 0;
    for (int node = nodes - 1; node >= 0; --node) {
        if (!panels[static_cast<size_t>(node)]) continue;
        int place = 0;
        // This case leaves k alone: with three panels, peek 0 gives places 1 and 0 from the last
        // node back, then -1, which stays empty. Peek 2 gives 2, 1, 0.
        if (peek == 0 && node == nodes - 1) {
            place = 1;
        } else {
            place = peek - k;
            ++k;
        }
        if (place >= 0 && place < chests) places[static_cast<size_t>(node)] = place;
    }
    return places;
}

float AdjustPercent(float p, std::span<const float> notePercents) {
    const int n = static_cast<int>(notePercents.size());
    if (n != 3 && n != 6) return p;
    if (p >= 1) return 1;
    // The segment's bounds in single precision: at exactly a third, the bar is at the second node.
    int k = 0;
    while (k + 1 < n && !(p < static_cast<float>(k + 1) / static_cast<float>(n))) ++k;
    const auto count = static_cast<float>(n);
    if (k == 0) return p * count * notePercents[0];
    const auto at = static_cast<size_t>(k);
    // With nodes at 0.2, 0.5 and 1, p = 0.5 lies halfway through the second third, so the fill is
    // 0.2 + 0.5 * 0.3 = 0.35.
    return notePercents[at - 1] +
           (p - static_cast<float>(k) / count) * count * (notePercents[at] - notePercents[at - 1]);
}

std::optional<const char*> FirstRewardKey(int fortuneId) {
    static constexpr const char* keys[] = {"fortune_path_reward_first", "fortune_path_reward_second",
                                           "fortune_path_reward_third", "fortune_path_reward_fourth"};
    if (fortuneId < 0 || fortuneId >= 4) return std::nullopt;
    return keys[fortuneId];
}

std::vector<int> PairPreviewPlaces(int customIndex, int peek, const std::vector<bool>& opened, int chests) {
    std::vector<int> places;
    if (customIndex != ShortPath && customIndex != LongPath) return places;
    int ahead = 0;
    for (const bool open : opened) {
        if (customIndex == ShortPath) {
            places.push_back(peek);
        } else if (open) {
            places.push_back(std::max(peek - 1, 0));
        } else {
            // Peek 2 of 4 chests with the first two nodes opened gives 1, 1, 2, 3; of 3 chests,
            // the last becomes 0.
            const int place = peek + ahead;
            places.push_back(place < chests ? place : 0);
            ++ahead;
        }
    }
    return places;
}

void DailyRefresh(Fork fork, FortuneState& state) {
    state.maxFortuneStreak = 3;
    state.curFortuneStreak = 0;
    state.customFortuneStreak = 6;
    state.preFortuneStreak.clear();
    state.fortuneRewarded.clear();
    if (fork == Fork::Pair) state.preFortuneFirstReward.clear();
}

// Unlike DailyRefresh, this leaves fortuneRewarded alone, so a loss does not make those first
// rewards payable again on the same day.
void LossReset(Fork fork, FortuneState& state) {
    state.customFortuneStreak = 6;
    state.maxFortuneStreak = 3;
    state.curFortuneStreak = 0;
    state.lastFortuneProgress = 0;
    state.preFortuneStreak.clear();
    if (fork == Fork::Pair) state.preFortuneFirstReward.clear();
}

} // namespace tilematch::fortune
