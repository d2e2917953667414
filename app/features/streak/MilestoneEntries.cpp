/*
 * Counts entries in a map the caller owns, under a key made of both indexes; a missing key stands
 * for zero.
 */
#include "app/features/streak/MilestoneEntries.h"

#include <fmt/format.h>

namespace Feature::Streak::MilestoneEntries {

std::string Key(int tierIndex, int prizeIndex) {
    return fmt::format("{}_{}", tierIndex, prizeIndex);
}

int Record(Counts& counts, int tierIndex, int prizeIndex) {
    // A new key starts at 0, so the first entry returns 1.
    return ++counts[Key(tierIndex, prizeIndex)];
}

int Count(const Counts& counts, int tierIndex, int prizeIndex) {
    // Looked up with find, as reading must not add keys.
    const auto found = counts.find(Key(tierIndex, prizeIndex));
    return found == counts.end() ? 0 : found->second;
}

void ResetTier(Counts& counts, int tierIndex, int prizeCount) {
    for (int prize = 0; prize < prizeCount; ++prize) counts.erase(Key(tierIndex, prize));
}

} // namespace Feature::Streak::MilestoneEntries
