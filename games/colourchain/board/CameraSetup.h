// Fits the main camera to a board: the board with its margins fills a share of the band left free between the UI at
// the top and at the bottom, its centre in the middle of that band, and the camera shaker rests there.
#pragma once

#include "engine/core/maths/Vectors.h"

inline namespace engine {
class Camera;
} // namespace engine

namespace ZMR {

// Throws std::invalid_argument without a camera. A camera that is not orthographic is warned of and fitted all the
// same.
void SetupCamera(Camera* cam, Vec3 boardCenter, float boardWidth, float boardHeight, float topUIPixels,
                 float bottomUIPixels, float worldMargin = 1.5f, float targetSafeFraction = 0.62f,
                 bool allowHorizontalClipping = false, float extraMarginFraction = 0.04f);

} // namespace ZMR
