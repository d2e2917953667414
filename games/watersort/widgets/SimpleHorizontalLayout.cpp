/*
 * Moves the node's children to the points that ArcPlaces computes from the four settings. Nothing
 * here runs it by itself: children added or settings changed later have no effect until
 * ApplyLayout is called again.
 */
#include "games/watersort/widgets/SimpleHorizontalLayout.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "games/watersort/rules/ArcLayout.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(SimpleHorizontalLayout);

void SimpleHorizontalLayout::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("spacing", spacing);
    f.Optional("arcHeight", arcHeight);
    f.Optional("arcSharpness", arcSharpness);
    f.Optional("invertArc", invertArc);
    // Registers the method under a name beside the saved fields.
    f.Action("ApplyLayout", &SimpleHorizontalLayout::ApplyLayout);
}

void SimpleHorizontalLayout::ApplyLayout() {
    const std::span<Node* const> children = GetNode().Children();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        GameLog::Warn("Không có child nào để canh layout!");
        return;
    }
    // One place is computed for each entry, and child i takes place i. A null entry still uses up
    // its place, so the others keep their spacing around a gap.
    const std::vector<Vec3> places = ArcPlaces(count, spacing, arcHeight, arcSharpness, invertArc);
    for (int i = 0; i < count; ++i) {
        if (Node* child = children[static_cast<size_t>(i)]) child->SetLocalPosition(places[static_cast<size_t>(i)]);
    }
    GameLog::Success(fmt::format("Căn {} child hoàn tất (spacing={}, arcHeight={}, invert={})", count, spacing,
                                 arcHeight, invertArc ? "True" : "False"));
}

} // namespace CoreKavo
