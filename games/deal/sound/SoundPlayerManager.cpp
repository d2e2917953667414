/*
 * Plays sound effects, spoken lines and background music, and lowers the music while lines are
 * spoken. PlayAndDuckSfx counts the lines that lower it, and the music rises again when the last
 * of them ends. A version number tells lines that were cut off from those still counted. Both a
 * fade routine and a duck tween can move the music's volume, so SetBgmVolume stops the fade before
 * its tween takes over. The first instance lives on across scenes.
 */
#include "games/deal/sound/SoundPlayerManager.h"

#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"

namespace {

// Volume a second.
constexpr float FadeSpeed = 0.8f;
// A line without a clip still takes this long before its callback runs, so what waits for it
// pauses and then goes on.
constexpr float MissingLineSeconds = 2;
constexpr float NearlySilent = 0.1f;
// In the order of BGMusicPhase.
constexpr std::array<std::string_view, 4> BgmDefine{"GameStart", "Ingame", "HardThinking", "EndGame"};

void CallAfter(float seconds, const Callback<>& callback) {
    if (callback) Tween::Delay(callback.GetOwner(), seconds, callback);
}

} // namespace

REGISTER_CLASS(SoundPlayerManager);

void SoundPlayerManager::PlaySfx(std::string_view sfxName, Callback<> onDone) {
    PlayFromDatabase(SfxDatabase, sfxName, std::move(onDone));
}

void SoundPlayerManager::StopAndPlaySfx(std::string_view sfxName, Callback<> onDone) {
    StopSoundSfx();
    PlaySfx(sfxName, std::move(onDone));
}

void SoundPlayerManager::PlayFromDatabase(std::string_view databaseName, std::string_view sfxName, Callback<> onDone) {
    const AudioClip clip = AudioClip::Find(databaseName, sfxName);
    // A missing effect counts as done at once, so a caller waiting for the end is not stuck.
    if (!clip) return onDone();
    Audio::Play(clip);
    CallAfter(clip.Seconds(), onDone);
}

bool SoundPlayerManager::PlayCustomDatabaseSfx(std::string_view databaseName, std::string_view sfxName,
                                               Callback<> onDone, Others others, Callback<> onAlmostDone,
                                               float almostDoneOffset) {
    AudioClip clip = AudioClip::Find(databaseName, sfxName);
    if (!clip) clip = AudioClip::Find(SfxDatabase, sfxName);
    // Nothing has been stopped and neither callback will run, so the caller must act on the false
    // itself.
    if (!clip) return false;
    // Stops the others before the new clip starts, or it would be silenced with them.
    if (others == Others::Stop) StopSoundSfx();
    Audio::Play(clip);
    // A clip of 3 s with an offset of 0.5 calls this at 2.5 s; an offset longer than the clip
    // calls it after no delay.
    CallAfter(std::max(clip.Seconds() - almostDoneOffset, 0.0f), onAlmostDone);
    CallAfter(clip.Seconds(), onDone);
    return true;
}

void SoundPlayerManager::StopSoundSfx() {
    Audio::StopAll();
}

void SoundPlayerManager::PlayAndDuckSfx(std::string_view sfxName, Others others, Callback<> onDone) {
    const AudioClip clip = AudioClip::Find(SfxDatabase, sfxName);
    if (!clip) return CallAfter(MissingLineSeconds, onDone);

    if (others == Others::Stop) {
        StopSoundSfx();
        mcSfxPlayingCount = 0;
        // The delays of the stopped lines still run. If one began at version 0 and this makes it
        // 1, its end no longer matches and does not lower the new line's count.
        ++mcSfxStopVersion;
    }
    // Read once and kept for the end, so a line that lowered the music also restores it if the
    // setting changes meanwhile.
    const bool ducks = UserProperty::SfxOn();
    if (ducks) DuckBgmForSfx();
    Audio::Play(clip);
    Tween::Delay(this, clip.Seconds(), [this, ducks, version = mcSfxStopVersion, onDone] {
        if (ducks && version == mcSfxStopVersion) RestoreBgmAfterSfx();
        onDone();
    });
}

Wait SoundPlayerManager::Say(std::string_view sfxName) {
    // Shared by the callback and the wait, because both outlive this call.
    const auto said = std::make_shared<bool>(false);
    PlayAndDuckSfx(sfxName, Others::LeavePlaying, {this, [said] { *said = true; }});
    return Until([said] { return *said; });
}

void SoundPlayerManager::DuckBgmForSfx() {
    // Needs one RestoreBgmAfterSfx for each call, or the music stays low until the count is reset.
    ++mcSfxPlayingCount;
    SetBgmVolume(mcDuckedBgmVolume);
}

void SoundPlayerManager::RestoreBgmAfterSfx() {
    // Two overlapping lines count 2, 1, 0, and the music rises only at 0. The floor keeps a
    // surplus call from upsetting the next count.
    mcSfxPlayingCount = std::max(mcSfxPlayingCount - 1, 0);
    if (mcSfxPlayingCount == 0) SetBgmVolume(normalBgmVolume);
}

void SoundPlayerManager::EndDucking() {
    mcSfxPlayingCount = 0;
    // Lines still playing will find another version at their end and leave the count alone.
    ++mcSfxStopVersion;
    duck.Kill();
    // A running fade goes on setting the volume itself, so it is not disturbed.
    if (!fade.IsRunning()) musicPlayer->SetVolume(normalBgmVolume);
}

