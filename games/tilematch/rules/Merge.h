// The merge of matched objects and the hint's bolt as timelines and points, shared by both tile-match modes; the
// descriptor picks the merge.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/maths/Vectors.h"
#include "engine/motion/tweens/Ease.h"
#include "games/tilematch/mode/ModeDescriptor.h"

namespace tilematch {

struct MergeSettings {
    float stagger = 0.3f;
    float upOffset = 1;
    Vec3 leftOffset{-0.5f, 0, 0};
    Vec3 rightOffset{0.5f, 0, 0};
    float moveOutDuration = 0.2f;
    float moveInDuration = 0.2f;
    // The triple's centre swell; the pair mode squashes in z over scaleOutDurationY, then in x over this.
    float scaleOutDuration = 0.05f;
    float scaleOutDurationY = 0.02f;
    float scaleInDuration = 0.1f;
    float scaleSize = 1.5f;
};

// An object as the merge finds it, in world space.
struct MergeObject {
    Vec3 position{0};
    Vec3 up{0, 1, 0};
    Vec3 scale{1};
};

struct MergeStep {
    enum class Kind { Move, Scale };
    float at = 0;
    // Into the objects given.
    int object = 0;
    Kind kind = Kind::Move;
    // A world position, or a local scale.
    Vec3 target{0};
    float duration = 0;
    Ease ease = Ease::OutQuad;
};

// The steps of a merge, by the start time. The triple mode orders three objects by world x (left, centre, right);
// any other count shrinks them one after another. `gather` is where the pair mode's outer two meet.
std::vector<MergeStep> MergeTimeline(const ModeDescriptor& mode, std::span<const MergeObject> objects,
                                     const MergeSettings& settings, Vec3 gather = Vec3(0));
// When the last step ends.
float MergeEnd(std::span<const MergeStep> steps);

// The jittered middle of two points: x and y move by up to `offset` either way, depth never.
Vec3 MidWithRandomness(Vec3 a, Vec3 b, float offset, RandomStream& random);
// The bolt's five points with the head at `head`: the start, a bend between start and middle, the middle, a bend
// between middle and head, the head.
std::array<Vec3, 5> BoltPoints(Vec3 start, Vec3 head, float offset, RandomStream& random);

} // namespace tilematch
