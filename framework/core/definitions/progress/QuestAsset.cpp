#include "framework/core/definitions/progress/QuestAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerDetail.h"

namespace zelto {

REGISTER_CLASS(QuestAsset);

void QuestAsset::Describe(Fields& f) {
    BaseGroupAsset::Describe(f);
    Layered::Describe(f);
}

const QuestGroupLayer* QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
    const LayerDetail* layer = GetLayerById(layerId);
    return layer ? FindBy(layer->questGroups, &QuestGroupLayer::groupId, groupId) : nullptr;
}

} // namespace zelto
