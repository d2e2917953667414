// The pooled effects of one tile or one line: a broken tile that hops and falls away, the flash of a breaking tile,
// and the sweep of a cleared row or column. Each is handed out by the effect manager's pools and given back by the
// delayed call its start made; the pool's hooks undo what the last use left.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/Poolable.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

struct TileColor;

// The motion of a falling tile in world units of the board, with its draws in the order they are made.
struct TileFallPlan {
    Vec2 direction; // normalised, in the plane
    float radius;   // 6 .. 12
    float height;   // the hop, MinJumpHeight .. MaxJumpHeight
    float seconds;  // 0.7 .. 1.2
    float angle;    // whole degrees, -360 .. 359
    // Where the hop ends, from its start: the drift to the side, never below the fall's own depth.
    Vec3 End(Vec3 start, float fall) const {
        return {start.x + direction.x * radius, start.y + std::abs(direction.y) * radius - fall, start.z};
    }
};

class TileFallEffect : public Component, public zelto::Poolable {
public:
    void Describe(Fields& f) override;

    void Init(const TileColor& tileColor, Vec3 scale, Vec3 position);
    void Init(const Sprite& sprite, Vec3 scale, Vec3 position);
    // The hop and fall: along a straight line to the plan's end with one parabolic hop, a spin and a fade.
    void Bomb();
    // A rise, then a fall with a spin, fading from the start of the fall.
    void StartFallDown();
    static TileFallPlan DrawPlan(float minJump, float maxJump);

    // A copy handed out again shows its tile at once.
    void OnReuse() override;

private:
    Ref<Image> tileImg;
    // Canvas units per world unit of the board's motion.
    float unitScale = 6;
};

class TileBreakEffect : public Component, public zelto::Poolable {
public:
    void Describe(Fields& f) override;

    void Init(const Sprite& sprite, Vec3 scale, float duration, Vec3 position);
    // The break picture shows at once and fades over 0.8 of the duration.
    void StartAnim(float duration);

private:
    Ref<Image> light;
    Ref<Image> tileBreakImg;
};

// A cleared line's sweep in one colour: a bright band that opens across the line and fades, played each time the
// pool hands it out.
class LineSweepEffect : public Component, public zelto::Poolable {
public:
    void Describe(Fields& f) override;
    void OnReuse() override;
    void OnRelease() override;

private:
    void OnEnable() override;
    void Play();

    Ref<Image> band;
    Ref<Image> core;
    bool vertical = false;
    bool played = false;
};

} // namespace tevrinquass
