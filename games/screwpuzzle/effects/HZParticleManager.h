// The mode's particles. The world side plays the board's effects from its pools at board points (a plate out below
// the screen, a screw seated, the screws the unscrew booster may take, a screw's flight trail); the canvas effects
// (the freeze overlay, the hammer and undo bursts, the touch sparkle, the bolts, the end of a cash flight) go to the
// canvas side while one is enabled, and do nothing otherwise.
#pragma once

#include <functional>

#include "engine/render/particles/Particles.h"
#include "engine/scene/Template.h"

namespace HZ {

class HZParticleManagerUI;

class HZParticleManager : public Component {
public:
    void Describe(Fields& f) override;

    static void OnUIEnable(HZParticleManagerUI* ui);
    static void OnUIDisable(HZParticleManagerUI* ui);
    static HZParticleManagerUI* UI();

    // A fountain from the bottom edge at `world`, tilted by `rotation` degrees from straight up, in one of the plates'
    // fall-out colours.
    static void PlayBlockFalloutSparkle(Vec2 world, float rotation);
    static void PlayScrewSparkle(Vec2 world);
    // Kept by the caller until it hands it back with StopParticle.
    static Ref<Particles> PlayUnscrewParticle(Vec2 world, float scale);
    static void StopParticle(const Ref<Particles>& particle);
    // Kept by the caller, who moves it with the screw; once handed back its sparks die out where they are.
    static Ref<Particles> PlayScrewTrail();
    static void StopScrewTrail(const Ref<Particles>& trail);

    static void PlayTouchParticle(Vec2 screen);
    // A bolt at the board point; `onComplete` after its play time, also when nothing can show it.
    static void PlayLightning(Vec2 world, std::function<void()> onComplete);
    static void PlayFreeze();
    static void StopFreeze();
    static void StopFreezeImmediate();
    static void PlayHammer();
    static void PlayUndoParticle();
    static void StopUndoParticle();
    static void PlayCashAnimEndEffect(Node& target);

    // The fall-out sparkle's fixed turn in the world, as Euler angles.
    static constexpr Vec3 kFalloutRotation{-78.713f, 90, -90};

private:
    void OnEnable() override;
    void OnDisable() override;
    // A copy from the pool under this node at the board point, played.
    Ref<Particles> Take(const Template<Particles>& source, Vec2 world);
    // Back to the pool after its play time, if it still exists.
    void ReturnAfter(const Ref<Particles>& copy, float seconds);

    Template<Particles> blockFalloutSparklePrefab;
    Template<Particles> screwSparklePrefab;
    Template<Particles> unscrewParticlePrefab;
    Template<Particles> screwTrailPrefab;
    Template<Particles> lightningPrefab;
};

} // namespace HZ
