// The catalogue of the player's own stats, attributes and deadlines.
#pragma once

#include "framework/core/definitions/properties/BaseObjectDefinition.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

struct UserPropertyDefinition : BaseObjectDefinition {
    static constexpr const char* kVip = "Vip";
    static constexpr const char* kName = "Name";
    static constexpr const char* kUserId = "UserId";
    static constexpr const char* kLanguage = "Language";

    // Seeds a definition that has no stats with the built-in properties, and says whether it did.
    bool Init();
};

class UserPropertyAsset : public SingletonScriptObject<UserPropertyAsset> {
public:
    void Describe(Fields& f) override;

    const StatDefinition* FindStat(int statId) const { return properties.FindStat(statId); }
    const StatDefinition* FindStat(std::string_view statName) const { return properties.FindStat(statName); }

    UserPropertyDefinition properties;
};

} // namespace zelto
