/*
 * Animates three pooled pictures: a tile thrown off the board, a breaking tile's flash and the
 * sweep of a cleared line. The tile and the flash start from their Init calls, which place the
 * picture before moving it, while the sweep starts itself from the pool's and the scene's hooks.
 * Since copies are used again, each start or reuse hook restores what the last run faded or
 * scaled.
 */
#include "games/blockpuzzle/effects/TileEffects.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(TileFallEffect);
REGISTER_CLASS(TileBreakEffect);
REGISTER_CLASS(LineSweepEffect);

namespace {

// Without a loaded config the built-in defaults serve, so the falls still work. The defaults are
// static, which keeps the returned reference valid after the call.
const EffectConfig& Effects() {
    static const EffectConfig defaults;
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    return config && config->EffectConfig ? *config->EffectConfig : defaults;
}

} // namespace

void TileFallEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("tileImg", tileImg);
    f.Optional("unitScale", unitScale);
}

// The last fall faded the picture to 0, and neither way of falling sets the opacity back.
void TileFallEffect::OnReuse() {
    tileImg->SetAlpha(1);
}

TileFallPlan TileFallEffect::DrawPlan(float minJump, float maxJump) {
    // Falls only look, so they draw from the effects' stream and change no game.
    RandomStream& random = Random::Effects();
    Vec2 u{};
    // Drawn again when outside the unit circle, which keeps all directions equally likely, or when
    // too close to zero to be normalised.
    do {
        u = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(u, u) > 1 || glm::dot(u, u) < 1e-6f);
    TileFallPlan plan{};
    plan.direction = glm::normalize(u);
    plan.radius = random.Range(6.0f, 12.0f);
    plan.height = random.Range(minJump, maxJump);
    plan.seconds = random.Range(0.7f, 1.2f);
    plan.angle = static_cast<float>(random.Range(-360, 360));
    return plan;
}

void TileFallEffect::Init(const TileColor& tileColor, Vec3 scale, Vec3 position) {
    Init(tileColor.Tile, scale, position);
}

// The position must be set before Bomb, which takes the node's current place as the start of the
// fall.
void TileFallEffect::Init(const Sprite& sprite, Vec3 scale, Vec3 position) {
    GetNode().SetPosition(position);
    GetNode().SetLocalScale(scale);
    tileImg->SetSprite(sprite);
    Bomb();
}

void TileFallEffect::Bomb() {
    const EffectConfig& config = Effects();
    const TileFallPlan plan = DrawPlan(config.MinJumpHeight, config.MaxJumpHeight);
    const Ref<Node> node = &GetNode();
    Tween::Kill(node);
    const Vec3 start = node->LocalPosition();
    // The plan is in board units and unitScale turns it into canvas units. For a direction of
    // (0.6, -0.8), a radius of 10, a fall of 20 and a unitScale of 6, the offset is (6, 8 - 20) x
    // 6 = (36, -72).
    const Vec3 end = start + (plan.End({}, config.FallDistance)) * unitScale;
    const float hop = plan.height * unitScale;
    Tween::Float(node, 0, 1, plan.seconds, [node, start, end, hop](float t) {
        Vec3 at = start + (end - start) * t;
        // The term is 0 at both ends and equals hop at t = 0.5, so the hop bends the path without
        // moving its ends. The ease is linear because the parabola already gives the arc its
        // shape.
        at.y += 4 * hop * t * (1 - t);
        node->SetLocalPosition(at);
    }).Ease(Ease::Linear);
    Tween::LocalRotate(node, {0, 0, plan.angle}, plan.seconds, Turn::Beyond360);
    Tween::Fade(tileImg, 0, plan.seconds);
}

