// On which day each target's first-game modifiers were last used.
#pragma once

#include <string>
#include <vector>

#include "framework/core/playerdata/BaseUserData.h"

struct ModifierUsageEntry {
    void Describe(Fields& f);

    std::string targetId;
    std::string usedDate;
};

class GameplayModifierSaveData : public zelto::BaseUserData {
public:
    static Ref<GameplayModifierSaveData> Ins();
    static std::string GetTodayKey();

    bool HasUsedToday(const std::string& targetId);
    // These two save at once.
    void MarkUsedToday(const std::string& targetId);
    void ClearUsage(const std::string& targetId);

    void Describe(Fields& f) override;

private:
    ModifierUsageEntry* GetEntry(const std::string& targetId);

    std::vector<ModifierUsageEntry> usedModifiers;
};
