#include "games/screwpuzzle/gameplay/InputManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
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

void InputManager::EndStage() {
    inputMode = InputMode::LOOSEN_SCREW;
    OnInputModeChanged(inputMode);
}

void InputManager::OnUpdate() {
    if (!Input::PointerDown()) return;
    const Vec2 screen = Input::PointerPosition();
    const Ref<HZManager> manager = HZManager::Ins();
    const Ref<Camera> camera = Camera::Main();
    if (manager && camera && manager->State() == GameState::PLAYING) {
        const Vec3 world = camera->ScreenToWorld(Vec3(screen, -camera->GetNode().Position().z));
        HandleTouch(Vec2(world));
    }
    OnTouchEvent(screen);
    OnTouchButtonStatusEvent(HitTest::IsOverUi(screen));
}

void InputManager::UnlockByAd(int hole) {
    using zelto::ads::Ads;
    if (unlocking || !Ads::IsAvailable(zelto::ads::AdsType::REWARDED)) return;
    unlocking = true;
    const Ref<StageBoard> board = HZManager::Ins()->GameplayManager()->Board();
    Ads::ShowRewardAds("hz_unlock_hole",
                       {this,
                        [this, board, hole](bool earned) {
                            unlocking = false;
                            // The stage may have ended or changed while the ad showed.
                            if (!earned || !board || board != HZManager::Ins()->GameplayManager()->Board()) return;
                            board->UnlockHole(hole);
                        }},
                       "ordo_vantle_unlock_hole");
}

int InputManager::ClosestHole(Vec2 point) const {
    const Ref<HZManager> manager = HZManager::Ins();
    const Ref<StageBoard> board = manager ? manager->GameplayManager()->Board() : Ref<StageBoard>();
    if (!board) return -1;
    int nearest = -1;
    float best = 0;
    for (const Ref<Collider2D>& hit :
         Physics2D::OverlapCircleAll(point, touchSize, LayerMask::Only(StageBoard::HoleLayer))) {
        for (int h = 0; h < board->HoleCount(); ++h) {
            if (board->HoleNode(h).Get() != &hit->GetNode()) continue;
            const float distance = glm::distance(board->HolePosition(h), point);
            if (nearest < 0 || distance < best) {
                nearest = h;
                best = distance;
            }
        }
    }
    return nearest;
}

void InputManager::HandleTouch(Vec2 point) {
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager || isInteractDisabled) return;
    const Ref<HZGameplay>& gameplay = manager->GameplayManager();
    if (gameplay->IsGamePausing() || !gameplay->Board()) return;
    if (inputMode == InputMode::DESTROY_SCREW) {
        // The nearest screw goes, on one unscrew; a press that finds none keeps the mode armed.
        const StageBoard& board = *gameplay->Board();
        int hole = -1;
        float best = 0;
        for (const Ref<Collider2D>& hit :
             Physics2D::OverlapCircleAll(point, touchSize, LayerMask::Only(StageBoard::ScrewLayer))) {
            const int at = board.HoleOfScrewNode(hit->GetNode());
            const float distance = glm::distance(Vec2(hit->GetNode().Position()), point);
            if (at >= 0 && (hole < 0 || distance < best)) {
                hole = at;
                best = distance;
            }
        }
        if (hole < 0 || !BoosterManager::Ins().Use(BoosterType::UNSCREW)) return;
        gameplay->Board()->DestroyScrew(hole);
        ToggleInputMode();
        gameplay->Board()->Screws().ToggleScrewInteractMode();
        return;
    }
    const int hole = ClosestHole(point);
    if (hole < 0) return;
    const StageBoard& board = *gameplay->Board();
    if (board.IsLockedByAds(hole)) return UnlockByAd(hole);
    gameplay->Board()->TapHole(hole);
}

} // namespace HZ
