// The host's voice: a line for each moment of a run, on three channels of which only one speaks at a time, and idle
// lines when the player hesitates in play or in front of the ladder popup. It hears nothing before the mode's load
// is complete.
#pragma once

#include <string>
#include <string_view>

#include "games/screwpuzzle/rules/Types.h"

namespace HZ::MC {

inline constexpr std::string_view kVoiceDatabase = "HZ_Voice";

enum class Channel { General, HZ, Streak };

// Each channel stops the other two and starts its own line again, so a new line always cuts the one before.
void PlayGeneralVoice(std::string_view soundName);
void PlayHZVoice(std::string_view soundName);
void PlayStreakVoice(std::string_view soundName);

void OnLoadGame();
void OnGameLoadComplete();
void OnExitGame();
void OnLoadGameplayFromMenu(int playModeId);
void OnPlayStage();
void OnNextStage();
void OnTimeAlmostUp();
void OnLossWithContinueAllowed();
void OnBoosterTurnOnComplete(BoosterType type);
// The gameplay's load of a play mode: the ladder's events are heard from here to the next menu-ready.
void OnGameplayLoadGame();

// The last line asked for, and its channel; what a test or the driver can read.
const std::string& LastLine();
Channel LastChannel();
bool IsGameLoadComplete();

} // namespace HZ::MC
