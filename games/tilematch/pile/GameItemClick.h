// The finger on the pile: the object under it lights up, sliding the finger moves the light, and lifting it taps
// the object lit last. A touch through a view, or while play is not live, reaches nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace Match3 {

class GameManager;
class ItemController;
class SlotController;

class GameItemClick : public Component {
public:
    void Describe(Fields& f) override;

    void MouseDown();
    void MouseUp();
    void MouseDrag();
    void RayCastTarget();
    void ResetStatusObj();
    void UpdateStatusObj(const std::string& id);
    // Lights this object alone, whatever the others are called.
    void UpdateStatusObj(const ItemController& lit);
    // By object, never by name: two details may draw one tile.
    void RemoveObj(const ItemController& item);
    // What a touch at this screen point reaches in the world, through the main camera: a pile's object, a part of
    // the tray or nothing, since a view over the pile takes the touch.
    static std::optional<RaycastHit3D> HitAt(Vec2 point);

    std::vector<Ref<ItemController>> lsItem;
    Ref<GameManager> gameManager;

private:
    void OnUpdate() override;
    bool Live() const;

    std::string curObjectId;
    std::string oldObjectId;
    Ref<ItemController> curObjectItem;
    bool mouseDown = false;
    float mouseDownTime = 0;
    float thresholdFlag = 0.1f;
    Ref<SlotController> curRewardAdsUnlockSlot;
    Ray ray;
    Vec2 pointer{0};
};

} // namespace Match3
