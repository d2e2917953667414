// What the property definitions of the player and of items have in common.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

inline constexpr int DefaultColWidth = 80;

struct Property : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& f) override;

    int colWidth = DefaultColWidth; // in the authoring table
};

// A property that players may be shown.
struct DisplayedProperty : Property {
    using Property::Property;
    void Describe(Fields& f) override;

    std::string displayName;
    Sprite displayIcon;
};

// A property that the player's profile stores.
struct StoredProperty : DisplayedProperty {
    using DisplayedProperty::DisplayedProperty;
    void Describe(Fields& f) override;

    bool deletable = true;
    bool sync = true; // mirrored to the cloud document
};

// A named deadline of the player.
struct SynchronizableTimeDefinition : StoredProperty {
    using StoredProperty::StoredProperty;
};

} // namespace zelto
