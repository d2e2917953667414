/*
 * Judges features against the player's stats and lists the ids of those that unlock. A new id is
 * announced at once while `allowImmediate` is set, or else waits for NotifyAllUpdate, which
 * announces the list and clears it.
 */
#include "app/shell/unlocks/FeatureManager.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/playerdata/profile/UserData.h"

using zelto::UserData;

REGISTER_CLASS(FeatureManager);

bool FeatureManager::IsUnlocked(const BaseFeatureDetail& detail) {
    const FeatureUnlockConfig& unlock = detail.unlockConfig;
    if (!unlock.enabled) return true;
    return UserData::HaveStat(unlock.requireId) && unlock.Satify(UserData::Stat(unlock.requireId).AsInt());
}

void FeatureManager::RegisterUnlock(const BaseFeatureDetail& detail) {
    // The condition holds `detail` by reference and runs again at later stat changes, so the
    // detail must outlive the watch.
    unlockWatches.Watch(detail.id, detail.unlockConfig, [&detail] { return IsUnlocked(detail); },
                        {this, [this, id = detail.id] { AddFeatureUpdate(id); }});
}

void FeatureManager::AddFeatureUpdate(int id) {
    ListExt::AddUnique(featureIdUpdatedList, id);
    if (allowImmediate) Notify({std::to_string(id)});
}

bool FeatureManager::IsManualUpdate(int id) {
    if (allowImmediate) RemoveFeatureUpdate(id);
    return ListExt::Contains(featureIdUpdatedList, id);
}

void FeatureManager::NotifyAllUpdate() {
    // Walks a copy, as a listener may add or remove ids while it is being told.
    for (const int id : std::vector(featureIdUpdatedList)) Notify({std::to_string(id)});
    ClearUpdate();
}