void TileFallEffect::StartFallDown() {
    const EffectConfig& config = Effects();
    const Ref<Node> node = &GetNode();
    Tween::Kill(node);
    RandomStream& random = Random::Effects();
    // The rise is scaled from board units, while the sideways drift below is already in canvas
    // units. Each of the two times varies on its own by up to a fifth around its configured value.
    const float h = random.Range(config.MinJumpHeight, config.MaxJumpHeight) * unitScale;
    const float a = random.Range(0.8f, 1.2f) * config.TimeJump;
    const float b = random.Range(0.8f, 1.2f) * config.TimeFall;
    const float spin = random.Range(-180.0f, 180.0f);
    const float drift = random.Range(-50.0f, 50.0f);
    const Vec3 p = node->LocalPosition();
    // All the drift happens during the rise; the fall is then straight down. Its depth is measured
    // from the start and not from the top, so the tile drops by h more than the configured
    // distance.
    Tween::Sequence(node)
        .Then(Tween::LocalMove(node, {p.x + drift, p.y + h, p.z}, a).Ease(Ease::OutQuad))
        .Then(Tween::LocalMove(node, {p.x + drift, p.y - config.FallDistance * unitScale, p.z}, b).Ease(Ease::InQuad))
        .With(Tween::LocalRotate(node, {0, 0, spin}, b, Turn::Beyond360).Ease(Ease::OutCubic))
        .With(Tween::Fade(tileImg, 0, a + b));
}

void TileBreakEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("light", light);
    f.Required("tileBreakImg", tileBreakImg);
}

void TileBreakEffect::Init(const Sprite& sprite, Vec3 scale, float duration, Vec3 position) {
    GetNode().SetPosition(position);
    tileBreakImg->SetSprite(sprite);
    GetNode().SetLocalScale(scale);
    StartAnim(duration);
    if (light) light->GetNode().SetActive(false);
}

void TileBreakEffect::StartAnim(float duration) {
    if (light) light->SetAlpha(0);
    // A fade left from an earlier use would go on dimming the new picture. The new one ends early:
    // a duration of 0.5 gives a fade of 0.4 s.
    Tween::Kill(tileBreakImg);
    tileBreakImg->SetAlpha(1);
    Tween::Fade(tileBreakImg, 0, 0.8f * duration);
}

void LineSweepEffect::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("band", band);
    f.Optional("core", core);
    f.Optional("vertical", vertical);
}

// The flag keeps a sweep that OnReuse has already begun from being started over when the node is
// enabled.
void LineSweepEffect::OnEnable() {
    // The first hand-out of a new copy comes before its hooks can run.
    if (!played) Play();
}

void LineSweepEffect::OnReuse() {
    Play();
}

// Clearing the flag lets the next enabling play again, and the fades are stopped so that they do
// not run on in the pool.
void LineSweepEffect::OnRelease() {
    played = false;
    Tween::Kill(band);
    if (core) Tween::Kill(core);
}

// It can be called during a running sweep, since it stops the old tweens and starts from the thin
// shape. Both pictures open in 0.3 s; the core is gone at 0.5 s and the band at 0.6 s. A vertical
// line opens along x, a horizontal one along y.
void LineSweepEffect::Play() {
    played = true;
    // Thin across the line, it opens to a full band and fades; the bright core runs ahead of it.
    const Vec3 thin = vertical ? Vec3{0.2f, 1, 1} : Vec3{1, 0.2f, 1};
    const Vec3 wide = vertical ? Vec3{1.4f, 1.03f, 1} : Vec3{1.03f, 1.4f, 1};
    for (const Ref<Image>& image : {band, core}) {
        if (!image) continue;
        Node& node = image->GetNode();
        Tween::Kill(node);
        Tween::Kill(image);
        node.SetLocalScale(thin);
        image->SetAlpha(1);
        Tween::Scale(node, wide, 0.3f).Ease(Ease::OutQuad);
        Tween::Sequence(image)
            .ThenWait(image == core ? 0.1f : 0.2f)
            .Then(Tween::Fade(image, 0, 0.4f).Ease(Ease::InQuad));
    }
}

} // namespace tevrinquass
