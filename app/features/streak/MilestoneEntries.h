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

namespace Feature::Streak {

// A saved record's entry counts, kept in its `MilestoneEntryCount` map: `Saved` is the record's class, which derives
// from this beside its base, and each change saves the record at once.
template <class Saved>
class MilestoneCounts {
public:
    // One more entry of the tier's rung; the count after it.
    int RecordMilestoneEntry(int tierIndex, int prizeIndex) {
        const int count = MilestoneEntries::Record(Self().MilestoneEntryCount, tierIndex, prizeIndex);
        Self().Save();
        return count;
    }
    int GetMilestoneEntryCount(int tierIndex, int prizeIndex) const {
        return MilestoneEntries::Count(static_cast<const Saved&>(*this).MilestoneEntryCount, tierIndex, prizeIndex);
    }
    // Forgets the counts of the tier's first `prizeCount` rungs.
    void ResetMilestoneTier(int tierIndex, int prizeCount) {
        MilestoneEntries::ResetTier(Self().MilestoneEntryCount, tierIndex, prizeCount);
        Self().Save();
    }

private:
    Saved& Self() { return static_cast<Saved&>(*this); }
};

} // namespace Feature::Streak
