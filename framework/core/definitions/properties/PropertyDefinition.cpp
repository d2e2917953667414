/*
 * Lets a table row treat six kinds of property alike. Id, name and column width go through
 * Property, a base of all six. Display fields and the sync flag go through bases that only some
 * kinds have, so those methods test the cast for null and fall back or do nothing.
 */
#include "framework/core/definitions/properties/PropertyDefinition.h"

#include "engine/core/Enum.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"

namespace zelto {
namespace {

// The wrapped property as one of its bases; null when it has no such base.
template <class Base, class Variant>
Base* As(Variant& definition) {
    return std::visit([](auto& property) { return dynamic_cast<Base*>(&property); }, definition);
}

} // namespace

PropertyDefinition::PropertyDefinition() : definition(StatDefinition("")) {}

PropertyDefinition::PropertyDefinition(Wrapped wrapped) : definition(std::move(wrapped)) {
    if (Type() == PropertyType::Stat || Type() == PropertyType::Attribute) {
        // Both kinds derive from StoredProperty, so this cast can't give null.
        const StoredProperty& stored = *As<StoredProperty>(definition);
        deletable = stored.deletable;
        sync = stored.sync;
    }
    if (const auto* attribute = std::get_if<AttributeDefinition>(&definition)) {
        // False for sprite and template attributes and for the one named kUserId. Rows of other
        // kinds keep the default, true.
        drawSync = attribute->name != UserPropertyDefinition::kUserId && attribute->type == AttributeType::String;
    }
}

int PropertyDefinition::Id() const {
    return As<const Property>(definition)->id;
}

// The cases rely on PropertyType following the variant's order. If the two differed, std::get
// would throw std::bad_variant_access.
std::string_view PropertyDefinition::ValueType() const {
    switch (Type()) {
        case PropertyType::Stat:
            return EnumName(std::get<StatDefinition>(definition).type);
        case PropertyType::Attribute:
            return EnumName(std::get<AttributeDefinition>(definition).type);
        case PropertyType::Reference:
            return "Item";
        case PropertyType::Enum:
            return "Enum";
        case PropertyType::AssetReference:
            return EnumName(std::get<AssetReferenceDefinition>(definition).type);
        case PropertyType::SyncTime:
            return "Time";
    }
    return {};
}

const std::string& PropertyDefinition::Name() const {
    return As<const Property>(definition)->name;
}

void PropertyDefinition::SetName(std::string name) {
    As<Property>(definition)->name = std::move(name);
}

int PropertyDefinition::ColWidth() const {
    return As<const Property>(definition)->colWidth;
}

void PropertyDefinition::SetColWidth(int width) {
    As<Property>(definition)->colWidth = width;
}

// A kind with a display name returns it even when it is empty. A reference has no such field and
// gets a fixed label, and an enumeration gets an empty text.
std::string PropertyDefinition::DisplayName() const {
    if (const auto* displayed = As<const DisplayedProperty>(definition)) return displayed->displayName;
    return Type() == PropertyType::Reference ? "Item Id" : "";
}

void PropertyDefinition::SetDisplayName(std::string displayName) {
    if (auto* displayed = As<DisplayedProperty>(definition)) displayed->displayName = std::move(displayName);
}

Sprite PropertyDefinition::DisplayIcon() const {
    const auto* displayed = As<const DisplayedProperty>(definition);
    return displayed ? displayed->displayIcon : Sprite();
}

void PropertyDefinition::SetDisplayIcon(Sprite icon) {
    if (auto* displayed = As<DisplayedProperty>(definition)) displayed->displayIcon = std::move(icon);
}

// Sets both the row's flag and the wrapped property's, where there is one. BaseObjectDefinition
// stores only the wrapped property, so the row's flag alone would not be kept.
void PropertyDefinition::SetSync(bool synced) {
    sync = synced;
    if (auto* stored = As<StoredProperty>(definition)) stored->sync = synced;
}

} // namespace zelto
