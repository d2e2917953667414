/*
 * Animates up to three material properties in one tween sequence. Play and PlayReverse both go
 * through Run, which replaces the running sequence and starts each enabled channel from its
 * current value. The setters write that value and the material together, so the next Run knows
 * where the last one stood. OnCreate puts the enabled channels at their start values first.
 */
#include "games/watersort/widgets/TexTransitionController.h"

#include "engine/core/Random.h"
#include "engine/render/Graphic.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(TexTransitionController);

namespace {

constexpr const char* RadiusProperty = "_Radius";
constexpr const char* AngleProperty = "_Angle";
constexpr const char* OpacityProperty = "_Opacity";
constexpr const char* CenterTexProperty = "_CenterTex";

} // namespace

void AnimConfig::Describe(Fields& f) {
    f.Optional("duration", duration);
    f.Optional("ease", ease);
    f.Optional("delay", delay);
}

void TexTransitionController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("targetGraphic", targetGraphic);
    f.Optional("useMaterialInstance", useMaterialInstance);
    f.Optional("randomTexs", randomTexs);
    f.Optional("enableRadius", enableRadius);
    f.Optional("startRadius", startRadius);
    f.Optional("endRadius", endRadius);
    f.Optional("radiusForward", radiusForward);
    f.Optional("radiusReverse", radiusReverse);
    f.Optional("enableRotation", enableRotation);
    f.Optional("startAngle", startAngle);
    f.Optional("endAngle", endAngle);
    f.Optional("rotationForward", rotationForward);
    f.Optional("rotationReverse", rotationReverse);
    f.Optional("enableOpacity", enableOpacity);
    f.Optional("startOpacity", startOpacity);
    f.Optional("endOpacity", endOpacity);
    f.Optional("opacityForward", opacityForward);
    f.Optional("opacityReverse", opacityReverse);
}

void TexTransitionController::OnCreate() {
    if (!targetGraphic) targetGraphic = Get<Graphic>();
    // The shared material is written as it is unless the graphic takes its own copy.
    if (targetGraphic && useMaterialInstance) targetGraphic->OwnMaterial();
    // The setters come after OwnMaterial so that the start values land in the graphic's own copy
    // and not in the shared material.
    if (enableRadius) SetRadius(startRadius);
    if (enableRotation) SetAngle(startAngle);
    if (enableOpacity) SetOpacity(startOpacity);
}

void TexTransitionController::OnDestroy() {
    // The tweens call back into this object, so they must not outlive it.
    sequence.Kill();
}

void TexTransitionController::SetRadius(float value) {
    // The value is recorded even without a graphic or a material, since Run reads it as the
    // starting point.
    currentRadius = value;
    if (targetGraphic && targetGraphic->SharedMaterial())
        targetGraphic->SharedMaterial()->SetFloat(RadiusProperty, value);
}

void TexTransitionController::SetAngle(float value) {
    currentAngle = value;
    if (targetGraphic && targetGraphic->SharedMaterial())
        targetGraphic->SharedMaterial()->SetFloat(AngleProperty, value);
}

void TexTransitionController::SetOpacity(float value) {
    currentOpacity = value;
    if (targetGraphic && targetGraphic->SharedMaterial()) {
        targetGraphic->SharedMaterial()->SetFloat(OpacityProperty, value);
    }
}

void TexTransitionController::Play(Callback<> onComplete) {
    Run(true, std::move(onComplete));
}

void TexTransitionController::PlayReverse(Callback<> onComplete) {
    Run(false, std::move(onComplete));
}

void TexTransitionController::Run(bool forward, Callback<> onComplete) {
    // The old sequence has to go first, or two sets of tweens would write the same properties.
    sequence.Kill();
    // Unscaled time keeps the transition moving at its own pace when the game's time is slowed or
    // paused.
    sequence = Tween::Sequence(this).Unscaled();
    // A picture is picked only on the way forward, so the reverse run closes with the one that the
    // forward run showed.
    if (forward && !randomTexs.empty() && targetGraphic && targetGraphic->SharedMaterial()) {
        const Sprite& picked =
            randomTexs[static_cast<size_t>(Random::Effects().Range(0, static_cast<int>(randomTexs.size())))];
        targetGraphic->SharedMaterial()->SetTexture(CenterTexProperty, picked);
    }
    const auto channel = [&](bool enabled, float from, float to, const AnimConfig& timing,
                             void (TexTransitionController::*set)(float)) {
        if (!enabled) return;
        // Each tween goes in at time 0 and waits out its own delay, so the channels overlap. The
        // inner callback runs on later frames, after this call has returned, so it copies `this`
        // and `set` and refers to no local.
        sequence.Insert(0,
                        Tween::Float(this, from, to, timing.duration, [this, set](float value) { (this->*set)(value); })
                            .Ease(timing.ease)
                            .Delay(timing.delay));
    };
    // Stopped at radius 0.9 on the way from 0 to 1.5, a reverse run goes from 0.9 to 0 over the
    // whole reverse duration. A second Play after a finished one runs from 1.5 to 1.5.
    channel(enableRadius, currentRadius, forward ? endRadius : startRadius, forward ? radiusForward : radiusReverse,
            &TexTransitionController::SetRadius);
    channel(enableRotation, currentAngle, forward ? endAngle : startAngle, forward ? rotationForward : rotationReverse,
            &TexTransitionController::SetAngle);
    channel(enableOpacity, currentOpacity, forward ? endOpacity : startOpacity,
            forward ? opacityForward : opacityReverse, &TexTransitionController::SetOpacity);
    sequence.OnComplete(std::move(onComplete));
}

} // namespace CoreKavo
