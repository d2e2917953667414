/*
 * Loads the routes and finds one by id. A route owns its list of paths, each holding an event id
 * and a delay; nothing here sends the events or waits.
 */
#include "framework/core/definitions/catalogue/NavigationAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(NavigationAsset);

void NavigationPath::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("gameEventId", gameEventId);
    f.Optional("delayTime", delayTime);
}

void NavigationData::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("paths", paths);
}

void NavigationAsset::Describe(Fields& f) {
    f.Optional("navigationDatas", navigationDatas);
}

void NavigationAsset::Validate(Problems& problems) {
    // Compares the ids of routes only, not those of the paths inside them.
    ReportDuplicateIds(navigationDatas, problems);
}

const NavigationData* NavigationAsset::FindNavigationData(int id) const {
    return FindById(navigationDatas, id);
}

} // namespace zelto
