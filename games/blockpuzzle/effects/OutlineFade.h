// The one pulse that every lit outline shares, so that all of them breathe in step, and the outline that follows it.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace tevrinquass {

class OutlineFadeController : public Component {
public:
    static Ref<OutlineFadeController> Ins() { return instance; }
    void Describe(Fields& f) override;

    // Between the lowest and the highest alpha, on a sine of the phase.
    static float AlphaAt(float phase, float minAlpha, float maxAlpha);

    float CurrentAlpha = 0.1f;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    static inline Ref<OutlineFadeController> instance;

    float minAlpha = 0.1f;
    float maxAlpha = 0.55f;
    float speed = 7;
    float time = 0;
};

class OutlineScoreEffect : public Component {
public:
    void ApplyAlpha();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Image> outlineImg;
    Color cachedColor{1, 1, 1, 1};
};

} // namespace tevrinquass
