/*
 * Describes the content fields of an asset reference's definition and of the detail made from it,
 * each after those of its base.
 */
#include "framework/core/definitions/properties/AssetReferenceDefinition.h"

#include "engine/content/Fields.h"

namespace zelto {

void AssetReferenceDefinition::Describe(Fields& f) {
    DisplayedProperty::Describe(f);
    f.Optional("type", type);
}

// The LazyAsset base is not given anything from the definition and starts default-constructed.
AssetReferenceDetail::AssetReferenceDetail(const AssetReferenceDefinition& definition)
    : id(definition.id), name(definition.name), type(definition.type) {}

void AssetReferenceDetail::Describe(Fields& f) {
    LazyAsset::Describe(f);
    f.Optional("id", id);
    f.Optional("name", name);
    f.Optional("type", type);
}

} // namespace zelto
