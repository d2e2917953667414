/*
 * Gates a catalogue's layer lookups behind its switch and a chosen group. The active layer comes
 * from LayerHelper's cache, which must have been updated for the group's stat, while a layer by id
 * comes straight from LayerAsset.
 */
#include "framework/core/definitions/layers/Layered.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerAsset.h"
#include "framework/core/definitions/layers/LayerHelper.h"

namespace zelto {

void Layered::Describe(Fields& f) {
    f.Optional("layerEnabled", layerEnabled);
    f.Optional("layerGroupId", layerGroupId);
}

const LayerDetail* Layered::GetActiveLayer() const {
    return layerEnabled && layerGroupId != NoId ? LayerHelper::GetActiveLayer(layerGroupId) : nullptr;
}

const LayerDetail* Layered::GetLayerById(int layerId) const {
    return layerEnabled && layerGroupId != NoId ? LayerAsset::Ins()->FindLayer(layerGroupId, layerId) : nullptr;
}

} // namespace zelto
