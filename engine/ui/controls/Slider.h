// A value between two ends, set by dragging along a track.
#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/LayoutSize.h"

inline namespace engine {

class Slider : public Control, public DragHandler {
public:
    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float lowest, float highest);

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;

private:
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void FollowPointer(const PointerEvent& event);
    void ShowValue();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Axis axis = Axis::Horizontal;
    // Each moves across its own parent, from the left or the bottom.
    Ref<Node> fill;
    Ref<Node> handle;
};

} // namespace engine
