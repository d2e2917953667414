/*
 * Remembers for each target the day of its last use, as a text key, and answers whether that day
 * is today. Nothing has to be reset at midnight, since a stored key simply stops matching the new
 * day's.
 */
#include "app/features/modifiers/GameplayModifierSaveData.h"

#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/playerdata/LocalData.h"

void ModifierUsageEntry::Describe(Fields& f) {
    f.Optional("targetId", targetId);
    f.Optional("usedDate", usedDate);
}

Ref<GameplayModifierSaveData> GameplayModifierSaveData::Ins() {
    return zelto::LocalData::Get<GameplayModifierSaveData>();
}

std::string GameplayModifierSaveData::GetTodayKey() {
    return Calendar::Now().Format("yyyy-MM-dd");
}

bool GameplayModifierSaveData::HasUsedToday(const std::string& targetId) {
    const ModifierUsageEntry* entry = GetEntry(targetId);
    return !targetId.empty() && entry && entry->usedDate == GetTodayKey();
}

void GameplayModifierSaveData::MarkUsedToday(const std::string& targetId) {
    if (targetId.empty()) return;
    ModifierUsageEntry* entry = GetEntry(targetId);
    // The new entry has no date until the next line sets it, so saving waits until after that.
    if (!entry) entry = &usedModifiers.emplace_back(targetId);
    entry->usedDate = GetTodayKey();
    Save();
}

void GameplayModifierSaveData::ClearUsage(const std::string& targetId) {
    std::erase_if(usedModifiers, [&](const ModifierUsageEntry& entry) { return entry.targetId == targetId; });
    Save();
}

void GameplayModifierSaveData::Describe(Fields& f) {
    f.Optional("usedModifiers", usedModifiers);
}

// The pointer leads into the vector and is good only until entries are added or erased. Null means
// that the target has no entry.
ModifierUsageEntry* GameplayModifierSaveData::GetEntry(const std::string& targetId) {
    const auto entry = std::ranges::find(usedModifiers, targetId, &ModifierUsageEntry::targetId);
    return entry == usedModifiers.end() ? nullptr : &*entry;
}
