// The mode's UI notices, for the host voice and the in-layout ads.
#pragma once

#include "engine/core/Event.h"

namespace HZ::UIEventManager {

inline Event<> OnMenuReady;
inline Event<> OnWinStreakStepStart;
inline Event<> OnCompletePopupShow;
inline Event<bool> OnCongratulationPopupShow;
inline Event<> OnConfirmStopPlayModePopupShow;
inline Event<int, int> OnReachWinStreakStep;
// Nothing in the mode shows a save-streak popup yet; the host has its line ready.
inline Event<> OnSaveStreakPopupShow;
inline Event<> OnPopupShow;
inline Event<> OnPopupHide;

} // namespace HZ::UIEventManager
