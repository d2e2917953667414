#include "games/tilematch/fortune/FortuneRules.h"

#include <algorithm>

namespace tilematch::fortune {

std::vector<int> NodeLabels(int customIndex, FortuneState& state, int nodes) {
    int top = 0;
    if (customIndex == LongPath) {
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
        if (id >= FirstId(fork)) return id;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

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

std::vector<std::optional<int>> PreviewPlaces(int peek, int nodes, int chests) {
    std::vector<std::optional<int>> places;
    int k = 0;
    for (int node = nodes - 1; node >= 0; --node) {
        int place = 0;
        if (peek == 0 && node == nodes - 1) {
            place = 1;
        } else {
            place = peek - k;
            ++k;
        }
        places.push_back(place >= 0 && place < chests ? std::optional<int>(place) : std::nullopt);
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

void LossReset(Fork fork, FortuneState& state) {
    state.customFortuneStreak = 6;
    state.maxFortuneStreak = 3;
    state.curFortuneStreak = 0;
    state.lastFortuneProgress = 0;
    state.preFortuneStreak.clear();
    if (fork == Fork::Pair) state.preFortuneFirstReward.clear();
}

} // namespace tilematch::fortune
