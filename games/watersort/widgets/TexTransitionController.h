// The full-screen transition of the mode's loading screen: a graphic whose material's radius, angle and opacity run
// from their start values to their end values (Play) and back (PlayReverse), each channel with its own delay,
// duration and ease, all at once. A transition played the other way halfway goes on from where it stood.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Graphic;
}

namespace CoreKavo {

// The timing of one channel.
struct AnimConfig {
    void Describe(Fields& f);
    // Its delay and its duration.
    float TotalTime() const { return delay + duration; }

    float duration = 1;
    Ease ease = Ease::InOutCubic;
    float delay = 0;
};

class TexTransitionController : public Component {
public:
    void Describe(Fields& f) override;

    // An interrupted transition never calls its completion; with no channel on it completes at once.
    void Play(Callback<> onComplete = {});
    void PlayReverse(Callback<> onComplete = {});

    float RadiusForwardTotalTime() const { return radiusForward.TotalTime(); }
    float RadiusReverseTotalTime() const { return radiusReverse.TotalTime(); }
    float RotationForwardTotalTime() const { return rotationForward.TotalTime(); }
    float RotationReverseTotalTime() const { return rotationReverse.TotalTime(); }
    float OpacityForwardTotalTime() const { return opacityForward.TotalTime(); }
    float OpacityReverseTotalTime() const { return opacityReverse.TotalTime(); }

    bool EnableRadius() const { return enableRadius; }
    bool EnableRotation() const { return enableRotation; }
    bool EnableOpacity() const { return enableOpacity; }
    float CurrentRadius() const { return currentRadius; }
    float CurrentAngle() const { return currentAngle; }
    float CurrentOpacity() const { return currentOpacity; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Run(bool forward, Callback<> onComplete);
    void SetRadius(float value);
    void SetAngle(float value);
    void SetOpacity(float value);

    Ref<Graphic> targetGraphic;
    bool useMaterialInstance = true;
    std::vector<Sprite> randomTexs;
    bool enableRadius = true;
    float startRadius = 0;
    float endRadius = 1.5f;
    AnimConfig radiusForward;
    AnimConfig radiusReverse;
    bool enableRotation = false;
    float startAngle = 0;
    float endAngle = 360;
    AnimConfig rotationForward;
    AnimConfig rotationReverse;
    bool enableOpacity = false;
    float startOpacity = 1;
    float endOpacity = 1;
    AnimConfig opacityForward;
    AnimConfig opacityReverse;

    Tween sequence;
    float currentRadius = 0;
    float currentAngle = 0;
    float currentOpacity = 1;
};

} // namespace CoreKavo
