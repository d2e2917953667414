/*
 * Looks up features by id and remote settings by key, and turns a setting into the type asked for.
 * GetRemoteValue finds the key's entry, works out its typed default, and asks the remote service
 * only when there is an entry and the fetch is done. The default goes along as the fallback.
 */
#include "app/shell/unlocks/FeatureConfigs.h"

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

using zelto::RemoteConfig;

REGISTER_CLASS(FeatureConfigs);

void RemoteConfigDetail::Describe(Fields& f) {
    f.Required("key", key);
    f.Optional("defaultDoubleValue", defaultDoubleValue);
    f.Optional("defaultStringValue", defaultStringValue);
    f.Optional("defaultBoolValue", defaultBoolValue);
}

void FeatureConfigs::Describe(Fields& f) {
    f.Optional("testEnabled", testEnabled);
    f.Optional("customFeatures", customFeatures);
    f.Optional("remoteConfigs", remoteConfigs);
}

const BaseFeatureDetail* FeatureConfigs::GetCustomFeatureDetail(int id) const {
    return zelto::FindById(customFeatures, id);
}

const RemoteConfigDetail* FeatureConfigs::GetRemoteConfigDetail(std::string_view key) const {
    return zelto::FindBy(remoteConfigs, &RemoteConfigDetail::key, key);
}

// Spaces around the word are ignored, so " True " passes, as does "2"; text that is neither the
// word nor a number gives false.
bool FeatureConfigs::ParseBool(std::string_view text) {
    return EqualsIgnoringCase(Trim(text), "true") || ParseInt(text).value_or(0) != 0;
}

template <RemoteValueType T>
T FeatureConfigs::GetDefaultValue(const RemoteConfigDetail* detail) {
    if (!detail) return {};
    // An int default shares the double field, so it is brought into int's range first.
    if constexpr (std::same_as<T, int>) return Saturate<int>(detail->defaultDoubleValue);
    if constexpr (std::same_as<T, double>) return detail->defaultDoubleValue;
    if constexpr (std::same_as<T, bool>) return ParseBool(detail->defaultBoolValue);
    if constexpr (std::same_as<T, std::string>) return detail->defaultStringValue;
}

template <RemoteValueType T>
T FeatureConfigs::GetRemoteValue(std::string_view key) const {
    const RemoteConfigDetail* detail = GetRemoteConfigDetail(key);
    T fallback = GetDefaultValue<T>(detail);
    // A key without an entry isn't asked for remotely, so a new key needs one in remoteConfigs
    // before a remote value can take effect.
    if (!detail || !zelto::FirebaseManager::IsRemoteConfigFetched()) return fallback;
    if constexpr (std::same_as<T, int>) return RemoteConfig::GetInt(key, fallback);
    if constexpr (std::same_as<T, double>) return RemoteConfig::GetDouble(key, fallback);
    if constexpr (std::same_as<T, bool>) return RemoteConfig::GetBool(key, fallback);
    if constexpr (std::same_as<T, std::string>) return RemoteConfig::GetString(key, fallback);
}

// The template bodies are in this file, so each type that RemoteValueType allows is instantiated
// here for other files to link. A new type needs a branch in both templates and a line in both
// groups.
template int FeatureConfigs::GetDefaultValue(const RemoteConfigDetail*);
template double FeatureConfigs::GetDefaultValue(const RemoteConfigDetail*);
template bool FeatureConfigs::GetDefaultValue(const RemoteConfigDetail*);
template std::string FeatureConfigs::GetDefaultValue(const RemoteConfigDetail*);
template int FeatureConfigs::GetRemoteValue(std::string_view) const;
template double FeatureConfigs::GetRemoteValue(std::string_view) const;
template bool FeatureConfigs::GetRemoteValue(std::string_view) const;
template std::string FeatureConfigs::GetRemoteValue(std::string_view) const;
