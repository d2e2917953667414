// The cash streak's voice in the matching modes: which line each moment speaks, by the run's tier and rung. A line
// still speaking under the same key is cut by the next one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "games/tilematch/shell/ShellMode.h"

class SceneController;

namespace tilematch::streak {

class StreakAudio {
public:
    explicit StreakAudio(const ShellMode& mode) : mode(mode) {}

    // Through the mode's sound manager, keyed: a clip still sounding under the key is cut first.
    void PlaySfx(const std::string& key);
    void StopSfx(const std::vector<std::string>& keys);
    void StopSfx();
    void PlayBgm(const std::string& key, float fadeDuration);
    void StopBgm();

    // The welcome, once a scene has loaded in this mode.
    void CheckPlayIntro();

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
    // A new controller picks its variants afresh.
    void ForgetPicks() { lastPickedIndex.clear(); }

private:
    const ShellMode& mode;
    std::map<std::string, int> lastPickedIndex;
};

// One per mode, for the whole run.
StreakAudio& AudioOf(const ShellMode& mode);

// The mode scene's voice: the one registered, and the welcome when a scene has loaded.
class StreakAudioComponent : public Component {
protected:
    explicit StreakAudioComponent(const ShellMode& mode) : mode(mode) {}
    void Subscribe();
    void Unsubscribe();

    const ShellMode& mode;

private:
    Ref<SceneController> scenes;
};

// A newer controller of the mode replaces the one registered.
template <class Self>
class StreakAudioOf : public StreakAudioComponent {
public:
    static Ref<Self> Ins() { return instance; }

protected:
    using StreakAudioComponent::StreakAudioComponent;

private:
    void OnCreate() override {
        if (instance && instance.Get() != this) instance->DestroyComponent();
        instance = static_cast<Self*>(this);
        Subscribe();
    }
    void OnDestroy() override {
        Unsubscribe();
        if (instance.Get() == this) instance = {};
    }
    static inline Ref<Self> instance;
};

} // namespace tilematch::streak

namespace Match3 {
class StreakAudioController : public tilematch::streak::StreakAudioOf<StreakAudioController> {
public:
    StreakAudioController() : StreakAudioOf(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class StreakAudioController : public tilematch::streak::StreakAudioOf<StreakAudioController> {
public:
    StreakAudioController() : StreakAudioOf(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
