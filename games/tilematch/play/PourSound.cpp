#include "games/tilematch/play/PourSound.h"

#include <algorithm>

#include "app/shell/sound/MixerController.h"
#include "engine/motion/Tween.h"
#include "games/tilematch/rules/Pile.h"

namespace tilematch {

namespace {

// Back to the effects' level for a sound switched on; a switch that is off keeps them silent.
void RestoreSfxVolume() {
    if (const Ref<MixerController> mixer = MixerController::Ins()) mixer->SetSfxVolume(MixerController::SoundOn);
}

} // namespace

void PourSound::Start(Owner owner, Ref<Sound> started, float pourDuration) {
    sound = std::move(started);
    repeats = Match3::PourSoundRepeats(pourDuration);
    if (!sound || !Match3::PourSoundFades(pourDuration)) return;
    // The mixer's effects fade under a short pour's end, then follow the sound switch again.
    Tween::Delay(owner, std::max(0.0f, pourDuration - 0.5f), [] {
        if (const Ref<MixerController> mixer = MixerController::Ins()) {
            mixer->SetSfxVolume(MixerController::SoundOff, 2.6f, {App, [] { RestoreSfxVolume(); }});
        }
    });
}

void PourSound::Update() {
    if (sound && repeats > 0 && sound->Position() >= 0.8f) {
        sound->SetPosition(0.6f);
        --repeats;
    }
}

void PourSound::Stop() {
    if (sound) sound->Stop();
    sound = nullptr;
}

} // namespace tilematch
