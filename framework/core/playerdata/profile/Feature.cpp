/*
 * Stores a feature's lock by id and looks up its name in the catalogue when needed, so that Unlock
 * can notify the profile under that name.
 */
#include "framework/core/playerdata/profile/Feature.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

Feature::Feature(const FeatureConfig& config) : id(config.id), locked(config.locked) {}

void Feature::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("locked", locked);
}

const FeatureConfig* Feature::Config() const {
    return GameDefinitionAsset::Ins()->FindFeature(id);
}

std::string Feature::ToString() const {
    const FeatureConfig* config = Config();
    // Empty when the definition is gone; Unlock then notifies an empty scope.
    return config ? config->name : "";
}

void Feature::Unlock() {
    locked = false;
    UserData::Ins()->DirtyAndNotify({ToString()});
}

} // namespace zelto
