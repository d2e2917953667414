// What the player owns apart from currencies: items and chest keys.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/definitions/properties/Distinct.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"
#include "framework/core/playerdata/inventory/ChestKey.h"
#include "framework/core/playerdata/inventory/Item.h"

namespace zelto {

struct UnlockConditionDetail;

// A detail has one plain item, which shares its id, and any number of distinct items, told apart by their values.
// A result is empty when the item is not a T, or when its kind has no class.
class UserInventory : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    using Stats = std::vector<DistinctStat>;
    using Enums = std::vector<DistinctEnum>;

    static Ref<UserInventory> Ins();

    // A distinct item; a `customId` of 0 draws an id. The forms that take a detail's id throw for an unknown one.
    template <class T = Item>
    static Ref<T> Create(const ItemDetail& detail, int customId = 0) {
        return Ins()->CreateDistinct(detail, customId).As<T>();
    }
    template <class T = Item>
    static Ref<T> Create(int itemDetailId, int customId = 0) {
        return Create<T>(RequireDetail(itemDetailId), customId);
    }

    // Without values, the plain item.
    template <class T = Item>
    static Ref<T> FindOrCreate(const ItemDetail& detail, const Stats& stats = {}, const Enums& enums = {}) {
        return Ins()->FindOrCreateItem(detail, stats, enums).As<T>();
    }
    template <class T = Item>
    static Ref<T> FindOrCreate(int itemDetailId, const Stats& stats = {}, const Enums& enums = {}) {
        return FindOrCreate<T>(RequireDetail(itemDetailId), stats, enums);
    }

    template <class T = Item>
    static Ref<T> Find(int itemId) {
        return dynamic_cast<T*>(Ins()->items.GetOr(itemId).get());
    }
    template <class T = Item>
    static Ref<T> FindByDetail(int detailId, const Stats& stats = {}, const Enums& enums = {}) {
        const std::vector<Ref<Item>> matches = Ins()->FindAllByDetail(detailId, stats, enums);
        return matches.empty() ? nullptr : matches.front().As<T>();
    }
    std::vector<Ref<Item>> FindAllByDetail(int detailId, const Stats& stats, const Enums& enums = {}) const;

    // The items of the kind that is named like T.
    template <class T>
    static std::vector<Ref<T>> FindAll(const std::function<bool(T&)>& predicate = {}) {
        std::vector<Ref<T>> found;
        for (const Ref<Item>& item : Ins()->ItemsOfKind(typeid(T))) {
            const Ref<T> typed = item.As<T>();
            if (typed && (!predicate || predicate(*typed))) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    static void RemoveAll() {
        Ins()->RemoveKind(typeid(T));
    }

    // Gives the items that waited for the condition. The caller raises onItemsUnlocked.
    std::vector<Ref<Item>> UnlockItems(const UnlockConditionDetail* unlockCondition);

    // A key's change notifies the scope of its chest's id in decimal.
    static Ref<ChestKey> FindChestKey(int chestId);
    static Ref<ChestKey> FindOrCreateChestKey(int chestId);
    std::vector<Ref<ChestKey>> ChestKeys() const;

    void Describe(Fields& f) override;
    void OnBeforeStore() override;

    // The numbers are differences: negative for a removal.
    Event<Item&, int> onItemAdded;
    Event<Item&, int> onItemRemoved;
    Event<Item&> onItemCreated;
    Event<Item&> onItemUpdated;
    Event<const std::vector<Ref<Item>>&> onItemsUnlocked;
    Event<ChestKey&, int> onChestKeyUpdated;

protected:
    void OnLoad() override;
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    friend class Item;

    static const ItemDetail& RequireDetail(int itemDetailId);

    void LoadItems();
    Ref<Item> AddItem(const ItemDetail& detail, int id);
    Ref<Item> CreateDistinct(const ItemDetail& detail, int customId);
    Ref<Item> FindOrCreateItem(const ItemDetail& detail, const Stats& stats, const Enums& enums);
    std::vector<Ref<Item>> ItemsWhere(const std::function<bool(const Item&)>& matches) const;
    std::vector<Ref<Item>> ItemsOfKind(const std::type_info& kind) const;
    void RemoveKind(const std::type_info& kind);

    void OnChestKeyChanged(ChestKey& key, int difference);

    void Mirror(const Item& item) const;
    void Mirror(const ChestKey& key) const;
    void SyncItems(const remotedata::FirestoreUserData& document);
    void SyncChestKeys(const remotedata::FirestoreUserData& document);

    OrderedMap<int, std::shared_ptr<Item>> items;
    OrderedMap<int, std::shared_ptr<ChestKey>> chestKeys;
    // The items as the file has them. An item's class follows from its detail, so the file need not name it.
    OrderedMap<int, Value> storedItems;
};

} // namespace zelto
