// The host's voice: the lines that greet a play mode, explain the ladder and cheer a rung. The stage flow and the
// views tell it what happened; the lines come with the mode's audio.
#pragma once

namespace HZ::MC {

inline void OnLoadGameplayFromMenu(int /*playModeId*/) {}
inline void OnPlayStage() {}
inline void OnNextStage() {}
inline void OnTimeAlmostUp() {}
inline void OnLossWithContinueAllowed() {}

} // namespace HZ::MC
