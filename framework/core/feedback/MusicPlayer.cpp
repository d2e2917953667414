/*
 * Keeps the one playing track in playingMusic and crossfades when another takes over. Play ends
 * the old track through Stop, then starts its own and raises it to `volume`. Stop empties
 * playingMusic at once, so a track that is fading out no longer counts as playing.
 */
#include "framework/core/feedback/MusicPlayer.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace zelto {
namespace {

Ref<Sound> playingMusic;
Tween fadeIn;

// App's, and unscaled: neither a change of scene nor a paused game leaves two tracks playing.
Tween Fade(const Ref<Sound>& music, float to, float seconds) {
    const auto setVolume = [music](float volume) {
        if (music) music->SetVolume(volume);
    };
    return Tween::Float(App, music->Volume(), to, seconds, setVolume).Ease(Ease::Linear).Unscaled();
}

} // namespace

REGISTER_CLASS(MusicPlayer);

void MusicPlayer::Describe(Fields& f) {
    ClipPlayer::Describe(f);
    f.Optional("musicData", musicData);
    f.Optional("playWithFading", playWithFading);
    f.Optional("fadingDuration", fadingDuration);
    f.Action("Stop", &MusicPlayer::Stop);
}

void MusicPlayer::Play() {
    if (playingMusic && playingMusic->Clip() == musicData) return;
    Stop(playWithFading);
    playingMusic = StartClip(musicData);
    if (!playingMusic || !playWithFading) return;
    // Silenced before Fade is called, because Fade takes its starting level from the sound.
    playingMusic->SetVolume(0);
    fadeIn = Fade(playingMusic, volume, fadingDuration);
}

void MusicPlayer::Stop(bool withFading) {
    const Ref<Sound> music = std::exchange(playingMusic, nullptr);
    if (!music) return;
    // Otherwise the fade-in would go on raising the volume against the fade-out below.
    fadeIn.Kill();
    if (!withFading) return music->Stop();
    Fade(music, 0, fadingDuration).OnComplete(music, [music] { music->Stop(); });
}

} // namespace zelto
