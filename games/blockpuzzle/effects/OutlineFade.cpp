/*
 * Computes one shared alpha from a sine wave and copies it to the outline images.
 * OutlineFadeController advances the phase on each update, and each enabled OutlineScoreEffect
 * reads CurrentAlpha through the static instance. Without a controller, the outlines keep the
 * colour they have.
 */
#include "games/blockpuzzle/effects/OutlineFade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(OutlineFadeController);
REGISTER_CLASS(OutlineScoreEffect);

void OutlineFadeController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("minAlpha", minAlpha);
    f.Optional("maxAlpha", maxAlpha);
}

void OutlineFadeController::OnCreate() {
    instance = this;
    if (const auto* config = TevrinQuassConfig::Ins(); config && config->EffectConfig) {
        speed = config->EffectConfig->OutlineFadeSpeed;
    }
    // Set at once, so that an outline enabled before the first update already gets an alpha from
    // the configured range.
    CurrentAlpha = AlphaAt(time, minAlpha, maxAlpha);
}

void OutlineFadeController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

float OutlineFadeController::AlphaAt(float phase, float minAlpha, float maxAlpha) {
    // Maps the sine from -1..1 to 0..1: phase 0 gives 0.5, so limits of 0.1 and 0.55 yield 0.325.
    return minAlpha + (maxAlpha - minAlpha) * std::clamp((std::sin(phase) + 1) / 2, 0.0f, 1.0f);
}

void OutlineFadeController::OnUpdate() {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    time += Time::Delta() * speed;
    // Taking off one full turn leaves the sine unchanged and keeps the phase from growing until
    // float precision suffers.
    if (time > turn) time -= turn;
    CurrentAlpha = AlphaAt(time, minAlpha, maxAlpha);
}

void OutlineScoreEffect::OnCreate() {
    outlineImg = GetNode().Get<Image>();
    if (outlineImg) cachedColor = outlineImg->GetColor();
}

void OutlineScoreEffect::ApplyAlpha() {
    const Ref<OutlineFadeController> pulse = OutlineFadeController::Ins();
    if (!outlineImg || !pulse) return;
    // The colour channels come from the copy made at creation; only the alpha follows the pulse.
    Color colour = cachedColor;
    colour.a = pulse->CurrentAlpha;
    outlineImg->SetColor(colour);
}

void OutlineScoreEffect::OnEnable() {
    ApplyAlpha();
}

void OutlineScoreEffect::OnUpdate() {
    ApplyAlpha();
}

void OutlineScoreEffect::OnDisable() {
    if (!outlineImg) return;
    Color colour = outlineImg->GetColor();
    colour.a = 0;
    outlineImg->SetColor(colour);
}

} // namespace tevrinquass
