// Water sort's own record: which unlockable items are unlocked, and how often each level has been started (by its
// analytics number, so the whole tutorial group is level 1).
#pragma once

#include <vector>

#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/playerdata/BaseUserData.h"

namespace CoreKavo::SaveData {

struct UserUnlockStatItem : zelto::BaseData {
    void Describe(Fields& f) override;
    int statId = -1;
    bool isUnlocked = false;
};

struct UserUnlockStat : zelto::BaseData {
    void Describe(Fields& f) override;
    // A negative id does nothing; an id is listed once.
    void Unlock(int statId);
    bool IsUnlocked(int statId) const;
    std::vector<UserUnlockStatItem> items;
};

struct LevelAttemptData {
    void Describe(Fields& f);
    int level = 0;
    int attempt = 0;
};

class WaterSortSaveData : public zelto::BaseUserData {
public:
    static Ref<WaterSortSaveData> Ins();
    void Describe(Fields& f) override;

    const UserUnlockStat& UnlockStat() const { return unlockStat; }
    bool IsUnlock(int statId) const { return unlockStat.IsUnlocked(statId); }
    // Saves at once.
    void Unlock(int statId);
    const LevelAttemptData* GetData(int level) const;
    int GetLevelAttemptNum(int level) const;
    void AddLevelAttempt(int level);
    void SetLevelAttempt(int level, int value);
    void Clear();

    UserUnlockStat unlockStat;
    std::vector<LevelAttemptData> levelAttemptMap;
};

} // namespace CoreKavo::SaveData
