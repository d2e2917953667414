/*
 * Adds an arrival sound to the base class's collect effect, played for no more than
 * MAX_SOUND_PLAYS arrivals after each Collect.
 */
#include "games/colourchain/fx/AnimExplodeConfig_Custom.h"

#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/sound/SoundManager.h"

namespace ZMR {

REGISTER_CLASS(AnimExplodeConfig_Custom);

void AnimExplodeConfig_Custom::Describe(Fields& f) {
    AnimExploseConfig::Describe(f);
    f.Optional("sfxName", sfxName);
}

void AnimExplodeConfig_Custom::Collect(int64_t amount) {
    // Reset before the base call, so that units landing during it count towards the new collect.
    soundPlayCount = 0;
    AnimExploseConfig::Collect(amount);
}

void AnimExplodeConfig_Custom::FlyToTarget(const Ref<Node>& unit, float duration) {
    const auto arrive = [this, unit] {
        if (soundPlayCount < MAX_SOUND_PLAYS) {
            if (!sfxName.empty()) SoundManager::PlayOneShot(sfxName);
            ++soundPlayCount;
        }
        Land(unit);
    };
    // With no target there is no flight: the unit lands at once, sound included.
    if (!target) return arrive();
    Tween::Move(unit, Canvas::MatchPosition(*target, *unit), duration).Ease(Ease::InSine).OnComplete(this, arrive);
}

} // namespace ZMR
