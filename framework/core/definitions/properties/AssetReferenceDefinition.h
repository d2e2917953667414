// A property whose asset is loaded only when it is wanted, and its value on one item.
#pragma once

#include "framework/core/definitions/properties/LazyAsset.h"
#include "framework/core/definitions/properties/Property.h"

namespace zelto {

enum class AssetType { Sprite, GameObject, AudioClip };

struct AssetReferenceDefinition : DisplayedProperty {
    using DisplayedProperty::DisplayedProperty;
    void Describe(Fields& f) override;

    AssetType type = AssetType::Sprite;
};

struct AssetReferenceDetail : LazyAsset {
    AssetReferenceDetail() = default;
    explicit AssetReferenceDetail(const AssetReferenceDefinition& definition);

    void Describe(Fields& f);

    int id = 0;
    std::string name;
    AssetType type = AssetType::Sprite;
};

} // namespace zelto
