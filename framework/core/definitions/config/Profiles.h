// The sets of switches that tell a developer's run from a player's.
#pragma once

#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

enum class LaunchEnvironment { Local, Dev, Live, Staging, LocalNetwork };

struct ProfileConfig : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    bool usePhoton = false;
    bool verboseLog = false;
    bool debugLog = false;
    bool logRestApi = false;
    bool cheatEnabled = false;
    bool cheatNewDay = false;
    bool syncDate = false;  // deadlines take their time from the server
    bool syncArena = false; // seasons come from the server
    bool authenticateUser = false;
    bool storeRemoteData = false; // player data is mirrored to the cloud, once authenticated
    std::string fakeUserId;
    std::string leaderboardUrl = "http://localhost:8080";
    LaunchEnvironment environment = LaunchEnvironment::Local;
};

class Profiles : public SingletonScriptObject<Profiles> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    std::vector<ProfileConfig> profiles;
};

} // namespace zelto
