/*
 * Binds each launch profile's switches to the content keys they are authored under, and reports
 * profiles that share an id. A profile reads its base record's keys first, then its own. All keys
 * are optional, so a profile need only list what differs from the defaults in the struct.
 */
#include "framework/core/definitions/config/Profiles.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(Profiles);

void ProfileConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("usePhoton", usePhoton);
    f.Optional("verboseLog", verboseLog);
    f.Optional("debugLog", debugLog);
    f.Optional("logRestApi", logRestApi);
    f.Optional("cheatEnabled", cheatEnabled);
    f.Optional("cheatNewDay", cheatNewDay);
    f.Optional("syncDate", syncDate);
    f.Optional("syncArena", syncArena);
    f.Optional("authenticateUser", authenticateUser);
    f.Optional("storeRemoteData", storeRemoteData);
    f.Optional("fakeUserId", fakeUserId);
    f.Optional("leaderboardUrl", leaderboardUrl);
    f.Optional("environment", environment);
}

void Profiles::Describe(Fields& f) {
    f.Optional("profiles", profiles);
}

void Profiles::Validate(Problems& problems) {
    ReportDuplicateIds(profiles, problems);
}

} // namespace zelto
