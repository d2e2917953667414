// The cash streak's voice in the matching modes: which line each moment speaks, by the run's tier and rung. A line
// still speaking under the same key is cut by the next one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::streak {

class StreakAudio {
public:
    explicit StreakAudio(const ShellMode& mode) : mode(mode) {}

    void PlaySfx(const std::string& key);
    void StopSfx(const std::vector<std::string>& keys);
    void StopSfx();

    void PlayChooseGameMode();
    void PlayChallengeIntro() { PlaySfx("open_3"); }
    void PlayTierIntroMusic() { PlaySfx("money_board_appear"); }
    void PlayIntroRule();
    void PlayPoint(int point) { PlaySfx(PointLine(point)); }
    void PlayBoosterRule() { PlaySfx("rule_1"); }
    void PlayItem(int itemIndex) { PlaySfx(NumberedKey("item", itemIndex)); }
    void PlayWaitPlay();
    void PlayFail() { PlaySfx("fail"); }
    void PlayLevelCheckpoint() { PlaySfx("play_checkpoint"); }
    void PlayEnterChallenge();
    void PlayEncourage();
    void PlaySuperMatch();
    void PlayTimeUp() { PlaySfx("action_2"); }
    void PlayBooster(std::string_view boosterName) { PlaySfx(BoosterLine(mode.fork, boosterName)); }
    void PlayCompleteSegment() { PlaySfx("correct"); }
    void PlayVictoryMusic();
    void PlayHandClap() { PlaySfx("handclap"); }
    void PlayWinReward() { PlaySfx("win"); }
    void PlayLose() { PlaySfx("lose"); }
    void PlayQuit() { PlaySfx("quit"); }
    void PlayLevelQuitConfirm();
    void PlayLevelFailConfirm() { PlaySfx("sure_2"); }
    void PlayFailOrQuitMusic() { PlaySfx("fail_bg"); }
    void PlayAdsContinueMusic() { PlaySfx("after_ad"); }
    void PlayQuitMusic() { PlaySfx("quit_game"); }

    // The keys that sound now.
    std::vector<std::string> Sounding() const;

private:
    const ShellMode& mode;
    std::map<std::string, int> lastPickedIndex;
    std::map<std::string, Ref<Sound>> playing;
};

// One per mode, for the whole run.
StreakAudio& AudioOf(const ShellMode& mode);

} // namespace tilematch::streak
