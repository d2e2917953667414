/*
 * Asks the global config on each call whether player data is mirrored.
 */
#include "framework/core/playerdata/cloud/RemotableUserData.h"

#include "framework/core/definitions/config/GlobalConfig.h"

namespace zelto::remotedata {

bool IsMirrorOn() {
    return GlobalConfig::Ins()->StoreRemoteData();
}

} // namespace zelto::remotedata
