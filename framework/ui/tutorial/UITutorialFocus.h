// Dims the screen but for its own rectangle, which closes in on a target.
#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Graphic;
} // namespace engine

namespace zelto {

struct TutorialStep;

class UITutorialFocus : public Component {
public:
    // The settings stay until the next step's. Null changes nothing.
    void SetStepConfig(const TutorialStep* step);
    void FocusToTarget(const Node& target);
    // At an anchored position, and without padding.
    void FocusToPosition(Vec2 position, Vec2 size);
    void Hide();

    void Describe(Fields& f) override;

    bool zoomIn = true;
    bool showMaskedFocus = true;
    bool useOverridedPadding = false;
    Vec2 overridedPadding{0};
    bool usePositionOffset = false;
    Vec3 positionOffset{0};
    bool useAnchorPosOffset = false;
    Vec2 anchorPosOffset{0};
    // Shows no mask on targets.
    bool nonForce = false;

private:
    void ZoomTo(Vec2 size);
    void Reveal(bool active);

    // Takes every touch while the zoom runs.
    Ref<Graphic> lockTouchMask;
    Ref<Node> unmaskedNode;
    // The shade over the screen but for the cut-out: it shows with the cut-out, at its own alpha, or not at all.
    Ref<Graphic> dim;
    std::optional<float> dimAlpha;
    float zoomDuration = 0.5f;
    Ease zoomEase = Ease::InQuad;
    Vec2 padding{20};
    Tween zoom;
};

} // namespace zelto
