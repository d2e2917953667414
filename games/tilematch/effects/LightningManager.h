// The hint's bolt: a jagged line from above the pile down onto the object that the hint takes, which flickers and
// goes. Bolts are the line strips under this node, found at start; a missing one is copied from the first.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {
class Line;
}

namespace Match3 {

class LightningManager : public Component {
public:
    void Describe(Fields& f) override;

    // Empty while there is none in the scene.
    static Ref<LightningManager> Ins() { return instance; }

    // Strikes the world point for `duration`, then hides after `wait` more (real time).
    void PerformLightning(Vec3 target, float duration, float wait);

    // Where the bolt comes from, in the lsLightning' frame, above the target by this much.
    float height = 14;
    float offset = 0.6f;
    // The pair mode reads its own; the triple's bolt is three times as wide.
    float widthScale = 3;

private:
    void OnStart() override;
    void OnDestroy() override;
    // The first free bolt, or a copy of the first.
    Ref<Line> CreateNewLightning();

    std::vector<Ref<Line>> lsLightning;
    static inline Ref<LightningManager> instance;
};

} // namespace Match3
