/*
 * Works out camera angles, basket offsets, progress bar positions and reward shares as pure
 * functions. Angles go in and out in degrees and are turned into radians only around the
 * trigonometric calls.
 */
#include "games/tilematch/rules/PairViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ziriz2 {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

} // namespace

float HorizontalFov(float verticalFov, float aspect) {
    return 2 * std::atan(std::tan(verticalFov / 2 / kDegrees) * aspect) * kDegrees;
}

float VerticalFov(float horizontalFov, float aspect) {
    return 2 * std::atan(std::tan(horizontalFov / 2 / kDegrees) / aspect) * kDegrees;
}

CameraFit FitCamera(float verticalFov, float aspect) {
    CameraFit fit;
    fit.verticalFov = verticalFov;
    const float across = HorizontalFov(verticalFov, aspect);
    // At 40 degrees vertical and aspect 0.5 the width is about 20.6 degrees, so the floor scales
    // by about 1.018 and the vertical angle becomes about 43.4.
    if (across < 21) {
        fit.narrow = true;
        fit.planeScale = 21 / across;
        fit.verticalFov = VerticalFov(22.5f, aspect);
    }
    return fit;
}

float SignedAngleFromUp(float x, float y) {
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
    if (length < 1e-15) return 0;
    const double cosine = std::clamp(static_cast<double>(y) / length, -1.0, 1.0);
    const double angle = std::acos(cosine) * 180.0 / std::numbers::pi;
    // The sign of the 2D cross product of (0, 1) and (x, y).
    return static_cast<float>(-x >= 0 ? angle : -angle);
}

Vec3 BasketCentreShift(float leftX, float rightX, float topZ, float botZ) {
    return {-(leftX + rightX) / 2, 0, -(topZ + botZ) / 2};
}

float SegmentFraction(int tilesMatched, int segmentTiles) {
    // The order of the arguments matters: for 0 / 0 the comparison with NaN is false and
    // `std::min` returns its first argument, 1.
    return std::min(1.0f, static_cast<float>(tilesMatched) / static_cast<float>(segmentTiles));
}

float SegmentBarFill(int current, int count, float progress) {
    const float n = static_cast<float>(count);
    // Segment 1 of 4, half done, fills 0.25 + 0.125 = 0.375.
    return std::min(1.0f, static_cast<float>(current) / n + progress / n);
}

float SegmentNodeX(float width, int count, int index) {
    // Nodes mark segment ends, so the last one stands at the full width.
    return width / static_cast<float>(count) * static_cast<float>(index + 1);
}

std::vector<int> FlyingShares(int amount, int maxObjects) {
    const int count = std::min(amount, maxObjects);
    // This also keeps a zero count from reaching the divisions below.
    if (count <= 0) return {};
    std::vector<int> shares(static_cast<size_t>(count), amount / count);
    // An amount of 10 with at most 4 objects gives 2, 2, 2, 4.
    shares.back() += amount % count;
    return shares;
}

} // namespace Ziriz2
