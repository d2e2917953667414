// A kind of item, with the properties that every item of the kind has.
#pragma once

#include "framework/core/definitions/items/ItemFilter.h"
#include "framework/core/definitions/properties/BaseObjectDefinition.h"

namespace zelto {

// Shows one item.
class UIItemDetail : public Component {
public:
    virtual void SetItemDetail(const ItemDetail& itemDetail) = 0;
};

enum class StorageType { Single, Several };
enum class ItemDrawMethod { Table, Card };

struct ItemDefinition : BaseObjectDefinition {
    using BaseObjectDefinition::BaseObjectDefinition;
    void Describe(Fields& f) override;

    bool unlockedByProgress = false; // its items are locked until an unlock content opens them
    int init = 0;
    int capacity = -1; // below 1 is unlimited
    Template<UIItemDetail> uiPrefab;

    // For the authoring tables only.
    bool sellInShop = false;
    StorageType storageType = StorageType::Single;
    ItemDrawMethod drawMethod = ItemDrawMethod::Table;
    ItemFilter itemFilter;
    bool showDisplayName = false;
    bool showInitAmount = false;
    bool showCapacity = false;
    std::string scriptableCastName;
    bool showExtended = false;
};

} // namespace zelto
