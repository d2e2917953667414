/*
 * Answers questions about the configured modes by searching the gameModes list, which may lack a
 * mode.
 */
#include "app/shell/modes/GameModeAsset.h"

#include "engine/content/Fields.h"

REGISTER_CLASS(GameModeAsset);

void GameModeConfig::Describe(Fields& f) {
    f.Optional("mode", mode);
    f.Optional("enable", enable);
    f.Optional("adsPlacementName", adsPlacementName);
    f.Optional("overrideBannerAdsPlacementName", overrideBannerAdsPlacementName);
    f.Optional("goToMainEvent", goToMainEvent);
}

void GameModeAsset::Describe(Fields& f) {
    f.Optional("bannerDefaultPlacementName", bannerDefaultPlacementName);
    f.Optional("gameModes", gameModes);
}

// With an empty exceptModes, any enabled mode is enough.
bool GameModeAsset::HaveAnyModeEnable(std::span<const GameModeEnum> exceptModes) const {
    return std::ranges::any_of(gameModes, [&](const GameModeConfig& config) {
        return config.enable && std::ranges::count(exceptModes, config.mode) == 0;
    });
}

bool GameModeAsset::HasMiniGameEnable() const {
    // Counts enabled entries whatever their mode: one gives false, two give true.
    return std::ranges::count(gameModes, true, &GameModeConfig::enable) > 1;
}

const GameModeConfig& GameModeAsset::ConfigOf(GameModeEnum mode) const {
    // Static, so the reference returned for a missing mode stays valid. If a mode is listed twice,
    // the first entry is used.
    static const GameModeConfig absent;
    const auto found = std::ranges::find(gameModes, mode, &GameModeConfig::mode);
    return found == gameModes.end() ? absent : *found;
}
