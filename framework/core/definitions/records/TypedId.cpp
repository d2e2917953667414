/*
 * Maps two-part ids to content keys: the record's own id and its definition's or group's.
 */
#include "framework/core/definitions/records/TypedId.h"

#include "engine/content/Fields.h"

namespace zelto {

void ItemId::Describe(Fields& f) {
    f.Optional("definitionId", definitionId);
    f.Optional("id", id);
}

void IAPPackageId::Describe(Fields& f) {
    f.Optional("groupId", groupId);
    f.Optional("id", id);
}

} // namespace zelto
