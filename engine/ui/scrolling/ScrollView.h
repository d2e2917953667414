// Moves a content node inside its parent, the viewport, by dragging, coasting and the wheel.
#pragma once

#include <array>
#include <optional>

#include "engine/motion/tweens/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/layout/LayoutSize.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/scrolling/ScrollAxis.h"

inline namespace engine {

class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    // In every frame in which the content has moved, by whatever means.
    Signal<> onScrolled;
    bool horizontal = false;
    bool vertical = true;
    bool dragEnabled = true;
    bool wheelEnabled = true;

    Ref<Node> Content() const { return content; }
    Ref<Node> Viewport() const;

    // How far the viewport has travelled from the content's top left corner, to the right and downwards.
    Vec2 Offset() const;
    // These two stay within the content, and end any motion.
    void SetOffset(Vec2 offset);
    // Runs on unscaled time and reports its progress, 1 last. Only another scroll or the player ends it early.
    void GlideTo(Vec2 offset, float seconds, Ease ease = Ease::OutQuad, Callback<float> onProgress = {});
    void StopMovement();
    // The vertical place as a fraction of the travel: 1 with the content's top at the viewport's, 0 with its bottom at
    // the viewport's bottom. Content no taller than the viewport has no travel, and reads and takes 0.
    float VerticalNormalizedPosition() const;
    // The offset of a vertical fraction, clamped to 0 to 1, for SetOffset and GlideTo.
    Vec2 OffsetAtVerticalNormalized(float position) const;
    bool IsDragging() const { return grip.has_value(); }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // Called once a frame after the content has been moved, and after each jump, before anyone else hears of it.
    virtual void OnContentPlaced() {}
    // Moves the content and any motion under way, to make up for content that has changed out of sight.
    void Shift(Vec2 distance);

private:
    struct Grip {
        int finger;
        Vec2 point;
        Vec2 offset;
    };

    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds;
        Ease ease;
        Callback<float> onProgress;
        float elapsed = 0;
    };

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    ScrollRange Range(Axis axis) const;
    Vec2 Clamped(Vec2 offset) const;
    Vec2 PointOnViewport(Vec2 screenPoint) const;
    void MoveTo(Vec2 offset);
    void AdvanceGlide(float seconds);
    void Coast(float seconds);

    Ref<Node> content;
    ScrollFeel feel;
    float wheelStep = 160;

    std::array<ScrollAxis, 2> axes;
    std::optional<Grip> grip;
    std::optional<Glide> glide;
    Vec2 lastOffset;
};

} // namespace engine
