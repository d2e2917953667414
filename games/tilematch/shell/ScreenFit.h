// Fitting a mode's cameras and canvases to the screen: the entry of a list of reference shapes nearest to the screen's
// sets a camera's place and size or a canvas's weighing of width against height; the play camera zooms in a little as
// a level starts; a canvas finds its camera by name once that camera exists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"

inline namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace tilematch::screenfit {

struct CameraBaseData {
    void Describe(Fields& f);
    std::string Name() const;
    float Aspect() const;
    // The reference width and height.
    Vec2 cameraWH{9, 16};
};

struct CameraRatioData : CameraBaseData {
    void Describe(Fields& f);
    float orthographicSize = 10;
    Vec3 position{0};
};

struct CanvasRatioData : CameraBaseData {
    void Describe(Fields& f);
    // 0 fits the width, 1 the height.
    float whRatio = 0;
};

// The entry nearest to `ratio`, the later one of a tie; none for an empty list.
template <class Data>
const Data* FindMatchRatioData(const std::vector<Data>& list, float ratio);

// The level-start zoom's size after `t` of `duration` seconds, from `from` to `to`.
float ZoomSize(float from, float to, float t, float duration);

class ScreenRatioAdapter : public Component {
public:
    void Describe(Fields& f) override;
    virtual void OnRatioChanged(float ratio) {}
    std::string cameraName = "Camera";

private:
    void OnStart() override;
};

class CameraRatioAdapter : public ScreenRatioAdapter {
public:
    void Describe(Fields& f) override;
    void OnRatioChanged(float ratio) override;
    std::vector<CameraRatioData> ratioList;
    std::string NearRatio;
};

class CanvasRatioAdapter : public ScreenRatioAdapter {
public:
    void Describe(Fields& f) override;
    void OnRatioChanged(float ratio) override;
    std::vector<CanvasRatioData> ratioList;
};

// On the play camera: `baseSize` is the mode's orthographic size, which each "CameraAnimation" of the bus zooms in
// to from `startOffset` more. A perspective camera zooms its field of view by the same share, back to the view it
// was fitted to.
class DetectResolutionBase : public Component {
public:
    void Describe(Fields& f) override;
    void SetOrthoSize() { cameraAngle = baseSize; }
    Routine Zoom();

    float startOffset = 0;
    float timeAnimation = 0;
    float cameraAngle = 11;

protected:
    explicit DetectResolutionBase(float base) : cameraAngle(base), baseSize(base) {}
    void OnCreate() override;
    Ref<Camera> camera;

private:
    // The size's share of the base, on either kind of camera.
    void SetSize(float size);

    float baseSize;
    // A perspective camera's field of view at rest, taken at its first zoom.
    float restFieldOfView = 0;
};

// The zoom, on the bus of its mode.
template <class Broker>
class DetectResolutionOn : public DetectResolutionBase {
protected:
    using DetectResolutionBase::DetectResolutionBase;

private:
    // A second notice while a zoom runs starts a second beside it.
    void OnCameraAnimation() { StartRoutine(this, Zoom()); }
    // A camera of the world may come before the bus of its scene: it then listens from its start.
    void OnEnable() override { Listen(); }
    void OnStart() override { Listen(); }
    void OnDisable() override {
        Broker::Unsubscribe("CameraAnimation", this);
        listening = false;
    }
    void Listen() {
        if (listening || !Broker::Ins()) return;
        Broker::Subscribe("CameraAnimation", this, &DetectResolutionOn::OnCameraAnimation);
        listening = true;
    }

    bool listening = false;
};

class FindCamera : public Component {
public:
    void Describe(Fields& f) override;
    std::string cameraName = "Camera";

private:
    void OnUpdate() override;
    Ref<Canvas> canvas;
};

} // namespace tilematch::screenfit

namespace Match3 {
class CameraRatioAdapter : public tilematch::screenfit::CameraRatioAdapter {};
class CanvasRatioAdapter : public tilematch::screenfit::CanvasRatioAdapter {};
class FindCamera : public tilematch::screenfit::FindCamera {};
class DetectResolution : public tilematch::screenfit::DetectResolutionOn<GameBroker> {
public:
    DetectResolution() : DetectResolutionOn(11.5f) {}
};
} // namespace Match3

namespace Ziriz2 {
class CameraRatioAdapter : public tilematch::screenfit::CameraRatioAdapter {};
class CanvasRatioAdapter : public tilematch::screenfit::CanvasRatioAdapter {};
class FindCamera : public tilematch::screenfit::FindCamera {};
class DetectResolution : public tilematch::screenfit::DetectResolutionOn<GameBroker> {
public:
    DetectResolution() : DetectResolutionOn(11) {}
};
} // namespace Ziriz2
