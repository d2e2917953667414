// The fortune path's plain rules: the numbers on its nodes, the bar's progress, which chest comes next in its cycle,
// the previews along the path and the resets of a new day and of a lost level.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace tilematch::fortune {

// The triple mode numbers its chests from 1, the pair mode from 0; either way a chest's id is its place plus that.
enum class Fork { Pair, Triple };
inline int FirstId(Fork fork) {
    return fork == Fork::Triple ? 1 : 0;
}

struct FortuneState {
    int curFortuneStreak = 0;
    int maxFortuneStreak = 3;
    int customFortuneStreak = 6;
    float lastFortuneProgress = 0;
    // The chests taken in this cycle, and those whose first reward was paid.
    std::vector<int> preFortuneStreak;
    std::vector<int> fortuneRewarded;
    std::vector<int> preFortuneFirstReward;
};

// The two path shapes: the long path of six steps and the short one of three.
inline constexpr int LongPath = 3;
inline constexpr int ShortPath = 0;

// The labels of `nodes` nodes, first to last, counting down from the path's top to the last node. The long path first
// moves its top six on once the short path's top has passed it. Empty for any other shape.
std::vector<int> NodeLabels(int customIndex, FortuneState& state, int nodes);

// The bar, in the current stretch of the path: 0 at its start, 1 at its top.
float Progress(int customIndex, const FortuneState& state);

// Takes the next chest of the cycle: the first id not taken yet; when none is left, or that id is invalid, the cycle
// starts again at the first id. Returns its place in the list.
int TakeChest(Fork fork, std::span<const int> ids, FortuneState& state);
// The place of the chest that `TakeChest` would give, without taking it; a finished cycle forgets its chests.
int PeekChest(Fork fork, std::span<const int> ids, FortuneState& state);

// The places whose rewards the triple path's detail panels preview, by node: counting back from the peeked place over
// the nodes with a panel, from the last node to the first (the last node shows the second chest when the first is
// next). None for a node without a panel or a place out of the list: that panel keeps its look.
std::vector<std::optional<int>> PreviewPlaces(int peek, const std::vector<bool>& panels, int chests);

// A new day starts the path again and forgets which chests paid their first reward.
void DailyRefresh(Fork fork, FortuneState& state);
// A lost level drops the climb but keeps the first rewards paid.
void LossReset(Fork fork, FortuneState& state);

// The bar's fill for the path's progress `p`, with the nodes drawn at `notePercents` along it: each equal step of the
// path is stretched over the stretch between two nodes. Only a bar of three or six nodes maps; others keep `p`.
float AdjustPercent(float p, std::span<const float> notePercents);

// The pair path's first reward of a chest, read from remote settings by the chest's id; 0 for a chest past the
// fourth.
std::optional<const char*> FirstRewardKey(int fortuneId);

// The places whose rewards the pair path's nodes preview, first node to last. The short path shows the next chest on
// every node; the long path shows the chest just taken on an opened node (none before the first) and the chests ahead
// on the others, in turn, wrapping to the first past the list's end.
std::vector<int> PairPreviewPlaces(int customIndex, int peek, const std::vector<bool>& opened, int chests);

// The chest of the short path's top opens its bigger look once the bar is past this share.
inline constexpr float BigChestShare = 0.6f;

} // namespace tilematch::fortune
