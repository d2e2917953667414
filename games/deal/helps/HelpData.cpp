/*
 * Binds one help's settings to the scene data, where only the type is required and everything
 * else, including the feature that carries it out, is optional.
 */
#include "games/deal/helps/HelpData.h"

#include "engine/scene/SceneFields.h"
#include "games/deal/helps/HelpFeature.h"

void HelpData::Describe(Fields& f) {
    f.Required("type", type);
    f.Optional("name", name);
    f.Optional("description", description);
    f.Optional("descriptionText", descriptionText);
    f.Optional("icon", icon);
    f.Optional("isUnlocked", isUnlocked);
    f.Optional("freeUsesRemaining", freeUsesRemaining);
    f.Optional("adUsesRemaining", adUsesRemaining);
    f.Optional("isFree", isFree);
    f.Optional("feature", feature);
}
