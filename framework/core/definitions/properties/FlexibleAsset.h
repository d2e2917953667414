// An asset field that holds either the asset itself or a key to load it by.
#pragma once

#include "engine/content/Fields.h"
#include "framework/core/definitions/properties/LazyAsset.h"

namespace zelto {

// T is the asset's handle, as for LazyAsset.
template <class T>
struct FlexibleAsset : LazyAsset {
    void Describe(Fields& f) {
        f.Optional("useReference", useReference);
        f.Optional("directAsset", directAsset);
        LazyAsset::Describe(f);
    }

    // Empty while a referenced asset is not loaded.
    T Get() const {
        if (!Origin().has_value() && !useReference && directAsset) Hold(directAsset);
        return AssetAs<T>();
    }
    operator T() const { return Get(); }

    bool useReference = false;
    T directAsset{};
};

} // namespace zelto
