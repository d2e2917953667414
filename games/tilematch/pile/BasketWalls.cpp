/*
 * Moves each wall to its marker along one axis, leaving its other two coordinates alone.
 */
#include "games/tilematch/pile/BasketWalls.h"

#include "engine/scene/SceneFields.h"

namespace tilematch {

void BasketWalls::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("topEdge", topEdge);
    f.Optional("leftEdge", leftEdge);
    f.Optional("rightEdge", rightEdge);
    f.Optional("botEdge", botEdge);
    f.Optional("topPoint", topPoint);
    f.Optional("leftPoint", leftPoint);
    f.Optional("rightPoint", rightPoint);
    f.Optional("botPoint", botPoint);
}

void BasketWalls::AlignWalls() const {
    const auto align = [](const Ref<Node>& wall, const Ref<Node>& point, int axis) {
        if (!wall || !point) return;
        // Works on world positions, so wall and marker may have different parents. Along axis 0 a
        // wall at (-3, 1, 2) with its marker at (-5, 0, 7) ends at (-5, 1, 2).
        Vec3 at = wall->Position();
        at[axis] = point->Position()[axis];
        wall->SetPosition(at);
    };
    align(topEdge, topPoint, 2);
    align(botEdge, botPoint, 2);
    align(leftEdge, leftPoint, 0);
    align(rightEdge, rightPoint, 0);
}

} // namespace tilematch
