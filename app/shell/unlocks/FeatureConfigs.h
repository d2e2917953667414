// The app's custom features, and remote keys with typed defaults.
#pragma once

#include "app/shell/unlocks/BaseFeatureDetail.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/singletons/SingletonScriptObject.h"

using CustomFeatureId = zelto::TypedId<struct CustomFeatureIdTag>;

struct RemoteConfigDetail {
    void Describe(Fields& f);

    std::string key;
    double defaultDoubleValue = 0;
    std::string defaultStringValue;
    // As FeatureConfigs::ParseBool reads it.
    std::string defaultBoolValue;
};

template <class T>
concept RemoteValueType =
    std::same_as<T, int> || std::same_as<T, double> || std::same_as<T, bool> || std::same_as<T, std::string>;

class FeatureConfigs : public zelto::SingletonScriptObject<FeatureConfigs> {
public:
    const BaseFeatureDetail* GetCustomFeatureDetail(int id) const;
    const RemoteConfigDetail* GetRemoteConfigDetail(std::string_view key) const;

    // The entry's default until the remote values are in. A key without an entry gives T's empty value.
    template <RemoteValueType T>
    T GetRemoteValue(std::string_view key) const;
    template <RemoteValueType T>
    static T GetDefaultValue(const RemoteConfigDetail* detail);
    // "true" in any case, or an integer other than 0.
    static bool ParseBool(std::string_view text);

    void Describe(Fields& f) override;

    // Puts each restart of a timed feature a day after the last.
    bool testEnabled = false;
    std::vector<BaseFeatureDetail> customFeatures;
    std::vector<RemoteConfigDetail> remoteConfigs;
};
