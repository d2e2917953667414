// Announces each feature as it unlocks, under the scope of its id in decimal.
#pragma once

#include "app/shell/unlocks/BaseFeatureDetail.h"
#include "app/shell/unlocks/UnlockWatches.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/observers/ObserverProvider.h"
#include "framework/core/singletons/SingletonMono.h"

// Details belong to assets, which last the run.
class FeatureManager : public zelto::SingletonMono<FeatureManager>, public zelto::IObservable {
public:
    // The first of an id stays.
    void AddFeature(const BaseFeatureDetail& detail) { featureMaps.AddNew(detail.id, &detail); }
    // A feature whose stat the player doesn't have is locked.
    static bool IsUnlocked(const BaseFeatureDetail& detail);
    void RegisterUnlock(const BaseFeatureDetail& detail);

    // The features that have unlocked and not been shown yet.
    const std::vector<int>& FeatureIdUpdatedList() const { return featureIdUpdatedList; }
    bool HaveUpdate() const { return !featureIdUpdatedList.empty(); }
    void AddFeatureUpdate(int id);
    void RemoveFeatureUpdate(int id) { std::erase(featureIdUpdatedList, id); }
    void ClearUpdate() { featureIdUpdatedList.clear(); }
    // Whether its news waits for NotifyAllUpdate. While `allowImmediate` none does, and asking drops it.
    bool IsManualUpdate(int id);
    void NotifyAllUpdate();

    template <class Who, class Handler>
    void Subscribe(const std::string& scope, Who* owner, Handler handler, bool notify = true) {
        provider.Subcribe(scope, owner, handler);
        if (notify) Callback<>(owner, handler)();
    }
    void Unsubscribe(const std::string& scope, const Owner& owner) { provider.Unsubscribe(scope, owner); }
    void Notify(const zelto::Scopes& scopes = {}) { provider.Notify(*this, scopes); }

    bool allowImmediate = true;

private:
    OrderedMap<int, const BaseFeatureDetail*> featureMaps;
    UnlockWatches unlockWatches;
    zelto::ObserverProvider<FeatureManager> provider;
    std::vector<int> featureIdUpdatedList;
};
