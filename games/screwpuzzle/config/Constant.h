// The screw puzzle's fixed names and values, and short reads of the settings.
#pragma once

#include "engine/core/Random.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ::Constant {

inline constexpr float customUpdateTime = 0.1f;
inline constexpr const char* GAME_NAME = "ordo_vantle";
// The asset of the level list.
inline constexpr const char* LevelListPath = "GameAssets/HZLevelGeneralConfig";
inline constexpr const char* passedLevel = "passed";
inline constexpr const char* oneTimePassedLevel = "oneTimePassed";
inline constexpr const char* notPassedLevel = "notPassed";
inline constexpr const char* JsonLevelFilesPath = "/_Game/_CoreHZ/Externals/File/Levels/";
inline constexpr const char* BlockMaterialTexturesPath = "/_Game/_CoreHZ/Textures/BlockMaterials/";
inline constexpr const char* LogFilePath = "/HZLog.txt";
inline constexpr const char* COMPLETE_POPUP_NAME = "HZ_Complete";
inline constexpr const char* NEXT_STAGE_POPUP_NAME = "HZ_NextStage";
inline constexpr const char* HARD_STAGE_POPUP_NAME = "HZ_HardStage";
inline constexpr const char* VICTORY_POPUP_NAME = "HZ_Victory";
inline constexpr const char* FAILED_POPUP_NAME = "HZ_Failed";
inline constexpr const char* CONGRATULATION_POPUP_NAME = "HZ_Congratulation";
inline constexpr const char* BOOSTER_POPUP_NAME = "HZ_Booster";
inline constexpr const char* INGAME_SETTING_POPUP_NAME = "HZ_SettingIngame";
inline constexpr const char* MENU_SETTING_POPUP_NAME = "HZ_SettingMenu";
inline constexpr const char* CONFIRM_POPUP_NAME = "HZ_Confirm";
inline constexpr const char* SAVE_STREAK_POPUP_NAME = "HZ_SaveStreak";
inline constexpr const char* LOADING_POPUP_NAME = "HZ_Loading";
inline constexpr const char* WIN_STREAK_POPUP_NAME = "HZ_WinStreak";
inline constexpr const char* CONFIRM_STOP_PLAYMODE_POPUP_NAME = "HZ_ConfirmStopPlaymode";
// The name of the testers' settings profile.
inline constexpr const char* DevProfileName = "Dev";

// Each of these reads the live settings, and its default without them.
int NStages();
float DeadTime();
float DeadTimeCd();
float FalloutForce();
float SwingForce();
float BlockDeadAmplitudeAngleOfOscillation();
float SlidingForce();
// A colour drawn from the list; white when there is none.
Color FalloutParticleColor(RandomStream& random);
float ScrewAssembleAnimTime();
float ScrewLoosenAnimTime();
float ScrewLoosenY();
float ScrewTranslatingTime();

} // namespace HZ::Constant
