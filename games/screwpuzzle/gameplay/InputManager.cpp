/*
 * Reads the pointer once per frame and turns a fresh press into at most one board action, provided
 * that no UI control takes it and the game is in play. The press becomes a world point, the
 * nearest collider around it is looked up, and the input mode decides between tapping a hole and
 * destroying a screw. A hole locked behind an ad goes to the rewarded ad instead, whose answer
 * comes back later. The touch events go out for every press, whatever the board made of it.
 */
#include "games/screwpuzzle/gameplay/InputManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/HitTest.h"
#include "framework/ads/Ads.h"
#include "games/screwpuzzle/board/BoardLook.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(InputManager);

void InputManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("touchSize", touchSize);
}

void InputManager::OnDestroy() {
    OnInputModeChanged.Clear();
}

void InputManager::ToggleInputMode() {
    inputMode = inputMode == InputMode::LOOSEN_SCREW ? InputMode::DESTROY_SCREW : InputMode::LOOSEN_SCREW;
    OnInputModeChanged(inputMode);
}

// Listeners are told even when the mode was already loosening, unlike ResetState, which sets the
// mode without an event.
void InputManager::EndStage() {
    inputMode = InputMode::LOOSEN_SCREW;
    OnInputModeChanged(inputMode);
}

void InputManager::OnUpdate() {
    if (!Input::PointerDown()) return;
    const Vec2 screen = Input::PointerPosition();
    const Ref<HZManager> manager = HZManager::Ins();
    const Ref<Camera> camera = Camera::Main();
    // A press that a control on top takes is the control's: the hole under it, such as one locked behind an ad, is
    // not pressed too. A cover that takes no press, as a lesson's dim, lets it through to the board.
    const bool taken = HitTest::IsOverUi(screen) && HitTest::TapTarget(screen);
    if (!taken && manager && camera && manager->State() == GameState::PLAYING) {
        // The camera's z is negated to give the depth of the plane z = 0: a camera at z -10 passes
        // 10.
        const Vec3 world = camera->ScreenToWorld(Vec3(screen, -camera->GetNode().Position().z));
        HandleTouch(Vec2(world));
    }
    OnTouchEvent(screen);
    OnTouchButtonStatusEvent(IsTouchButton());
}

void InputManager::UnlockByAd(int hole) {
    using zelto::ads::Ads;
    if (unlocking || !Ads::IsAvailable(zelto::ads::AdsType::REWARDED)) return;
    unlocking = true;
    const Ref<StageBoard> board = HZManager::Ins()->GameplayManager()->Board();
    Ads::ShowRewardAds("hz_unlock_hole",
                       {this,
                        [this, board, hole](bool earned) {
                            // Cleared before the checks below, so that an ad closed without a
                            // reward does not block the next one.
                            unlocking = false;
                            // The stage may have ended or changed while the ad showed.
                            if (!earned || !board || board != HZManager::Ins()->GameplayManager()->Board()) return;
                            board->UnlockHole(hole);
                        }},
                       "ordo_vantle_unlock_hole");
}

Ref<Collider2D> InputManager::GetClosestHit(Vec2 point, LayerMask mask) const {
    Ref<Collider2D> nearest;
    float best = 0;
    for (const Ref<Collider2D>& hit : Physics2D::OverlapCircleAll(point, touchSize, mask)) {
        // Measured to the node's position, not to the collider's edge: of two nodes at 0.3 and
        // 0.35 the first wins, even if the other's collider reaches closer.
        const float distance = glm::distance(Vec2(hit->GetNode().Position()), point);
        if (!nearest || distance < best) {
            nearest = hit;
            best = distance;
        }
    }
    return nearest;
}

bool InputManager::IsTouchButton() {
    return std::ranges::any_of(HitTest::UiAt(Input::PointerPosition()),
                               [](const Ref<Node>& node) { return node && node->GetInParents<Button>(); });
}

void InputManager::HandleTouch(Vec2 point) {
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager || isInteractDisabled) return;
    const Ref<HZGameplay>& gameplay = manager->GameplayManager();
    if (gameplay->IsGamePausing() || !gameplay->Board()) return;
    StageBoard& board = *gameplay->Board();
    if (inputMode == InputMode::DESTROY_SCREW) {
        // The nearest screw goes, on one unscrew; a press that finds none keeps the mode armed.
        const Ref<Collider2D> hit = GetClosestHit(point, LayerMask::Only(StageBoard::ScrewLayer));
        const int hole = hit ? board.HoleOfScrewNode(hit->GetNode()) : -1;
        // The hole is tested first, so a press that misses never reaches Use. After a hit the
        // input mode goes back to loosening, and the screws' interact mode is toggled in the same
        // step to stay matched with it.
        if (hole < 0 || !BoosterManager::Ins().Use(BoosterType::UNSCREW)) return;
        board.DestroyScrew(hole);
        ToggleInputMode();
        board.Screws().ToggleScrewInteractMode();
        return;
    }
    const Ref<Collider2D> hit = GetClosestHit(point, LayerMask::Only(StageBoard::HoleLayer));
    if (!hit) return;
    for (int hole = 0; hole < board.HoleCount(); ++hole) {
        // The hit gives only a node, so the hole's index is found by comparing node addresses; a
        // node that belongs to no hole does nothing.
        if (board.HoleNode(hole).Get() != &hit->GetNode()) continue;
        if (board.IsLockedByAds(hole)) {
            UnlockByAd(hole);
        } else {
            board.TapHole(hole);
        }
        return;
    }
}

} // namespace HZ
