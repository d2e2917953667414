// The pair mode's in-level numbers: the basket fitted to the screen, the segment bar's fill and nodes, and the
// shares of a batch of flying rewards.
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"

namespace Ziriz2 {

struct CameraFit {
    // A screen narrower than 21 degrees across gets 22.5 degrees and a floor scaled up by 21 / its angle.
    bool narrow = false;
    float planeScale = 1;
    float verticalFov = 0;
};

// Degrees across for a vertical field of view at an aspect (width / height), and back.
float HorizontalFov(float verticalFov, float aspect);
float VerticalFov(float horizontalFov, float aspect);
CameraFit FitCamera(float verticalFov, float aspect);

// The signed angle in degrees from (0, 1) to (x, y), counter-clockwise positive; 0 for a vector of no length.
float SignedAngleFromUp(float x, float y);
// How far the camera and floor move so that the basket's middle lies under the camera.
Vec3 BasketCentreShift(float leftX, float rightX, float topZ, float botZ);

// The share of the running segment matched so far, at most 1 (also when the segment has no tiles).
float SegmentFraction(int tilesMatched, int segmentTiles);
// The bar's fill in segment `current` (from 0) of `count` with `progress` of it done, at most 1.
float SegmentBarFill(int current, int count, float progress);
// Where node `index` (from 0) of `count` stands along a bar `width` wide.
float SegmentNodeX(float width, int count, int index);

// What each flying reward of a batch worth `amount` adds as it lands: at most `maxObjects` fly, each carrying
// amount / count and the last the remainder too, so the batch adds exactly `amount`. None for 0.
std::vector<int> FlyingShares(int amount, int maxObjects);

} // namespace Ziriz2
