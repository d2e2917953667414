// What the mode reports of its ladder runs: a rung started, continued and ended, a booster used, a mode bought.
#pragma once

#include <string_view>

namespace tevrinquass::TrackingHandler {

void SendStartMilestone();
void SendContinueMilestone(int phase, std::string_view itemUsed, std::string_view loseCause);
void SendEndMilestone(int playTime, std::string_view loseCause, bool win);
void SendUseBooster(std::string_view itemUsed);
// "5M" or "10M".
void SendBuyIAPSuccess(std::string_view name);

// The level events, offered to the mode's flows; a won end also counts the level as won, as a won rung does.
void OnLevelStart(std::string_view levelMode, int level, int attemptNum, int levelScore);
void OnClassicStart(int attemptNum, int levelScore);
void OnAdventureStart(int level, int attemptNum, int levelScore);
void OnClassicContinue(int score, int attemptNum);
void OnAdventureContinue(int score, int attemptNum);
void OnClassicEnd(int attemptNum, int levelScore, int playTime, int continueNum, bool win);
void OnAdventureEnd(int attemptNum, int levelScore, int playTime, int continueNum, bool win);
void DefaultOnMatchStart(int level, std::string_view playMode, int startScore);
void DefaultOnMatchContinue(int level, std::string_view playMode, int startScore);
void DefaultOnMatchEnd(int level, std::string_view playMode, int startScore, bool isWin, int playTime, int actionNum);
// A lesson's first step shown and its last one done: "tutorial" + id + "_begin" and "_complete".
void OnTutorialBegin(std::string_view tutorialId, std::string_view view, int step);
void OnTutorialCompleted(std::string_view tutorialId, std::string_view view, int step);

} // namespace tevrinquass::TrackingHandler
