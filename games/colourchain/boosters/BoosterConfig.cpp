/*
 * Reads the booster records and keeps the player's stock by type. Use moves one booster from the
 * stock to spentInLevel and saves both. From there it goes one of two ways: KeepSpent forgets it
 * once the level is over, or OnLoad returns it to the stock. Add and Use raise OnBoosterChanged,
 * which makes the enabled bars refresh.
 */
#include "games/colourchain/boosters/BoosterConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/colourchain/streak/ZMRStreakConfig.h"

namespace ZMR {

REGISTER_CLASS(BoosterConfig);
REGISTER_CLASS(BoosterSaveData);

void BoosterData::Describe(Fields& f) {
    f.Required("BoosterType", BoosterType);
    f.Optional("BoosterName", BoosterName);
    f.Optional("BoosterSprite", BoosterSprite);
    f.Optional("Description", Description);
    f.Optional("UnlockLevel", UnlockLevel);
    f.Optional("DefaultAmount", DefaultAmount);
}

void BoosterConfig::Describe(Fields& f) {
    f.Optional("BoosterLs", BoosterLs);
}

const BoosterData* BoosterConfig::FindBoosterByType(BoostType type) const {
    const auto found = std::ranges::find(BoosterLs, type, &BoosterData::BoosterType);
    return found == BoosterLs.end() ? nullptr : &*found;
}

bool BoosterConfig::CheckIfBoosterIsUnlocked(BoostType type, int userLevel) const {
    const BoosterData* data = FindBoosterByType(type);
    // The bound is inclusive: an UnlockLevel of 5 opens at level 5. A type without a record counts
    // as locked.
    return data && userLevel >= data->UnlockLevel;
}

Ref<BoosterSaveData> BoosterSaveData::Ins() {
    return zelto::LocalData::Get<BoosterSaveData>();
}

void BoosterSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("boosters", boosters);
    f.Optional("spentInLevel", spentInLevel);
}

void BoosterSaveData::OnInit() {
    BaseUserData::OnInit();
    InitBoostersAmount();
}

void BoosterSaveData::OnLoad() {
    BaseUserData::OnLoad();
    if (spentInLevel.empty()) return;
    // A stock of 3 with one used is stored as 2 and 1 spent, so loading gives 2 + 1 = 3.
    for (const auto& [type, amount] : spentInLevel) boosters[type] += amount;
    // Without the clear and the save after it, the next load would add the same amounts again.
    spentInLevel.clear();
    Save();
}

void BoosterSaveData::KeepSpent() {
    if (spentInLevel.empty()) return;
    spentInLevel.clear();
    Save();
}

int BoosterSaveData::GetAmount(BoostType type) const {
    // Looked up with find, since the map's operator[] would insert an entry for a type merely
    // asked about.
    const auto found = boosters.find(type);
    return found == boosters.end() ? 0 : found->second;
}

void BoosterSaveData::Add(BoostType type, int amount) {
    // A type not yet in the map starts from 0.
    boosters[type] += amount;
    Save();
    OnBoosterChanged();
}

bool BoosterSaveData::Use(BoostType type) {
    const auto found = boosters.find(type);
    if (found == boosters.end() || found->second <= 0) return false;
    --found->second;
    // Counted before the save, so that the stored record holds the lowered stock and the spent
    // booster together.
    ++spentInLevel[type];
    Save();
    OnBoosterChanged();
    return true;
}

void BoosterSaveData::SetBoostersAmountPerMode(int currentMode) {
    const BoosterConfig* config = BoosterConfig::Ins();
    if (!config) {
        Log::Error("BoosterDatabase not assigned.");
        return;
    }
    // Without a ladder for the mode the stock stays as it is.
    const StreakTierData* tier = ZMRStreakConfig::Ins() ? ZMRStreakConfig::Ins()->GetTier(currentMode) : nullptr;
    if (!tier) return;
    // Replaces the count rather than adding to it: a stock of 7 becomes 3 if the tier starts at 3.
    // Types without a record keep theirs.
    for (const BoosterData& data : config->BoosterLs) boosters[data.BoosterType] = tier->BoosterInitAmount;
    Save();
}

void BoosterSaveData::InitBoostersAmount() {
    const BoosterConfig* config = BoosterConfig::Ins();
    if (!config) {
        Log::Error("BoosterDatabase not assigned.");
        return;
    }
    for (const BoosterData& data : config->BoosterLs) boosters[data.BoosterType] = data.DefaultAmount;
    dirty = true;
}

} // namespace ZMR
