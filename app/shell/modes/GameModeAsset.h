// Which modes this build has, and the names of their ad placements.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/shell/modes/GameModeEnum.h"
#include "framework/core/singletons/SingletonScriptObject.h"

struct GameModeConfig {
    void Describe(Fields& f);

    GameModeEnum mode = GameModeEnum::Deal;
    bool enable = false;
    std::string adsPlacementName;
    // In place of the default banner's, unless empty.
    std::string overrideBannerAdsPlacementName;
    // The navigation event that shows the mode's menu.
    std::string goToMainEvent;
};

// A mode without an entry is off, and its names are empty.
class GameModeAsset : public zelto::SingletonScriptObject<GameModeAsset> {
public:
    bool IsModeEnable(GameModeEnum mode) const { return ConfigOf(mode).enable; }
    bool HaveAnyModeEnable(std::span<const GameModeEnum> exceptModes) const;
    // Whether more than one mode is on, the deal game included.
    bool HasMiniGameEnable() const;

    const std::string& GetAdsPlacementName(GameModeEnum mode) const { return ConfigOf(mode).adsPlacementName; }
    const std::string& GetOverrideBannerAdsPlacementName(GameModeEnum mode) const {
        return ConfigOf(mode).overrideBannerAdsPlacementName;
    }
    const std::string& GetGoToMainEvent(GameModeEnum mode) const { return ConfigOf(mode).goToMainEvent; }

    void Describe(Fields& f) override;

    std::string bannerDefaultPlacementName;
    std::vector<GameModeConfig> gameModes;

private:
    const GameModeConfig& ConfigOf(GameModeEnum mode) const;
};
