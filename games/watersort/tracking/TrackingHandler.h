// Water sort's analytics: level starts, ends and losses with their attempts, the tutorial group, and the mode's
// button, popup and ladder events.
#pragma once

#include <string>

namespace CoreKavo::TrackingHandler {

inline constexpr const char* WaterSortMode = "WATER_SORT";
inline constexpr const char* TutorialId = "tut_color_tube";

void OnLevelStart();
// Before the saved level moves on.
void OnLevelComplete(int subLevel);
void OnLevelFail();
void OnTutorialBegin();
void OnTutorialStepCompleted(int level);
void OnTutorialCompleted();
void OnButtonClick(const std::string& buttonName);
void OnShowPopup(const std::string& popupName);
void OnStartStreak(const std::string& streakName);
void UseBooster(const std::string& key);

} // namespace CoreKavo::TrackingHandler
