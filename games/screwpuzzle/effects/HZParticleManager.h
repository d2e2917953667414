// The mode's particles: the board's sparkles and bolts, and the canvas effects (the freeze overlay, the hammer and
// undo bursts, the touch sparkle, the end of a cash flight), which go to the canvas side while one is enabled.
#pragma once

#include <functional>

#include "engine/core/maths/Vectors.h"

inline namespace engine {
class Node;
}

namespace HZ {
class HZParticleManagerUI;
}

namespace HZ::HZParticleManager {

void OnUIEnable(HZParticleManagerUI* ui);
void OnUIDisable(HZParticleManagerUI* ui);
HZParticleManagerUI* UI();

void PlayTouchParticle(Vec2 screen);
void PlayScrewParticle(Vec2 world);
// A bolt at the board point; `onComplete` after its play time, also when nothing can show it.
void PlayLightning(Vec2 world, std::function<void()> onComplete);
void PlayFreeze();
void StopFreeze();
void StopFreezeImmediate();
void PlayHammer();
void PlayUndoParticle();
void StopUndoParticle();
void PlayCashAnimEndEffect(Node& target);

} // namespace HZ::HZParticleManager
