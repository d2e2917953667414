// The matching modes' readers of remote values, one class a mode on this base: the server's value once it has been
// fetched, while the mode's switch is on; otherwise the caller's default.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "framework/core/singletons/SingletonMono.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace tilematch {

template <class Self>
class RemoteValuesOf : public zelto::SingletonMono<Self> {
public:
    void Describe(Fields& f) override {
        zelto::SingletonMono<Self>::Describe(f);
        f.Optional("remoteConfigEnabled", remoteConfigEnabled);
    }

    static int GetInt(std::string_view key, int defaultValue) {
        return UseRemote() ? zelto::RemoteConfig::GetInt(key, defaultValue) : defaultValue;
    }
    static double GetDouble(std::string_view key, double defaultValue) {
        return UseRemote() ? zelto::RemoteConfig::GetDouble(key, defaultValue) : defaultValue;
    }
    static bool GetBool(std::string_view key, bool defaultValue) {
        return UseRemote() ? zelto::RemoteConfig::GetBool(key, defaultValue) : defaultValue;
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return UseRemote() ? zelto::RemoteConfig::GetString(key, defaultValue) : std::string(defaultValue);
    }

    bool remoteConfigEnabled = true;

private:
    static bool UseRemote() {
        const Ref<Self> manager = Self::Ins();
        return manager && manager->remoteConfigEnabled && zelto::FirebaseManager::IsRemoteConfigFetched();
    }
};

} // namespace tilematch
