#include "framework/services/net/IGPGameInfo.h"

#include "engine/content/Fields.h"

namespace zelto {

void IGPGameInfo::Describe(Fields& f) {
    f.Optional("Id", id);
    f.Optional("Name", name);
    f.Optional("Excludes", excludes);
    f.Optional("Show", show);
    f.Optional("Identifier", identifier);
    f.Optional("IosAppId", iosAppId);
    f.Optional("IconUrl", iconUrl);
    f.Optional("ImageUrl", imageUrl);
    f.Optional("IosRankPoint", iosRankPoint);
    f.Optional("AndroidRankPoint", androidRankPoint);
    f.Optional("PolicyLink", policyLink);
}

void IGPGameInfos::Describe(Fields& f) {
    f.Optional("result", result);
    f.Optional("data", data);
}

} // namespace zelto
