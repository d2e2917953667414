// Water sort's analytics event names and interstitial contexts, and a table of named tracking values authored for
// the mode.
#pragma once

#include <string>

#include "app/shell/unlocks/BaseFeatureAsset.h"
#include "framework/core/definitions/records/BaseData.h"

namespace CoreKavo {

namespace GameTrackingKey {

inline constexpr const char* level_start = "level_start";
// Interstitial contexts.
inline constexpr const char* level_completed = "level_completed";
inline constexpr const char* level_restart = "level_restart";
inline constexpr const char* level_quit = "level_quit";
// Events without parameters from the level result popups.
inline constexpr const char* level_failed = "level_failed";
inline constexpr const char* purchase_tube = "purchase_tube";
inline constexpr const char* ads_tube = "ads_tube";
inline constexpr const char* level_continue = "level_continue";
inline constexpr const char* use_booster_tube = "use_booster_tube";
inline constexpr const char* use_booster_shuffle = "use_booster_shuffle";
inline constexpr const char* use_booster_undo = "use_booster_undo";
inline constexpr const char* ads_shuffle = "ads_shuffle";
inline constexpr const char* ads_undo = "ads_undo";
inline constexpr const char* ads_reward_win = "ads_reward_win";
inline constexpr const char* back_home = "back_home";
// Events with parameters.
inline constexpr const char* button_click = "btn_click";
inline constexpr const char* open_popup = "open_popup";
inline constexpr const char* start_streak = "start_streak";

} // namespace GameTrackingKey

struct GameTrackingAsset : zelto::BaseData {
    void Describe(Fields& f) override;

    std::string value;
};

// Authored values; the mode reads none of them.
class GameTrackingConfig : public BaseFeatureAsset<GameTrackingConfig, GameTrackingAsset> {};

} // namespace CoreKavo
