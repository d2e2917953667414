// Overrules the size that its node asks of a layout group or a size fitter, or keeps the node out of the group.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSize.h"

inline namespace engine {

class LayoutElement : public Component {
public:
    // Empty when the node has no enabled one.
    static Ref<LayoutElement> On(const Node& node);

    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    // Asks at least this much room of its layout on both axes; (0, 0) lets it shrink away.
    void SetMinSize(Vec2 size);
    // Empty when it leaves the minimum to its node.
    std::optional<float> MinWidth() const { return width.min; }
    std::optional<float> MinHeight() const { return height.min; }

    LayoutSize Overrule(LayoutSize size, Axis axis) const;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override { GetNode().TouchLayout(); }

private:
    struct Wishes {
        std::optional<float> min;
        std::optional<float> preferred;
        std::optional<float> flexible;
    };

    Wishes width;
    Wishes height;
    bool ignoreLayout = false;
};

} // namespace engine
