#include "games/watersort/tubes/TubeEffects.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(TubeSFX);
REGISTER_CLASS(TubeVFX);

void TubeSFX::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("moveUp", moveUp);
    f.Optional("moveDown", moveDown);
    f.Optional("shake", shake);
    f.Optional("complete", complete);
    f.Optional("shuffle", shuffle);
    f.Optional("tubeUnlock", tubeUnlock);
    f.Optional("tubeUncover", tubeUncover);
    f.Optional("pouring", pouring);
}

void TubeSFX::Play(const AudioClip& clip) {
    if (clip) Audio::Play(clip);
}

Ref<Sound> TubeSFX::PlayPouring(int height) const {
    if (pouring.empty()) return nullptr;
    const size_t index = static_cast<size_t>(std::clamp(height, 1, static_cast<int>(pouring.size())) - 1);
    if (!pouring[index]) return nullptr;
    return Audio::Play(pouring[index]);
}

void TubeVFX::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("bubble", bubble);
    f.Optional("receive", receive);
    f.Optional("receiveDone", receiveDone);
    f.Optional("complete", complete);
    f.Optional("unlock", unlock);
    f.Optional("uncover", uncover);
    f.Optional("shuffle", shuffle);
    f.Optional("win", win);
    f.Optional("completeFxSeconds", completeFxSeconds);
}

void TubeVFX::Play(const Ref<Particles>& effect) {
    if (!effect) return;
    effect->GetNode().SetActive(true);
    effect->Restart();
}

void TubeVFX::Stop(const Ref<Particles>& effect) {
    if (effect) effect->Stop();
}

} // namespace CoreKavo
