// The mode's particle and flying effects. Each takes a copy from a named pool, places and moves it, and returns it
// when it is done; none keeps any state of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/core/maths/Vectors.h"
#include "engine/scene/Node.h"

namespace ZMR {

class ObjectPool;

struct VFXController {
    // The splash of a piece: placed among the board's pieces, played, returned after 1.5 s.
    static void PlayWorldVFX(ObjectPool* pool, const std::string& name, Vec3 position, float scale, Vec3 rotation);
    // As above, with the children named "star", "shockwave" and "glow" in `targetColor`; returned after 3 s.
    static void PlayWorldVFX_CustomChildrenColors(ObjectPool* pool, const std::string& name, Vec3 position, float scale,
                                                  Vec3 rotation, Color targetColor);
    // Drop, pause and flight on the canvas: from `startUI` (hidden meanwhile) the copy drops to a free point of its
    // stage, kept apart from `occupiedTargets`, then curves into `endUI`; `onComplete` runs as it lands. None when the
    // pool, either end or a copy is missing.
    static Ref<Node> PlayCanvasVFX(ObjectPool* pool, const std::string& name, const Ref<Node>& startUI,
                                   const Ref<Node>& endUI, std::vector<Vec2>& occupiedTargets, float scale,
                                   Vec3 rotation, float sideSign, float dropDuration, float jumpDuration,
                                   float centerScaleMultiplier, float arcHeight, std::function<void()> onComplete);
};

Vec2 QuadraticBezier(Vec2 a, Vec2 b, Vec2 c, float t);

} // namespace ZMR
