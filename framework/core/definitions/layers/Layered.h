// The part of a catalogue that lets live-operations layers override its records.
#pragma once

#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

struct LayerDetail;

struct Layered {
    void Describe(Fields& f);

    // Both are null while layers are off.
    const LayerDetail* GetActiveLayer() const;
    const LayerDetail* GetLayerById(int layerId) const;

    bool layerEnabled = false;
    int layerGroupId = NoId; // the id of the group's stat
};

} // namespace zelto
