/*
 * Each level describes its base's fields before its own, so a stored property lists those of
 * BaseDefinition, then the column width, the display fields and its two flags.
 */
#include "framework/core/definitions/properties/Property.h"

#include "engine/content/Fields.h"

namespace zelto {

void Property::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("colWidth", colWidth);
}

void DisplayedProperty::Describe(Fields& f) {
    Property::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("displayIcon", displayIcon);
}

void StoredProperty::Describe(Fields& f) {
    DisplayedProperty::Describe(f);
    f.Optional("deletable", deletable);
    f.Optional("sync", sync);
}

} // namespace zelto
