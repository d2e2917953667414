// One row of the authoring table: a property of any kind, seen uniformly.
#pragma once

#include <variant>

#include "framework/core/definitions/properties/AssetReferenceDefinition.h"
#include "framework/core/definitions/properties/AttributeDefinition.h"
#include "framework/core/definitions/properties/EnumDefinition.h"
#include "framework/core/definitions/properties/ReferenceDefinition.h"
#include "framework/core/definitions/properties/StatDefinition.h"

namespace zelto {

enum class PropertyType { Stat, Attribute, Reference, Enum, AssetReference, SyncTime };

// A row edits its own copy of the property. BaseObjectDefinition writes the rows back when it is stored.
class PropertyDefinition {
public:
    // In the order of PropertyType.
    using Wrapped = std::variant<StatDefinition, AttributeDefinition, ReferenceDefinition, EnumPropertyDefinition,
                                 AssetReferenceDefinition, SynchronizableTimeDefinition>;

    // A new stat.
    PropertyDefinition();
    explicit PropertyDefinition(Wrapped wrapped);

    PropertyType Type() const { return static_cast<PropertyType>(definition.index()); }
    int Id() const;
    std::string_view ValueType() const;

    const std::string& Name() const;
    void SetName(std::string name);
    int ColWidth() const;
    void SetColWidth(int width);

    // References and enumerations have neither, and ignore a change.
    std::string DisplayName() const;
    void SetDisplayName(std::string displayName);
    Sprite DisplayIcon() const;
    void SetDisplayIcon(Sprite icon);

    bool Sync() const { return sync; }
    void SetSync(bool synced);

    Wrapped definition;
    bool deletable = true;
    bool drawSync = true;

private:
    bool sync = false;
};

} // namespace zelto
