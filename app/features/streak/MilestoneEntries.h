// How often each rung of each ladder was entered, as every mode's save keeps it: a count under the key
// "tier_prize" of a map that the mode's record saves as "MilestoneEntryCount".
#pragma once

#include <map>
#include <string>

namespace Feature::Streak::MilestoneEntries {

using Counts = std::map<std::string, int>;

std::string Key(int tierIndex, int prizeIndex);
// One more entry; the count after it.
int Record(Counts& counts, int tierIndex, int prizeIndex);
int Count(const Counts& counts, int tierIndex, int prizeIndex);
// Forgets the counts of the tier's first `prizeCount` rungs.
void ResetTier(Counts& counts, int tierIndex, int prizeCount);

} // namespace Feature::Streak::MilestoneEntries
