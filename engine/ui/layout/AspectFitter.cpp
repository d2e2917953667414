/*
 * Sizes its node to a ratio, starting from its own width, its own height or the room in its
 * parent.
 */
#include "engine/ui/layout/AspectFitter.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(AspectFitter);

void AspectFitter::Describe(Fields& f) {
    LayoutController::Describe(f);
    f.Optional("mode", mode);
    f.Optional("ratio", ratio);
}

// Both axes are set in each pass, whichever is asked for. A ratio of zero or less leaves the size
// as it is.
void AspectFitter::Arrange(Axis) {
    if (ratio <= 0) return;
    const float width = Width();
    GetNode().SetSize({width, width / ratio});
}

uint64_t AspectFitter::Revision() const {
    const Ref<Node> parent = GetNode().Parent();
    // Two modes read the parent's size, so a change there must count as well.
    return LayoutController::Revision() + (parent ? parent->LayoutRevision() : 0);
}

float AspectFitter::Width() const {
    const Ref<Node> parent = GetNode().Parent();
    const Vec2 own = GetNode().Size();
    if (mode == Mode::HeightControlsWidth) return own.y * ratio;
    if (mode == Mode::WidthControlsHeight || !parent) return own.x;
    const Vec2 room = parent->Size();
    // In a parent of 200 by 100 with ratio 1.5, fitting takes width 150 and height 100; covering
    // takes width 200 and height about 133.
    return mode == Mode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
}

} // namespace engine
