// What the app's kinds of item share: a typed view of the catalogue's entries, and typed searches of the inventory.
#pragma once

#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/playerdata/inventory/UserInventory.h"

// View is the derived struct, whose `Kind` names its definition in the catalogue.
template <class View>
class ItemDetailView {
public:
    // An empty view, whose id is 0.
    ItemDetailView() = default;
    explicit ItemDetailView(const zelto::ItemDetail* detail) : detail(detail) {}
    explicit ItemDetailView(int detailId) : detail(zelto::ItemAsset::Ins()->Find(detailId)) {}

    // In the catalogue's order.
    static const std::vector<View>& FindAll() {
        static const std::vector<View> database =
            ListExt::Map(zelto::ItemAsset::Ins()->FindByDefinition(View::Kind),
                         [](const zelto::ItemDetail* entry) { return View(entry); });
        return database;
    }
    static std::vector<View> FindAll(const std::function<bool(const View&)>& predicate) {
        return ListExt::FindAll(FindAll(), predicate);
    }
    static View Find(int id) {
        return ListExt::Find(FindAll(), [id](const View& view) { return view.Id() == id; });
    }

    int Id() const { return detail ? detail->id : 0; }
    const zelto::ItemDetail* Detail() const { return detail; }

    // Not for an empty view.
    const std::string& Name() const { return detail->displayName; }
    const Sprite& Icon() const { return detail->icon; }
    int InitAmount() const { return detail->initAmount; }
    int Capacity() const { return detail->capacity; }
    bool Active() const { return detail->active; }
    Ref<Node> UIPrefab() const { return detail->UIPrefab(); }

private:
    const zelto::ItemDetail* detail = nullptr;
};

// Kind is the derived class.
template <class Kind, class View>
class TypedItem : public zelto::Item {
public:
    static Ref<Kind> Find(int itemId) { return zelto::UserInventory::Find<Kind>(itemId); }
    // Throws for an id that the catalogue doesn't hold.
    static Ref<Kind> FindOrCreate(int detailId) { return zelto::UserInventory::FindOrCreate<Kind>(detailId); }
    static std::vector<Ref<Kind>> FindAll(const std::function<bool(Kind&)>& predicate = {}) {
        return zelto::UserInventory::FindAll<Kind>(predicate);
    }

    View TypedDetail() const { return View(Detail()); }
    const std::string& Name() const { return Detail()->displayName; }
    const Sprite& Icon() const { return Detail()->icon; }
};
