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
    // A text effect at the canvas point of `position`; the caller fills the returned copy, which goes back by itself
    // after 2.25 s. None when the pool lacks the name.
    static Ref<Node> PlayTextVFX(ObjectPool* pool, const std::string& name, Vec3 position, float scale, Vec3 rotation);
    // A token pops out at the canvas point of `worldPosition` and hops up by `yOffset`, drifting up to 50 either side;
    // the caller flies it on with MoveObjectJumpToTarget, which returns it.
    static Ref<Node> SpawnObjectJump(ObjectPool* pool, const std::string& name, Vec3 worldPosition, Vec3 rotation,
                                     float scale, float jumpDuration, float yOffset);
    // Curves the copy into `uiGoalTarget`, shrinking to 0.2; `onStarArrived` runs at nine tenths of the flight.
    static void MoveObjectJumpToTarget(ObjectPool* pool, const std::string& name, const Ref<Node>& vfxObject,
                                       const Ref<Node>& uiGoalTarget, float duration,
                                       std::function<void()> onStarArrived);
    // A popped piece's picture jumps 100 up from its place, then curves into `target`; then `onArrived`.
    static void SpawnJumpAndFlyToTarget(ObjectPool* pool, const std::string& name, Vec3 worldPos,
                                        const Ref<Node>& target, const Sprite& sprite, Color color, float jumpDist,
                                        float flyDist, std::function<void()> onArrived);
    // One small wave per non-empty list leaves `centerTransform` and hops from piece to piece along it, the i-th hop
    // due `popInterval` × (i + 1) after the start; pieces gone on the way are skipped.
    static void SpawnMiniWaves(ObjectPool* pool, const std::string& name, const Ref<Node>& centerTransform,
                               const std::vector<std::vector<Ref<Node>>>& dirLists, float popInterval,
                               float hopDuration, float miniScale, const Sprite& sprite, Color color);
};

// The two points of a goal token's curved flight from `s` to `e`: a bend off the midpoint by (bend.x·d, bend.y·d),
// at half the start's depth, then the end on the canvas plane.
std::vector<Vec3> TokenFlightPath(Vec3 s, Vec3 e, Vec2 bend);

// The z turn, in degrees, that points a mini wave from `from` to `to`.
float MiniWaveFacing(Vec2 from, Vec2 to);

// The control point of a booster drop's curve: above the midpoint by `curveHeight`, at most 0.35 of the distance.
Vec2 BoosterDropControl(Vec2 start, Vec2 end, float curveHeight);

Vec2 QuadraticBezier(Vec2 a, Vec2 b, Vec2 c, float t);

} // namespace ZMR
