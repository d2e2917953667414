/*
 * Plays a tube's clips and particle effects, which Describe reads from the template as optional
 * fields. A caller hands one of the component's own clips or effects to the static Play or Stop,
 * and a missing one does nothing. Only the pour sound is chosen here, by the number of layers
 * poured.
 */
#include "games/watersort/tubes/TubeEffects.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/rules/GameLog.h"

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
    if (pouring.empty()) {
        GameLog::Warn("Pourings list is empty or null — cannot play pouring SFX.", LogTag::Gameplay);
        return nullptr;
    }
    // Clip 0 is for one layer. With three clips a pour of 2 takes index 1, a pour of 5 is held to
    // index 2 and a height of 0 falls to index 0; the empty check above keeps the upper bound from
    // being -1.
    const int index = std::clamp(height - 1, 0, static_cast<int>(pouring.size()) - 1);
    if (!pouring[static_cast<size_t>(index)]) {
        GameLog::Warn(fmt::format("Pourings[{}] is null.", index), LogTag::Gameplay);
        return nullptr;
    }
    return Audio::Play(pouring[static_cast<size_t>(index)]);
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
    f.Optional("animScaleComplete", animScaleComplete);
    f.Optional("completeFxMiliSec", completeFxMiliSec);
    f.Optional("delayUnlockFxMiliSec", delayUnlockFxMiliSec);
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
