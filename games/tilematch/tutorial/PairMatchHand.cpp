/*
 * Keeps a pointing hand over the tile to tap during the first lesson. The "PlayLevel" broadcast
 * decides whether to teach; OnUpdate then works out the target afresh from the manager's items and
 * selection, so taps and matches need no events of their own.
 */
#include "games/tilematch/tutorial/PairMatchHand.h"

#include "app/shell/player/UserProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/pile/PairItems.h"
#include "games/tilematch/play/PairGameManager.h"

namespace Ziriz2 {

REGISTER_CLASS(MatchHand);

void MatchHand::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("hand", hand);
    f.Optional("level", level);
}

void MatchHand::OnEnable() {
    GameBroker::Subscribe("PlayLevel", this, &MatchHand::PlayLevel);
    if (hand) hand->SetActive(false);
}

void MatchHand::OnDisable() {
    GameBroker::Unsubscribe("PlayLevel", this);
    // The next "PlayLevel" after enabling decides anew.
    teaching = false;
}

void MatchHand::PlayLevel(GameManager& manager) {
    teaching = UserProperty::MatchLevel() <= level && UserProperty::ProgressLevel() == 0 && manager.SegmentIdx() == 0;
}

void MatchHand::OnUpdate() {
    if (!hand) return;
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{};
    const Ref<Camera> camera = Camera::Main();
    if (!teaching || !manager || !camera || !manager->InGame() || manager->items.empty()) {
        // An empty floor ends the lesson until another "PlayLevel"; the other conditions only hide
        // the hand for this frame.
        if (teaching && manager && manager->items.empty()) teaching = false;
        hand->SetActive(false);
        return;
    }
    // The partner of the selected tile, else the first tile still on the floor.
    Ref<ItemController> target = manager->items.front();
    if (const Ref<ItemController>& selected = manager->CurItemSelected()) {
        for (const Ref<ItemController>& item : manager->items) {
            // Tiles with the same Id match, and the first test keeps the selected tile from being
            // its own partner. If none is found, the front tile stays the target.
            if (item != selected && item->Id == selected->Id) {
                target = item;
                break;
            }
        }
    }
    hand->SetActive(true);
    const Vec3 screen = camera->WorldToScreen(target->GetNode().Position());
    hand->SetPosition(Canvas::ScreenToWorld(*hand, Vec2(screen)));
}

} // namespace Ziriz2
