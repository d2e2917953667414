// The canvas side of the mode's particles: the freeze overlay and its snow, the hammer and undo bursts, the sparkle
// where the player touches (above the dim while something is lifted), the bolts over the board, and the burst at
// the end of each bank note's flight. Copies come from the pool and go back after their play time.
#pragma once

#include <functional>
#include <string_view>

#include "engine/render/particles/Particles.h"
#include "engine/scene/Template.h"

inline namespace engine {
class Image;
}

namespace HZ {

// Seconds a template plays: the longest of its systems' duration and largest lifetime, by its simulation speed.
float ParticlePlayTime(const Particles& root);

class HZParticleManagerUI : public Component {
public:
    void Describe(Fields& f) override;

    void PlayFreeze();
    void StopFreeze();
    void StopFreezeImmediate();
    void PlayHammer();
    void PlayUndoParticle();
    void StopUndoParticle();
    void PlayTouchParticle(Vec2 screen);
    void PlayCashAnimEndEffect(Node& target);
    // The freeze overlay's states: "Appear", "Fade" and "Hide".
    void SetFreezeTrigger(std::string_view trigger);

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayPooled(const Template<Particles>& source, Node& parent, Vec2 local, int layer,
                    std::function<void()> onDone);

    Template<Particles> touchParticlePrefab;
    Template<Particles> cashAnimEndParticlePrefab;
    Ref<Particles> freezeTimeParticle;
    Ref<Particles> hammerParticle;
    Ref<Particles> undoParticle;
    Ref<Image> freezeTimeOverlay;
};

} // namespace HZ