void SoundPlayerManager::PlayBgMusic(GameDefine::BGMusicPhase phase, bool doFadeIn) {
    const auto index = static_cast<size_t>(phase);
    // A phase beyond the four names plays nothing.
    if (index < BgmDefine.size()) PlayBgMusic(BgmDefine[index], doFadeIn);
}

void SoundPlayerManager::PlayBgMusic(std::string_view musicName, bool doFadeIn) {
    const AudioClip clip = GetMusicClip(musicName);
    // Music that is already set is not started again unless a fade in is asked for.
    if (!clip || (musicPlayer->Clip() == clip && !doFadeIn)) return;
    musicPlayer->Stop();
    musicPlayer->SetClip(clip);
    musicPlayer->Play();

    // A line being spoken outranks the fade in: the new music starts low, and the end of the last
    // line raises it.
    if (mcSfxPlayingCount > 0) {
        musicPlayer->SetVolume(mcDuckedBgmVolume);
    } else if (doFadeIn) {
        PlayFadeIn();
    } else if (musicPlayer->Volume() < NearlySilent) {
        // After a fade out the volume is still near 0, and the new music would not be heard.
        musicPlayer->SetVolume(normalBgmVolume);
    }
}

void SoundPlayerManager::PlayFadeIn() {
    musicPlayer->SetVolume(0);
    StartFade(1);
}

void SoundPlayerManager::PlayFadeOut() {
    StartFade(0);
}

void SoundPlayerManager::ResumeBgm() {
    if (musicPlayer->Clip()) musicPlayer->Play();
}

void SoundPlayerManager::StopBgm() {
    musicPlayer->Stop();
    musicPlayer->SetClip({});
}

void SoundPlayerManager::SetBgmVolume(float volume) {
    if (!UserProperty::MusicOn()) return;
    fade.Stop();
    duck.Kill();
    // Starts from the present volume, so a duck reversed halfway does not jump.
    duck = Tween::Float(this, musicPlayer->Volume(), volume, mcDuckFadeDuration, [this](float now) {
               musicPlayer->SetVolume(now);
           }).Ease(Ease::Linear);
}

void SoundPlayerManager::PlayLoopingSound(const std::string& sfxName) {
    // Any other name clears the clip, and then nothing is started.
    loopingSoundPlayer->SetClip(sfxName == "Firework" ? fireworkClip : AudioClip());
    if (loopingSoundPlayer->Clip()) loopingSoundPlayer->Play();
}

void SoundPlayerManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("musicPlayer", musicPlayer);
    f.Optional("loopingSoundPlayer", loopingSoundPlayer);
    f.Required("gameStartMusic", gameStartMusic);
    f.Required("ingameMusic", ingameMusic);
    f.Required("hardThinkingMusic", hardThinkingMusic);
    f.Required("endGameMusic", endGameMusic);
    f.Required("fireworkClip", fireworkClip);
    f.Optional("normalBgmVolume", normalBgmVolume);
    f.Optional("mcDuckedBgmVolume", mcDuckedBgmVolume);
    f.Optional("mcDuckFadeDuration", mcDuckFadeDuration);
    f.Action("PauseBgm", &SoundPlayerManager::PauseBgm);
    f.Action("ResumeBgm", &SoundPlayerManager::ResumeBgm);
    f.Action("MuteBgm", &SoundPlayerManager::MuteBgm);
    f.Action("DuckBgmForSfx", &SoundPlayerManager::DuckBgmForSfx);
    f.Action("RestoreBgmAfterSfx", &SoundPlayerManager::RestoreBgmAfterSfx);
    f.Action("PlayLoopingSound", &SoundPlayerManager::PlayLoopingSound);
    f.Action("StopLoopingSound", &SoundPlayerManager::StopLoopingSound);
    f.Action("MuteLoopingSoundPlayer", &SoundPlayerManager::MuteLoopingSoundPlayer);
}

void SoundPlayerManager::OnCreate() {
    // A later copy, such as one from a scene loaded again, removes itself and leaves the first in
    // charge.
    if (instance) return GetNode().Destroy();
    instance = this;
    GetNode().KeepAcrossScenes();
    // Settled before the looping player is added, which takes its group from this one.
    if (!musicPlayer) musicPlayer = Get<AudioSource>();
    if (!loopingSoundPlayer) {
        loopingSoundPlayer = GetNode().Add<AudioSource>();
        loopingSoundPlayer->SetLoop(true);
        loopingSoundPlayer->SetGroup(musicPlayer->Group());
    }
}

AudioClip SoundPlayerManager::GetMusicClip(std::string_view musicName) const {
    // Must keep the order of BgmDefine, since the place of the name there picks the clip here.
    const std::array clips{gameStartMusic, ingameMusic, hardThinkingMusic, endGameMusic};
    const auto name = std::ranges::find(BgmDefine, musicName);
    return name == BgmDefine.end() ? AudioClip() : clips[static_cast<size_t>(name - BgmDefine.begin())];
}

void SoundPlayerManager::StartFade(float target) {
    fade.Stop();
    fade = StartRoutine(this, FadeTo(target));
}

Routine SoundPlayerManager::FadeTo(float target) {
    // MoveTowards stops exactly on the target, so the comparison does end the loop. At 0.8 a
    // second, going from 0 to 1 takes 1.25 s.
    while (musicPlayer->Volume() != target) {
        musicPlayer->SetVolume(MoveTowards(musicPlayer->Volume(), target, Time::Delta() * FadeSpeed));
        co_await NextFrame();
    }
}
