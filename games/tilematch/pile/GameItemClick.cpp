/*
 * Turns a single touch into a lit object and then a tap. OnUpdate follows the touch's phases,
 * RayCastTarget finds what lies under it and lights it, and MouseUp passes the tap to the object
 * or to a tray slot's ads button. `curObjectId` says whether there is an object to tap, and
 * `oldObjectId` which one was lit last, so an unchanged target is not lit again.
 */
#include "games/tilematch/pile/GameItemClick.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/pointer/HitTest.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/pile/Tray.h"
#include "games/tilematch/play/GameManager.h"

namespace Match3 {

REGISTER_CLASS(GameItemClick);

void GameItemClick::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("thresholdFlag", thresholdFlag);
}

bool GameItemClick::Live() const {
    return gameManager && gameManager->IsInGame();
}

void GameItemClick::OnUpdate() {
    if (lsItem.empty() || !Live()) return;
    const int count = Input::TouchCount();
    if (count == 1) {
        const Touch touch = Input::GetTouch(0);
        pointer = touch.position;
        if (touch.phase == TouchPhase::Began && !mouseDown) {
            MouseDown();
        } else if (touch.phase == TouchPhase::Moved && mouseDown) {
            // For the first moments of a press, movement just adds up time and the target stays
            // put, so a shaky tap does not slip to a neighbour. At 0.02 s a frame the default 0.1
            // takes about five moved frames.
            if (mouseDownTime < thresholdFlag) {
                mouseDownTime += Time::Delta();
            } else {
                MouseDrag();
            }
        } else if (touch.phase == TouchPhase::Ended && mouseDown) {
            MouseUp();
        }
    } else if (count >= 2 && !mouseDown) {
        // Several fingers put out the light when no press is under way; during a press the extra
        // finger is ignored.
        ResetStatusObj();
    }
}

void GameItemClick::MouseDown() {
    RayCastTarget();
    mouseDown = true;
}

void GameItemClick::MouseDrag() {
    if (Live()) {
        RayCastTarget();
    } else {
        ResetStatusObj();
    }
}

void GameItemClick::MouseUp() {
    if (Live()) {
        if (!curObjectId.empty() && curObjectItem) {
            const Ref<ItemController> item = curObjectItem;
            // The ids are cleared before the tap, which calls back into ResetStatusObj through the
            // game manager. The local reference keeps the object at hand meanwhile.
            curObjectId.clear();
            oldObjectId.clear();
            if (!item->inBox) item->OnPointerClick(false);
        }
        if (curRewardAdsUnlockSlot) curRewardAdsUnlockSlot->OnAdsButtonClick();
    }
    mouseDownTime = 0;
    mouseDown = false;
}

void GameItemClick::RayCastTarget() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    ray = camera->ScreenPointToRay(pointer);
    if (!Live()) return;
    // Found anew by every cast, so sliding off the ads button before lifting does not press it.
    curRewardAdsUnlockSlot = nullptr;
    const std::optional<RaycastHit3D> hit = HitAt(pointer);
    if (!hit) {
        // With the id gone, lifting the finger here taps no object.
        curObjectId.clear();
        if (!oldObjectId.empty()) {
            ResetStatusObj();
            oldObjectId.clear();
        }
        return;
    }
    Node& node = hit->collider->GetNode();
    const Ref<ItemController> item = node.Get<ItemController>();
    // The id alone is not enough, as two objects may share one, so the object is compared too. An
    // emptied `oldObjectId` lets the same object light up again after a reset, although
    // `curObjectItem` still points to it.
    if (item && !item->inBox && (item->inGameId != oldObjectId || item != curObjectItem)) {
        curObjectId = item->inGameId;
        UpdateStatusObj(*item);
        curObjectItem = item;
        oldObjectId = curObjectId;
        return;
    }
    // Hitting something that is not an object leaves the lit one as it is.
    if (!item) {
        if (const Ref<SlotController> slot = node.GetInParents<SlotController>()) {
            if (slot->adsButton && (&node == slot->adsButton.Get() || node.IsWithin(*slot->adsButton))) {
                curRewardAdsUnlockSlot = slot;
            }
        }
    }
}

std::optional<RaycastHit3D> GameItemClick::HitAt(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    // A view over the pile (the mask, a button) takes the touch.
    if (!camera || HitTest::IsOverUi(point)) return std::nullopt;
    // A thin sphere instead of a line forgives a touch that just misses an edge.
    return PhysicsWorld3D::SphereCast(camera->ScreenPointToRay(point), 0.1f, 100);
}

void GameItemClick::ResetStatusObj() {
    for (const Ref<ItemController>& item : lsItem) {
        if (item && item->Outline()) item->OnClickItem(false);
    }
    curObjectId.clear();
    oldObjectId.clear();
}

void GameItemClick::UpdateStatusObj(const std::string& id) {
    for (const Ref<ItemController>& item : lsItem) {
        if (item && item->inGameId == id) return UpdateStatusObj(*item);
    }
}

void GameItemClick::UpdateStatusObj(const ItemController& lit) {
    for (const Ref<ItemController>& item : lsItem) {
        if (!item) continue;
        if (item.Get() == &lit) {
            item->OnClickItem(true);
        } else if (item->Outline()) {
            item->OnClickItem(false);
        }
    }
}

void GameItemClick::RemoveObj(const ItemController& item) {
    std::erase_if(lsItem, [&](const Ref<ItemController>& each) { return each.Get() == &item; });
}

} // namespace Match3
