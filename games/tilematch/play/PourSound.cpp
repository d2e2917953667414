#include "games/tilematch/play/PourSound.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "games/tilematch/rules/Pile.h"

namespace tilematch {

void PourSound::Start(Owner owner, Ref<Sound> started, float pourDuration) {
    sound = std::move(started);
    repeats = Match3::PourSoundRepeats(pourDuration);
    if (!sound || !Match3::PourSoundFades(pourDuration)) return;
    const Ref<Sound> fading = sound;
    const float volume = fading->Volume();
    Tween::Delay(owner, std::max(0.0f, pourDuration - 0.5f), [owner, fading, volume] {
        Tween::Float(owner, volume, 0, 2.6f, [fading](float v) {
            if (fading) fading->SetVolume(v);
        });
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
