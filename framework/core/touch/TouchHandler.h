// Turns the first finger's touch of an object in the world into presses, drags in world units, and clicks.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Signal.h"

namespace zelto {

class TouchHandler : public Component {
public:
    struct TouchData {
        Vec2 touchPoint;
        // The object's place when the touch begins; after that, the point under the finger.
        Vec3 position;
        // Since the last event, times `sensitive`.
        Vec3 deltaTranslation;
        Ray ray;
    };
    using TouchEvent = Event<const TouchData&>;

    // Whether the current touch has moved.
    bool Drag() const { return drag; }
    Ref<Camera> GetCamera();

    void Describe(Fields& f) override;

    TouchEvent onTouchBegan;
    TouchEvent onTouchMoved;
    TouchEvent onTouchEnded;
    // A touch that ended without having moved.
    TouchEvent onClick;
    Signal<> clickEvent;

private:
    void OnUpdate() override;

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    Ref<Node> Target() const;
    // Empty when the finger is no longer over the plane or the target.
    std::optional<TouchData> Follow(Vec2 point, float reach);

    // Takes a press anywhere, not only on the target.
    bool freeTouch = false;
    float sensitive = 1;
    // Its own node unless given.
    Ref<Node> target;
    bool usePlane = false;
    bool useMainCamera = true;
    std::string camera;
    bool ignorePointerOverUI = false;

    bool isTouched = false;
    bool drag = false;
    Vec3 touchPosition{0};
    Vec2 touchPoint{0};
    Ref<Camera> resolvedCamera;
};

} // namespace zelto
