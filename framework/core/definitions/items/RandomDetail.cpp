#include "framework/core/definitions/items/RandomDetail.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

void RandomContentDetail::Describe(Fields& f) {
    f.Optional("itemDefinitionId", itemDefinitionId);
    f.Optional("contentId", contentId);
    f.Optional("type", type);
    f.Optional("stats", stats);
    f.Optional("weight", weight);
    f.Optional("probability", probability);
}

const ItemDetail* RandomContentDetail::Item() const {
    return ItemAsset::Ins()->Find(contentId);
}

void RandomDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("icon", icon);
    f.Optional("randoms", randoms);
    f.Optional("itemFilter", itemFilter);
}

} // namespace zelto
