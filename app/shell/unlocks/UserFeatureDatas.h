// The base of a saved record that holds one FeatureDataObject for each timed feature. A change of one notifies the
// scope of its id in decimal.
#pragma once

#include "app/shell/unlocks/FeatureDataObject.h"
#include "app/shell/unlocks/FeatureManager.h"
#include "engine/content/Fields.h"
#include "framework/core/playerdata/BaseUserData.h"

// Run UpdateLogin before relying on the lookups: it removes the entries they couldn't dereference,
// and it sets the watches that lead to OnUnlockCallback. Entries are held by shared pointers, so
// they stay in place in memory when `datas` grows.
template <std::derived_from<FeatureDataObject> Data>
class UserFeatureDatas : public zelto::BaseUserData {
public:
    const std::vector<std::shared_ptr<Data>>& GetAll() const { return datas; }
    // These give the first match, or nothing.
    Ref<Data> Get(const std::function<bool(const Data&)>& predicate) const {
        const auto found = std::ranges::find_if(datas, [&](const auto& data) { return predicate(*data); });
        return found == datas.end() ? nullptr : found->get();
    }
    Ref<Data> Get(int id) const {
        return Get([id](const Data& data) { return data.Id() == id; });
    }
    Ref<Data> Get(std::string_view partOfName) const {
        return Get(
            [partOfName](const Data& data) { return data.Detail()->name.find(partOfName) != std::string::npos; });
    }

    // The order matters: new entries must exist before the watches are set, and Register
    // dereferences each entry and its detail, so the invalid ones have to go first.
    virtual void UpdateLogin() {
        CreateIfNotExist();
        DeleteInvalidData();
        for (const std::shared_ptr<Data>& data : datas) Register(*data);
    }
    // A locked feature isn't asked to refresh, and listeners hear of it only when the refresh
    // returns true.
    virtual void RefreshByTime(Data& data) {
        if (data.IsUnlocked() && data.RefreshByTime()) Announce(data);
    }
    virtual void DoStart(Data& data, bool notify = true) {
        data.DoStart();
        // Set here because Announce, which marks the record too, may be skipped.
        dirty = true;
        if (notify) Announce(data);
    }
    virtual void DoEnd(Data& data) {
        data.DoEnd();
        Announce(data);
    }
    // Marks the record but tells no listener, unlike DoEnd; the consumed rewards go back to the
    // caller.
    virtual ConsumedRewards DoClaim(Data& data) {
        dirty = true;
        return data.DoClaim();
    }

    void Describe(Fields& f) override { f.Optional("datas", datas); }

protected:
    virtual void CreateIfNotExist() {}
    virtual void DeleteInvalidData() {
        // Drops null entries and those without a detail. A sweep that removes none leaves the
        // record unmarked.
        if (std::erase_if(datas, [](const auto& data) { return !data || !data->Detail(); }) > 0) dirty = true;
    }
    virtual void OnUnlockCallback(Data& data) {}
    virtual void RegisterRequireHandler(Data& data) {}

    std::vector<std::shared_ptr<Data>> datas;

private:
    void Register(Data& data) {
        FeatureManager::Ins()->AddFeature(*data.Detail());
        const Ref<Data> watched = &data;
        const auto onUnlocked = [this, watched] {
            FeatureManager::Ins()->AddFeatureUpdate(watched->Id());
            OnUnlockCallback(*watched);
        };
        // Watch passes over a feature that is already unlocked, so OnUnlockCallback comes only for
        // one that unlocks while watched.
        unlockWatches.Watch(data.Id(), data.Detail()->unlockConfig,
                            [watched] { return watched && watched->IsUnlocked(); }, {this, onUnlocked});
        RefreshByTime(data);
        // Runs at every UpdateLogin, whereas AddFeature and Watch pass over what they already
        // hold, so an override must bear a second call for the same entry.
        RegisterRequireHandler(data);
    }
    void Announce(const Data& data) { DirtyAndNotify({std::to_string(data.Id())}); }

    UnlockWatches unlockWatches;
};

class UserFeatureData : public zelto::BaseUserData {};
