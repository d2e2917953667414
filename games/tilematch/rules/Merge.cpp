/*
 * Lays out a merge as timed steps and a bolt as five points, without moving anything itself.
 * MergeTimeline picks a builder by the mode's merge kind and then by the object count, and each
 * builder works out start times by adding up the durations in MergeSettings. Steps name objects by
 * their index in the caller's span, so that span's order must still hold when they are applied.
 */
#include "games/tilematch/rules/Merge.h"

#include <algorithm>
#include <numeric>

namespace tilematch {
namespace {

std::vector<MergeStep> Triple(std::span<const MergeObject> objects, const MergeSettings& s) {
    using Kind = MergeStep::Kind;
    std::vector<int> order(objects.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes rather than objects, so l, c and r still point into the caller's span. Equal x
    // keeps the given order. Reading order[0] to order[2] needs the three objects that
    // MergeTimeline checks for.
    std::ranges::stable_sort(order, {}, [&](int i) { return objects[static_cast<size_t>(i)].position.x; });
    const int l = order[0];
    const int c = order[1];
    const int r = order[2];
    const MergeObject& left = objects[static_cast<size_t>(l)];
    const MergeObject& centre = objects[static_cast<size_t>(c)];
    const MergeObject& right = objects[static_cast<size_t>(r)];
    const float dip = -0.05f * s.upOffset;
    const Vec3 meet = centre.position + 0.9f * s.upOffset * centre.up;
    // Phase starts: a follows the last dip, which ends at 2 * stagger + 0.06; b is when the
    // centre's rise ends; d is when the moves to the meeting point end. The default settings give
    // 0.68, 1.18 and 1.38.
    const float a = 2 * s.stagger + 0.08f;
    const float b = a + s.moveOutDuration + s.stagger;
    const float d = b + s.moveInDuration;
    return {
        {0, l, Kind::Move, left.position + dip * left.up, 0.06f, Ease::OutQuad},
        {s.stagger, c, Kind::Move, centre.position + dip * centre.up, 0.06f, Ease::OutQuad},
        {2 * s.stagger, r, Kind::Move, right.position + dip * right.up, 0.06f, Ease::OutQuad},
        {a, l, Kind::Move, left.position + s.upOffset * left.up + s.leftOffset, s.moveOutDuration, Ease::OutBack},
        {a + s.stagger, c, Kind::Move, meet, s.moveOutDuration, Ease::OutBack},
        {a + 2 * s.stagger, r, Kind::Move, right.position + s.upOffset * right.up + s.rightOffset, s.moveOutDuration,
         Ease::OutBack},
        {b, l, Kind::Move, meet, s.moveInDuration, Ease::OutQuint},
        {b, r, Kind::Move, meet, s.moveInDuration, Ease::OutQuint},
        {d, l, Kind::Scale, Vec3(0), 0.15f, Ease::InQuint},
        {d, r, Kind::Scale, Vec3(0), 0.15f, Ease::InQuint},
        {d, c, Kind::Scale, centre.scale * s.scaleSize, s.scaleOutDuration, Ease::OutQuad},
        {d + std::max(s.scaleOutDuration, 0.15f), c, Kind::Scale, Vec3(0), s.scaleInDuration, Ease::OutQuad},
    };
}

// Any other count in the triple mode: each swells and shrinks after the one before.
std::vector<MergeStep> OneByOne(std::span<const MergeObject> objects, const MergeSettings& s) {
    std::vector<MergeStep> steps;
    float at = 0;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        // at carries the running start time. By default each object takes 0.05 + 0.1, so the third
        // starts at 0.3 and the merge ends at 0.45.
        steps.push_back({at, i, MergeStep::Kind::Scale, Vec3(s.scaleSize), s.scaleOutDuration, Ease::OutQuad});
        at += s.scaleOutDuration;
        steps.push_back({at, i, MergeStep::Kind::Scale, Vec3(0), s.scaleInDuration, Ease::OutQuad});
        at += s.scaleInDuration;
    }
    return steps;
}

std::vector<MergeStep> SidewaysSquash(std::span<const MergeObject> objects, const MergeSettings& s, Vec3 gather) {
    using Kind = MergeStep::Kind;
    std::vector<MergeStep> steps;
    // Outer objects are told by index here, not by x: 0 goes left, 2 goes right, and 1 stays where
    // it is. With two objects only the first moves.
    for (const int i : {0, 2}) {
        if (i >= static_cast<int>(objects.size())) continue;
        const float side = i == 0 ? -0.5f : 0.5f;
        const Vec3 out = objects[static_cast<size_t>(i)].position + Vec3(side, 0, 0);
        steps.push_back({0, i, Kind::Move, out, s.moveOutDuration, Ease::OutQuad});
        steps.push_back({s.moveOutDuration, i, Kind::Move, gather, s.moveInDuration, Ease::OutQuad});
    }
    // The scaling waits for both moves. By default it starts at 0.4, widens x from 0.42, shrinks
    // from 0.47 and ends at 0.57.
    const float squash = s.moveOutDuration + s.moveInDuration;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const Vec3 scale = objects[static_cast<size_t>(i)].scale;
        const Vec3 tall(scale.x, scale.y, s.scaleSize);
        const Vec3 wide(s.scaleSize, scale.y, s.scaleSize);
        steps.push_back({squash, i, Kind::Scale, tall, s.scaleOutDurationY, Ease::OutQuad});
        steps.push_back({squash + s.scaleOutDurationY, i, Kind::Scale, wide, s.scaleOutDuration, Ease::OutQuad});
        steps.push_back({squash + s.scaleOutDurationY + s.scaleOutDuration, i, Kind::Scale, Vec3(0), s.scaleInDuration,
                         Ease::OutQuad});
    }
    return steps;
}

} // namespace

std::vector<MergeStep> MergeTimeline(const ModeDescriptor& mode, std::span<const MergeObject> objects,
                                     const MergeSettings& settings, Vec3 gather) {
    if (mode.merge == MergeKind::SidewaysSquash) return SidewaysSquash(objects, settings, gather);
    if (objects.size() == 3) return Triple(objects, settings);
    return OneByOne(objects, settings);
}

float MergeEnd(std::span<const MergeStep> steps) {
    float end = 0;
    // Takes the latest end over all steps, since steps overlap and the last in the list need not
    // finish last. No steps give 0.
    for (const MergeStep& step : steps) end = std::max(end, step.at + step.duration);
    return end;
}

Vec3 MidWithRandomness(Vec3 a, Vec3 b, float offset, RandomStream& random) {
    const float rx = random.Range(-offset, offset);
    const float ry = random.Range(-offset, offset);
    return {(a.x + b.x) / 2 + rx, (a.y + b.y) / 2 + ry, (a.z + b.z) / 2};
}

std::array<Vec3, 5> BoltPoints(Vec3 start, Vec3 head, float offset, RandomStream& random) {
    std::array<Vec3, 5> points{start, start, start, start, head};
    // The middle comes first because both bends are halfway to it. A bend can thus stray by half
    // the middle's shift plus its own, up to 1.5 * offset in x and in y. The two ends stay exact.
    points[2] = MidWithRandomness(points[0], points[4], offset, random);
    points[1] = MidWithRandomness(points[0], points[2], offset, random);
    points[3] = MidWithRandomness(points[2], points[4], offset, random);
    return points;
}

} // namespace tilematch
