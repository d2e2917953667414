// The mode's UI notices, for the host voice and the in-layout ads. Each notice is raised by the call of its name
// without "Event", which does nothing while no one listens.
#pragma once

#include "engine/core/Event.h"

namespace HZ::UIEventManager {

inline Event<> OnMenuReadyEvent;
inline Event<> OnWinStreakStepStartEvent;
inline Event<> OnCompletePopupShowEvent;
inline Event<bool> OnCongratulationPopupShowEvent;
inline Event<> OnConfirmStopPlayModePopupShowEvent;
inline Event<int, int> OnReachWinStreakStepEvent;
// Nothing in the mode shows a save-streak popup; the host has its line ready.
inline Event<> OnSaveStreakPopupShowEvent;
inline Event<> OnPopupShowEvent;
inline Event<> OnPopupHideEvent;

namespace detail {
template <class... Args>
void Raise(const Event<Args...>& event, Args... args) {
    if (event.HasHandlers()) event(args...);
}
} // namespace detail

inline void OnMenuReady() {
    detail::Raise(OnMenuReadyEvent);
}
inline void OnWinStreakStepStart() {
    detail::Raise(OnWinStreakStepStartEvent);
}
inline void OnCompletePopupShow() {
    detail::Raise(OnCompletePopupShowEvent);
}
inline void OnCongratulationPopupShow(bool isBigWin) {
    detail::Raise(OnCongratulationPopupShowEvent, isBigWin);
}
inline void OnConfirmStopPlayModePopupShow() {
    detail::Raise(OnConfirmStopPlayModePopupShowEvent);
}
inline void OnReachWinStreakStep(int playModeId, int step) {
    detail::Raise(OnReachWinStreakStepEvent, playModeId, step);
}
inline void OnSaveStreakPopupShow() {
    detail::Raise(OnSaveStreakPopupShowEvent);
}
inline void OnPopupShow() {
    detail::Raise(OnPopupShowEvent);
}
inline void OnPopupHide() {
    detail::Raise(OnPopupHideEvent);
}

} // namespace HZ::UIEventManager
