/*
 * Keeps the chest catalogue and settles what a chest holds at the moment. GetActualChestContent
 * hands the active layer to GetChestLayer, which looks for an entry with the chest's id, and uses
 * the chest's own content when none is found.
 */
#include "framework/core/definitions/rewards/ChestAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(ChestAsset);

void ChestContent::Describe(Fields& f) {
    f.Optional("currencies", currencies);
    f.Optional("items", items);
}

void ChestDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("icon", icon);
    f.Optional("keyIcon", keyIcon);
    f.Optional("content", content);
    f.Optional("layerEnabled", layerEnabled);
    f.Optional("trackingId", trackingId);
}

void ChestAsset::Describe(Fields& f) {
    Layered::Describe(f);
    f.Optional("chests", chests);
}

void ChestAsset::Validate(Problems& problems) {
    ReportDuplicateIds(chests, problems);
}

const ChestDetail* ChestAsset::Find(int id) const {
    return FindById(chests, id);
}

const ChestLayer* ChestAsset::GetChestLayer(const LayerDetail* layer, const ChestDetail& chestDetail) const {
    // Having no layer is an ordinary case here and means no override. A chest with `layerEnabled`
    // off ignores even a layer entry that carries its id.
    if (!layer || !chestDetail.layerEnabled) return nullptr;
    return FindBy(layer->chests, &ChestLayer::chestId, chestDetail.id);
}

const ChestContent& ChestAsset::GetActualChestContent(const ChestDetail& chestDetail) const {
    const ChestLayer* replacement = GetChestLayer(GetActiveLayer(), chestDetail);
    // The override replaces the content whole, with no merging. The reference leads into the layer
    // or into `chestDetail`, so it must not outlive either.
    return replacement ? replacement->content : chestDetail.content;
}

} // namespace zelto
