/*
 * Works out a feature's unlock threshold and lists the fields that make up its config.
 */
#include "app/shell/unlocks/BaseFeatureDetail.h"

#include "engine/content/Fields.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

// The remote number counts only when the config asks for it and the fetch is done; value serves
// until then, and as the fallback for the key. It is worked out anew on each call, so the
// threshold can change during a session.
int FeatureUnlockConfig::GetValue() const {
    const bool isRemote = useRemoteConfig && zelto::FirebaseManager::IsRemoteConfigFetched();
    return isRemote ? zelto::RemoteConfig::GetInt(valueRemoteKey, value) : value;
}

void FeatureUnlockConfig::Describe(Fields& f) {
    f.Optional("enabled", enabled);
    f.Optional("requireId", requireId);
    f.Optional("value", value);
    f.Optional("useRemoteConfig", useRemoteConfig);
    f.Optional("valueRemoteKey", valueRemoteKey);
    f.Optional("isInclusive", isInclusive);
}

void BaseFeatureDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("icon", icon);
    f.Optional("description", description);
    f.Optional("requireId", requireId);
    f.Optional("resetRequireOnStart", resetRequireOnStart);
    f.Optional("timingConfig", timingConfig);
    f.Optional("unlockConfig", unlockConfig);
}
