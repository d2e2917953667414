// Lays a node's children out in one row or one column.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

inline namespace engine {

class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    LayoutSize Measure(Axis axis) const override;
    void Describe(Fields& f) override;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

    void Arrange(Axis axis) override;

private:
    struct Rules {
        bool control = false; // the group sets the children's size; otherwise they keep their own
        bool expand = false;  // the children share all of the room
    };

    const Rules& RulesFor(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
    std::vector<LayoutSize> MeasureEach(const std::vector<Ref<Node>>& children, Axis axis) const;
    void ArrangeAlong(const std::vector<Ref<Node>>& children, const std::vector<LayoutSize>& sizes);
    void ArrangeAcross(const std::vector<Ref<Node>>& children, const std::vector<LayoutSize>& sizes, Axis axis);

    Axis direction;
    float spacing = 0;
    bool reverse = false;
    Rules width;
    Rules height;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(Axis::Horizontal) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(Axis::Vertical) {}
};

} // namespace engine
