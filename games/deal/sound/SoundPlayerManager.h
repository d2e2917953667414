// The deal game's music, effects and host voice. The music ducks while the host speaks.
#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "games/deal/rules/GameDefine.h"

class SoundPlayerManager : public Component {
public:
    static constexpr std::string_view SfxDatabase = "Sounds";

    enum class Others { LeavePlaying, Stop };

    // It outlives the deal scene.
    static Ref<SoundPlayerManager> Ins() { return instance; }

    // `onDone` runs after the sound's length in unscaled time; for a missing sound, at once.
    void PlaySfx(std::string_view sfxName, Callback<> onDone = {});
    void StopAndPlaySfx(std::string_view sfxName, Callback<> onDone = {});
    void PlayFromDatabase(std::string_view databaseName, std::string_view sfxName, Callback<> onDone = {});
    // Falls back on the game's own database. False, with no callback, when neither has the sound.
    bool PlayCustomDatabaseSfx(std::string_view databaseName, std::string_view sfxName, Callback<> onDone,
                               Others others, Callback<> onAlmostDone = {}, float almostDoneOffset = 0);
    void StopSoundSfx();

    // A voice line. A missing one takes two seconds.
    void PlayAndDuckSfx(std::string_view sfxName, Others others, Callback<> onDone = {});
    // The same, to be awaited.
    Wait Say(std::string_view sfxName);
    void DuckBgmForSfx();
    void RestoreBgmAfterSfx();
    // For a game's reset, which kills the timers that would have ended the ducking.
    void EndDucking();

    void PlayBgMusic(GameDefine::BGMusicPhase phase, bool doFadeIn = false);
    void PlayBgMusic(std::string_view musicName, bool doFadeIn);
    void PlayFadeIn();
    void PlayFadeOut();
    void PauseBgm() { musicPlayer->Pause(); }
    void ResumeBgm();
    void StopBgm();
    void SetBgmVolume(float volume);
    void MuteBgm(bool isMute) { musicPlayer->SetMute(isMute); }

    void PlayLoopingSound(const std::string& sfxName);
    void StopLoopingSound() { loopingSoundPlayer->Stop(); }
    void MuteLoopingSoundPlayer(bool isMute) { loopingSoundPlayer->SetMute(isMute); }

    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    AudioClip GetMusicClip(std::string_view musicName) const;
    void StartFade(float target);
    Routine FadeTo(float target);

    static inline Ref<SoundPlayerManager> instance;

    Ref<AudioSource> musicPlayer;
    Ref<AudioSource> loopingSoundPlayer;
    AudioClip gameStartMusic, ingameMusic, hardThinkingMusic, endGameMusic;
    AudioClip fireworkClip;
    float normalBgmVolume = 1;
    float mcDuckedBgmVolume = 0.35f;
    float mcDuckFadeDuration = 0.3f;

    RoutineHandle fade;
    Tween duck;
    int mcSfxPlayingCount = 0;
    // A line that has been cut off no longer counts when its time is up.
    int mcSfxStopVersion = 0;
};
