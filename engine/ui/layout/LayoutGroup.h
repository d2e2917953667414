// The base of layouts that place a node's active children, measuring from its top left corner.
#pragma once

#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/Padding.h"

inline namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

class LayoutGroup : public LayoutController {
public:
    // Empty when the node has no enabled one.
    static Ref<LayoutGroup> On(const Node& node);

    // The room that the children need, padding included.
    virtual LayoutSize Measure(Axis axis) const = 0;

    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { Change(padding, value); }
    void SetAlignment(Alignment value) { Change(alignment, value); }

    void Describe(Fields& f) override;

protected:
    std::vector<Ref<Node>> LaidOutChildren() const;
    // The node's size without the padding.
    float Room(Axis axis) const;
    // Where something of that size starts when it is aligned inside the padding.
    float StartOffset(Axis axis, float size) const;
    static void PlaceChild(Node& child, Axis axis, float start, float size);

private:
    Padding padding;
    Alignment alignment = Alignment::Centre;
};

} // namespace engine
