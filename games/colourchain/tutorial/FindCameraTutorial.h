// Binds the tutorial canvas to a camera found by its object's name: the world camera, so that boxes and hands stand
// over the board, or the interface camera. A name that matches no enabled camera leaves the canvas an overlay.
#pragma once

#include <string>

#include "engine/scene/Component.h"

inline namespace engine {
class Canvas;
} // namespace engine

namespace ZMR {

class TutorialManagerExt;

class FindCameraTutorial : public Component {
public:
    void Describe(Fields& f) override;

    void SetCanvasCamera(bool useWorldCamera);
    // Notes in the log that a tutorial plays while the cameras are looked at again; it changes nothing.
    void RefreshCanvasCamera();

    std::string uiCameraName;
    std::string worldCameraName;

private:
    Ref<Canvas> CanvasOfNode();

    Ref<Canvas> _canvas;
    Ref<TutorialManagerExt> _tManager;
};

} // namespace ZMR
