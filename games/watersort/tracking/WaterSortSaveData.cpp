/*
 * Keeps a player's unlocked items and the count of starts per level in one saved record, reached
 * through `Ins`. Both lists are searched linearly by id or level, and an entry is added only when
 * the search finds none, so each key stays listed once. Changes set `dirty`; `Unlock` also saves,
 * while the attempt methods leave saving to a separate call.
 */
#include "games/watersort/tracking/WaterSortSaveData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"

namespace CoreKavo::SaveData {

REGISTER_CLASS(WaterSortSaveData);

void UserUnlockStatItem::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("statId", statId);
    f.Optional("isUnlocked", isUnlocked);
}

void UserUnlockStat::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("items", items);
}

void UserUnlockStat::Unlock(int statId) {
    // Negative ids are refused because -1 is the default `statId`: an unset id never gets an
    // entry.
    if (statId < 0) return;
    const auto found = std::ranges::find(items, statId, &UserUnlockStatItem::statId);
    if (found != items.end()) {
        found->isUnlocked = true;
        return;
    }
    UserUnlockStatItem item;
    item.statId = statId;
    item.isUnlocked = true;
    items.push_back(item);
}

bool UserUnlockStat::IsUnlocked(int statId) const {
    if (statId < 0) return false;
    const auto found = std::ranges::find(items, statId, &UserUnlockStatItem::statId);
    // An entry may exist and still be locked, so finding the id isn't enough.
    return found != items.end() && found->isUnlocked;
}

void LevelAttemptData::Describe(Fields& f) {
    f.Optional("level", level);
    f.Optional("attempt", attempt);
}

Ref<WaterSortSaveData> WaterSortSaveData::Ins() {
    return zelto::LocalData::Get<WaterSortSaveData>();
}

void WaterSortSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("unlockStat", unlockStat);
    f.Optional("levelAttemptMap", levelAttemptMap);
}

void WaterSortSaveData::Unlock(int statId) {
    dirty = true;
    unlockStat.Unlock(statId);
    Save();
}

// The pointer leads into `levelAttemptMap`, so adding a level or calling `Clear` can leave it
// dangling. Read it at once and don't keep it.
const LevelAttemptData* WaterSortSaveData::GetData(int level) const {
    const auto found = std::ranges::find(levelAttemptMap, level, &LevelAttemptData::level);
    return found == levelAttemptMap.end() ? nullptr : &*found;
}

int WaterSortSaveData::GetLevelAttemptNum(int level) const {
    const LevelAttemptData* data = GetData(level);
    return data ? data->attempt : 0;
}

void WaterSortSaveData::AddLevelAttempt(int level) {
    dirty = true;
    const auto found = std::ranges::find(levelAttemptMap, level, &LevelAttemptData::level);
    if (found != levelAttemptMap.end()) {
        ++found->attempt;
        return;
    }
    // The first start is stored as 1, so a level reads 0 before any start, then 1, then 2.
    levelAttemptMap.push_back({level, 1});
}

void WaterSortSaveData::SetLevelAttempt(int level, int value) {
    dirty = true;
    const auto found = std::ranges::find(levelAttemptMap, level, &LevelAttemptData::level);
    if (found != levelAttemptMap.end()) {
        // Negative values are stored as 0: setting -3 leaves 0.
        found->attempt = std::max(0, value);
        return;
    }
    levelAttemptMap.push_back({level, std::max(0, value)});
}

void WaterSortSaveData::Clear() {
    dirty = true;
    // Only the attempts go; the unlocked items stay.
    levelAttemptMap.clear();
}

} // namespace CoreKavo::SaveData
