// Background objects placed and scaled against the game camera once, when they are created.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace CoreKavo {

class BaseTransLayout : public Component {
public:
    virtual void Apply() = 0;

protected:
    void OnCreate() override;
    // The cached camera, taken again from the main camera when it is gone.
    Ref<Camera> Cam();
    // The camera's half height and its visible width.
    static float HalfHeight(const Camera& camera) { return camera.orthographicSize; }
    static float Width(const Camera& camera) { return 2 * camera.orthographicSize * camera.Aspect(); }

    Ref<Camera> cam;
};

enum class BGAnchor { Center = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// Stands the object at the camera's centre or at the middle of one of its edges.
class BackgroundAutoAlign : public BaseTransLayout {
public:
    void Describe(Fields& f) override;
    void Apply() override;

    BGAnchor anchor = BGAnchor::Center;
    float yOffset = 0;
};

// Scales the sprite so that it covers the padded view.
class BackgroundAutoScaler : public BaseTransLayout {
public:
    void Describe(Fields& f) override;
    void Apply() override;

    float scaleMultiplier = 1;
    float paddingTop = 0;
    float paddingBottom = 0;
    float paddingLeft = 0;
    float paddingRight = 0;

private:
    void OnCreate() override;

    Ref<Image> sr;
};

// Scales the object with the camera's size.
class CameraRatioScaler : public BaseTransLayout {
public:
    void Describe(Fields& f) override;
    void Apply() override;

    float baseCameraSize = 10;
    Vec3 baseScale{1, 1, 1};
    bool runEveryFrame = true;
};

} // namespace CoreKavo
