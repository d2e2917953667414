// The mode's sounds: a component of the mode's scene whose slots name each sound the scene authors ("TevrinQuass"
// for the effects and music, "TevrinQuassVoice" for the host's lines). An empty slot plays nothing; the player's music
// and sound switches act through the mixer.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass {

class SoundManager : public Component {
public:
    // Empty while the mode's scene is not loaded; a newer instance takes the place of an older one, which goes.
    static Ref<SoundManager> Ins() { return instance; }
    // A slot of the live instance, played or stopped; nothing while the mode's scene is not loaded.
    static void Play(AudioClip SoundManager::* slot);
    static void Stop(AudioClip SoundManager::* slot);

    void Describe(Fields& f) override;

    AudioClip BGMusic;
    AudioClip MMN;
    std::vector<AudioClip> ingameTracks;
    AudioClip putTilesFx;
    AudioClip pickupTileFx;
    AudioClip breakTile;
    // The combo sound of each step of a combo, the last one repeating.
    std::vector<AudioClip> comboScoreFXs;
    // A drop that clears lines outside a combo: one line, two or three, four, five and more.
    AudioClip normalScoredFx;
    AudioClip columns23;
    AudioClip columns4;
    AudioClip columns5;
    AudioClip goodFX;
    AudioClip greatFX;
    AudioClip perfectFX;
    AudioClip amazingFX;
    AudioClip excellentFX;
    AudioClip newScoreFx;
    AudioClip allClearFX;
    AudioClip correct;
    AudioClip loseFX;
    AudioClip action1;
    AudioClip quitgame;
    AudioClip quit;
    AudioClip adsAppear;
    std::vector<AudioClip> adsAppears;
    AudioClip adsAfter;
    AudioClip fail;
    AudioClip handClap;
    AudioClip moneyBoardAppear;
    AudioClip startGame;
    // [0] entering the mode, [1] the invitation to choose a money mode, [2] the challenge intro.
    std::vector<AudioClip> openGames;
    AudioClip mode500k;
    AudioClip mode1M;
    AudioClip mode5M;
    AudioClip mode10M;
    // [0] M500K, [1] M1M, [2] M5M and M10M.
    std::vector<AudioClip> ruleMode;
    AudioClip rule;
    std::vector<AudioClip> points;
    std::vector<AudioClip> itemIntros;
    // The challenge of each rung; the last is the top rung's.
    std::vector<AudioClip> challenges;
    AudioClip playRoundCheckpoint;
    // By the third of the ladder reached.
    std::vector<AudioClip> waits;
    // The rung-complete line of each money mode, by rung index.
    std::vector<AudioClip> mode500kCompletes;
    std::vector<AudioClip> mode1MCompletes;
    std::vector<AudioClip> mode5MCompletes;
    std::vector<AudioClip> mode10MCompletes;
    AudioClip itemBomb;
    AudioClip itemDelete;
    AudioClip itemReroll;
    AudioClip itemBlock;
    AudioClip victoryNormal;
    AudioClip victoryCheckpoint;
    AudioClip victoryFinal;

    // A sound plays once at a time: a request while it still sounds is let go.
    void PlaySfx(const AudioClip& clip);
    // Stops every playing copy of the sound.
    void StopSfx(const AudioClip& clip);
    // The combo sound of combo step `index`; nothing outside the list.
    void PlayCombo(int index);
    void PlayBGMusic();
    void PlayMainMenuMusic();
    void PlayIngameMusic();
    void PlayMusicIndex(int current, bool isLoop, bool isMMN);
    // The sound and the output group that `PlayMusicIndex` would play through; empty when the sound is missing.
    AudioClip GetAudioClip(int current, bool isMMN) const;
    std::string GetAudioMixerGroup(int current, bool isMMN) const;
    // The gameplay's idle reminder and a completed gem goal, for callers outside the flows (which play them directly).
    void PlayWaitInGameplay();
    void PlayCorrect();
    void StopInGameMusic();
    static void SetMusicEnabled(bool enabled);
    static void SetSfxEnabled(bool enabled);

    // The victory sound: the top rung's, a checkpoint's, or a plain level's.
    const AudioClip& WinGameClip(bool isCheckpoint, bool isBigWin) const;
    void PlayWinGame(bool isCheckpoint, bool isBigWin);
    void PlayAdsAppear();
    void StopAdsAppear();
    void PlayEnterMinigame();
    void PlayChooseGameModeToBegin();
    void PlayFail();
    // The sound of a booster as it is taken up.
    void PlayUseBooster(BoosterType type);

    // The host's voice over the ladder.
    void PlayRuleMode(MoneyModeEnum mode);
    void PlayIntroRule(MoneyModeEnum mode);
    void PlayBoosterRule();
    void PlayChallengeIntro();
    void PlayItemIntro(int index);
    void PlayPoint(int index);
    void StopTalkRule();
    void StopEnterMinigame();
    // The current rung's challenge, after the checkpoint's call on a checkpoint; the top rung has its own line.
    void PlayChallenge();
    // The idle line of the ladder popup, by the third of the ladder reached.
    void PlayWaitInMilestoneView();
    // Stops whichever of the ladder popup's idle lines plays.
    void StopWaitInMilestoneView();
    static int GetCurrentPosOfMilestone();
    void PlayCompleteTier(MoneyModeEnum mode, int index);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void PlayAt(const std::vector<AudioClip>& list, int index);
    void StopAll(const std::vector<AudioClip>& list);
    const AudioClip& RulesLine(MoneyModeEnum mode) const;
    const std::vector<AudioClip>& Completes(MoneyModeEnum mode) const;
    void StartMusic(const AudioClip& clip, float volume, bool loop);

    // What plays now, by sound, so that a looped or long sound can be stopped.
    std::unordered_map<std::string, std::vector<Ref<Sound>>> playing;
    Ref<Sound> music;
    // The challenge line that waits for the checkpoint call before it: stopped with the talk.
    Tween pendingChallenge;

    static inline Ref<SoundManager> instance;
};

} // namespace tevrinquass
