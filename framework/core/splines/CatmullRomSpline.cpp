/*
 * Treats the child Points as a list of segments, numbered by their first point. A caller walks a
 * segment by calling GetPosition with t from 0 to 1 in MaxStep steps, then asks GetNextIdx for the
 * next.
 */
#include "framework/core/splines/CatmullRomSpline.h"

#include "engine/motion/tweens/Route.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/splines/Point.h"

namespace zelto {

REGISTER_CLASS(CatmullRomSpline);

void CatmullRomSpline::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("isLooping", isLooping);
    f.Optional("resolution", resolution);
}

const std::vector<Ref<Node>>& CatmullRomSpline::ControlPoints() {
    if (!controlPoints) {
        const auto nodeOf = [](const Ref<Point>& point) { return Ref<Node>(&point->GetNode()); };
        controlPoints = ListExt::Map(GetNode().GetAllInChildren<Point>(), nodeOf);
    }
    return *controlPoints;
}

// At least one step: a resolution above 1 would give none, and the controller would divide by it.
int CatmullRomSpline::MaxStep() const {
    // The fraction is dropped: a resolution of 0.3 gives 3 steps.
    return std::max(FloorToInt(1 / resolution), 1);
}

int CatmullRomSpline::GetNextIdx(int idx) {
    if (idx + 1 < Count(ControlPoints())) return idx + 1;
    return isLooping ? 0 : -1;
}

std::optional<Vec3> CatmullRomSpline::GetPosition(int idx, float t) {
    const std::vector<Ref<Node>>& points = ControlPoints();
    const int count = Count(points);
    if (idx < 0 || idx >= count) return std::nullopt;
    // A segment needs a point before it and two after its first. Of five points on an open path,
    // only segments 1 and 2 qualify.
    if (!isLooping && (idx == 0 || idx >= count - 2)) return std::nullopt;

    // Adding count keeps the index from going negative: with four points, idx 0 and offset -1 give
    // 3.
    const auto at = [&](int offset) { return points[static_cast<size_t>((idx + offset + count) % count)]->Position(); };
    return CatmullRom(at(-1), at(0), at(1), at(2), t);
}

} // namespace zelto
