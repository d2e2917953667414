// The hint's bolt: a jagged line from the hint button to the object that the hint takes. Its head runs out from the
// button, then the whole bolt flickers a moment and goes. Each mode has its copy: the triple one finds the line strips
// under its node at start and is called by the pile; the garden's makes every bolt on demand and draws one for each
// tile that a hint raises.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {
class Line;
}

namespace tilematch {

class LightningBolts : public Component {
public:
    void Describe(Fields& f) override;

    // A bolt to `des`, a screen point (x and y in pixels, z the distance from the camera): the head travels for
    // `duration` of game time, then the bolt flickers for `waitHide` of real time and frees itself.
    void PerformLightning(Vec3 des, float duration, float waitHide);
    // A copy of the template, inactive, under this node.
    Ref<Line> CreateNewLightning();
    // The middle of the two points, moved by up to `randomnessOffset` either way on x and y. Bolts draw in their own
    // frame (worldSpace off), so on a canvas the offset is in its units.
    Vec3 GetMiddleWithRandomness(Vec3 point1, Vec3 point2) const;

    const std::vector<Ref<Line>>& LsLightning() const { return lsLightning; }

    // Where every bolt starts, taken when the bolt is asked for.
    Ref<Node> hintButton;
    Ref<Line> lightningTemplate;
    float randomnessOffset = 0.2f;

protected:
    virtual float Width() const = 0;

    std::vector<Ref<Line>> lsLightning;

private:
    Ref<Line> FreeLightning();
};

} // namespace tilematch

namespace Match3 {

class LightningManager : public tilematch::LightningBolts {
public:
    // Empty while there is none in the scene.
    static Ref<LightningManager> Ins() { return instance; }

protected:
    float Width() const override;

private:
    void OnStart() override;
    void OnDestroy() override;

    static inline Ref<LightningManager> instance;
};

} // namespace Match3

namespace Ziriz2 {

class LightningManager : public tilematch::LightningBolts {
public:
    void Describe(Fields& f) override;

    // The bolt's width multiplier.
    float width = 1;

protected:
    float Width() const override { return width; }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Ziriz2
