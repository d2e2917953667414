// The mode's particle and flying effects. Each takes a copy from a named pool, places and moves it, and returns it
// when it is done; none keeps any state of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/core/maths/Vectors.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

inline namespace engine {
class Image;
} // namespace engine

namespace ZMR {

class ObjectPool;

// On an effect template: the picture and colour that a caller gives each copy.
class SpawnedObjectSetup : public Component {
public:
    void Describe(Fields& f) override;
    void Setup(const Sprite& sprite, Color particleColor);

    Ref<Image> image;
};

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
    // A booster's picture pops out over its bar button, curves onto a board piece (bending at most 0.35 of the
    // distance), spins on the way when `rotateDegrees` is set, and punches the piece as it lands; then `onArrived`.
    static void SpawnBoosterDrop_UIToTarget(ObjectPool* pool, const std::string& name, const Ref<Node>& uiButtonRect,
                                            const Ref<Node>& worldTarget, const Sprite& sprite, Color color,
                                            float popScale, float popDuration, float travelDuration, float curveHeight,
                                            float rotateDegrees, float rotateDuration, std::function<void()> onArrived);
};

// The control point of a booster drop's curve: above the midpoint by `curveHeight`, at most 0.35 of the distance.
Vec2 BoosterDropControl(Vec2 start, Vec2 end, float curveHeight);

Vec2 QuadraticBezier(Vec2 a, Vec2 b, Vec2 c, float t);

} // namespace ZMR
