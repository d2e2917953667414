/*
 * Hands the current screen size, the camera's position and the board's measures to FitCamera, then
 * puts the resulting size and position on the camera.
 */
#include "games/colourchain/board/CameraSetup.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "games/colourchain/fx/CameraShaker.h"
#include "games/colourchain/level/GameConfig.h"

namespace ZMR {

void SetupCamera(Camera* cam, Vec3 boardCenter, float boardWidth, float boardHeight, float topUIPixels,
                 float bottomUIPixels, float worldMargin, float targetSafeFraction, bool allowHorizontalClipping,
                 float extraMarginFraction) {
    if (!cam) throw std::invalid_argument("cam");
    if (!cam->orthographic) Log::Warning("SetupCameraConsistent expects an orthographic camera.");
    const CameraFit fit =
        FitCamera(Screen::Size(), cam->GetNode().Position(), boardCenter, boardWidth, boardHeight, topUIPixels,
                  bottomUIPixels, worldMargin, targetSafeFraction, allowHorizontalClipping, extraMarginFraction);
    cam->orthographicSize = fit.orthographicSize;
    cam->GetNode().SetPosition(fit.position);
    // The shaker's base has to follow the new position, or it would keep the resting point of an
    // earlier fit; without a shaker this step is skipped.
    if (CameraShaker* shaker = CameraShaker::Ins()) shaker->SetBasePos(fit.position);
}

} // namespace ZMR
