/*
 * Keeps a list of counts by key, looked up by linear search and written back on each change. A key
 * that was never set has no entry, so the caller's default stands in for it.
 */
#include "app/features/adunlock/CustomRewardAdsSaveData.h"

#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"

void AdsEntry::Describe(Fields& f) {
    f.Optional("key", key);
    f.Optional("count", count);
}

Ref<CustomRewardAdsSaveData> CustomRewardAdsSaveData::Ins() {
    return zelto::LocalData::Get<CustomRewardAdsSaveData>();
}

// A stored zero is returned as zero; the default is for a missing key alone.
int CustomRewardAdsSaveData::GetCount(const std::string& key, int defaultCount) const {
    const auto entry = std::ranges::find(adsEntries, key, &AdsEntry::key);
    return entry == adsEntries.end() ? defaultCount : entry->count;
}

// Overwriting the found entry keeps one entry per key.
void CustomRewardAdsSaveData::SetCount(const std::string& key, int count) {
    if (const auto entry = std::ranges::find(adsEntries, key, &AdsEntry::key); entry != adsEntries.end()) {
        entry->count = count;
    } else {
        adsEntries.push_back({key, count});
    }
    Save();
}

void CustomRewardAdsSaveData::Describe(Fields& f) {
    f.Optional("adsEntries", adsEntries);
}
