/*
 * Listens for the no-internet popup while enabled and, a moment after it appears, gives it a
 * canvas order of its own and, if needed, the highlight layer. A popup announced by the event and
 * one already open on enabling both go through Handle.
 */
#include "games/screwpuzzle/ads/InternetController.h"

#include "app/shell/connectivity/InternetPopup.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(InternetController);

namespace {

// Walks the whole subtree, since a child left on its old layer wouldn't move with the root.
void SetLayerDeep(Node& node, int layer) {
    node.SetLayer(layer);
    for (const Ref<Node>& child : node.ChildRefs()) SetLayerDeep(*child, layer);
}

} // namespace

void InternetController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("highlightLayer", highlightLayer);
}

void InternetController::OnEnable() {
    InternetPopup::popupShown.Add(this, [this](InternetPopup& popup) { Handle(popup); });
    // A popup that opened before this subscription has already sent its notice, so it is picked up
    // here.
    if (const Ref<InternetPopup> open = InternetPopup::Current()) Handle(*open);
}

void InternetController::OnDisable() {
    InternetPopup::popupShown.Remove(this);
}

void InternetController::Handle(InternetPopup& popup) {
    const Ref<InternetPopup> shown = &popup;
    // Tied to this controller: gone with the scene, it does nothing.
    Tween::Delay(this, 0.1f, [this, shown] {
        // The popup may have gone during the 0.1 seconds of delay.
        if (!shown) return;
        Node& root = shown->GetNode();
        const Ref<Canvas> canvas = root.GetOrAdd<Canvas>();
        canvas->overrideSorting = true;
        canvas->sorting.layer = SortingLayer::UI;
        canvas->sorting.order = 103;
        const Ref<HZManager> manager = HZManager::Ins();
        const Ref<HZGameplay> game = manager ? manager->GameplayManager() : nullptr;
        // Without a gameplay, or with the highlight camera off, the new sorting order alone is
        // enough and the layers stay as they were.
        if (!game || !game->IsHighlightCameraOn()) return;
        SetLayerDeep(root, highlightLayer);
        game->SetHighlight(true, &root);
    });
}

} // namespace HZ
