/*
 * Offers the remove-ads button only while the config switch is on and the player's Vip is 0.
 */
#include "app/shell/common/GameConfig.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"

REGISTER_CLASS(GameConfig);

void GameConfig::Describe(Fields& f) {
    f.Optional("removeAdsButtonEnabled", removeAdsButtonEnabled);
}

bool GameConfigManager::RemoveAdsButtonEnabled() {
    return GameConfig::Ins()->removeAdsButtonEnabled && UserProperty::Vip() == 0;
}
