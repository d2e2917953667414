/*
 * Subscribes to the stat that a locked feature requires and tests the condition again at each
 * change; one that leaves the feature locked keeps the watch.
 */
#include "app/shell/unlocks/UnlockWatches.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/unlocks/BaseFeatureDetail.h"

void UnlockWatches::Watch(int featureId, const FeatureUnlockConfig& unlock, std::function<bool()> isUnlocked,
                          Callback<> onUnlocked) {
    if (watches.contains(featureId) || isUnlocked() || !zelto::UserData::HaveStat(unlock.requireId)) return;

    const std::string scope = std::to_string(unlock.requireId);
    const auto onStatChanged = [=, this] {
        if (!isUnlocked()) return;
        watches.erase(featureId);
        onUnlocked();
    };
    // The entry's address is the subscription's owner, and a map keeps it fixed while other
    // entries come and go. No first call is needed, as the condition has just failed.
    UserProperty::Subscribe(scope, &watches[featureId], onStatChanged, false);
}
