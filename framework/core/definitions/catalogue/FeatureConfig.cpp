/*
 * Defines the four built-in features and describes a feature's fields. GameDefinitionAsset::Init
 * copies these constants into a catalogue that has no features.
 */
#include "framework/core/definitions/catalogue/FeatureConfig.h"

#include "engine/content/Fields.h"

namespace zelto {
namespace {

// Built-in features differ from others in that canEditName is false.
FeatureConfig BuiltIn(int id, std::string name) {
    FeatureConfig feature(id, std::move(name));
    feature.canEditName = false;
    return feature;
}

} // namespace

// These are built at run time during static initialisation, so a static initialiser in another
// source file can't count on them being ready.
const FeatureConfig FeatureConfig::OnlineReward = BuiltIn(2001, "OnlineReward");
const FeatureConfig FeatureConfig::Achievement = BuiltIn(2002, "Achievement");
const FeatureConfig FeatureConfig::Arena = BuiltIn(2003, "Arena");
const FeatureConfig FeatureConfig::Gatcha = BuiltIn(2004, "Gatcha");

void FeatureConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("icon", icon);
    f.Optional("uiPrefab", uiPrefab);
    f.Optional("locked", locked);
    f.Optional("unlockConditionId", unlockConditionId);
    f.Optional("description", description);
    f.Optional("canEditName", canEditName);
}

} // namespace zelto
