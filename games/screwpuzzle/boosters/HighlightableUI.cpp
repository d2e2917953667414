/*
 * Moves a canvas element between its home row and the highlight layer and back. The first enable
 * or lift records the home parent, index and layers, and each later return reads them. A lift
 * comes from SetHighlight, or from the game's highlight event through Sync for elements marked to
 * rise with it; both end in ApplyHighlightLocal, which changes layers and the home row, while the
 * game is asked to do the move to the highlight canvas.
 */
#include "games/screwpuzzle/boosters/HighlightableUI.h"

#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LayoutController.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/shell/HZManager.h"

namespace HZ {

REGISTER_CLASS(HighlightCanvas);
REGISTER_CLASS(HighlightableUI);

namespace {

Ref<HZGameplay> Gameplay() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager ? manager->GameplayManager() : Ref<HZGameplay>();
}

} // namespace

void HighlightCanvas::OnCreate() {
    instance = this;
}

void HighlightCanvas::OnDestroy() {
    // A newer canvas may have registered before this one goes, and its registration must stay.
    if (instance.Get() == this) instance = nullptr;
}

bool HighlightCanvas::IsOn() {
    const Ref<HZGameplay> game = Gameplay();
    return instance && game && game->IsHighlightCameraOn();
}

void HighlightableUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("alwaysHighlight", alwaysHighlight);
}

void HighlightableUI::Record(Node& node) {
    defaultLayers.try_emplace(&node, node.Layer());
    for (int i = 0; i < node.ChildCount(); ++i) Record(node.Child(i));
}

// Runs once, so the record is of the element's first home. A second run during a lift would store
// the highlight canvas as the parent and the highlight layer as the default.
void HighlightableUI::EnsureCached() {
    if (isCached) return;
    isCached = true;
    Node& node = GetNode();
    parent = node.Parent();
    childIdx = parent ? node.SiblingIndex() : -1;
    defaultLayer = node.Layer();
    Record(node);
}

void HighlightableUI::OnEnable() {
    EnsureCached();
    const Ref<HZGameplay> game = Gameplay();
    if (!game) return;
    game->OnSetHighlightUIEvent.Add(this, &HighlightableUI::Sync);
    Sync(game->IsHighlightCameraOn());
}

// The listener goes first, so the game can't lift the element while it is being put back.
void HighlightableUI::OnDisable() {
    if (const Ref<HZGameplay> game = Gameplay()) game->OnSetHighlightUIEvent.Remove(this);
    ApplyHighlightLocal(false);
}

void HighlightableUI::Sync(bool on) {
    if (!alwaysHighlight) return;
    if (!on) {
        ApplyHighlightLocal(false);
        return;
    }
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager || manager->State() == GameState::MENU) return;
    // Layers change before the move is asked for; isHighlighted is then already true, so the
    // nested Sync changes nothing here and stops at the isRequestingMove test.
    ApplyHighlightLocal(true);
    // The move raises the highlight again, which finds the element already away.
    if (std::exchange(isRequestingMove, true)) return;
    if (IsAtHome())
        if (const Ref<HZGameplay> game = Gameplay()) game->SetHighlight(true, &GetNode());
    isRequestingMove = false;
}

bool HighlightableUI::IsAtHome() const {
    return GetNode().Parent() == parent.Get();
}

bool HighlightableUI::IsHighlight() const {
    return GetNode().Layer() == kHighlightLayer;
}

namespace {
template <class F>
void EachBelow(Node& node, const F& f) {
    f(node);
    for (int i = 0; i < node.ChildCount(); ++i) EachBelow(node.Child(i), f);
}
} // namespace

void HighlightableUI::ApplyHighlightLocal(bool value) {
    EnsureCached();
    if (value == isHighlighted) return;
    isHighlighted = value;
    Node& node = GetNode();
    // Its home row keeps its places while it is away.
    const Ref<LayoutController> row = parent ? parent->Get<LayoutController>() : Ref<LayoutController>();
    if (value) {
        if (row) row->SetEnabled(false);
        EachBelow(node, [this](Node& each) {
            // Nodes added since the first record get their layer noted now; known ones keep their
            // earlier entry.
            defaultLayers.try_emplace(&each, each.Layer());
            each.SetLayer(kHighlightLayer);
        });
        return;
    }
    EachBelow(node, [this](Node& each) {
        const auto found = defaultLayers.find(&each);
        // A child added during the lift has no entry and takes the root's default layer.
        each.SetLayer(found != defaultLayers.end() ? found->second : defaultLayer);
    });
    if (!parent) return;
    Canvas::HandTo(node, *parent);
    // Skipped when the row has shrunk: with index 3 and only three children left, the element
    // stays where the handover put it.
    if (childIdx >= 0 && childIdx < parent->ChildCount()) node.SetSiblingIndex(childIdx);
    // The row's layout comes back on last, when the element is in its place again.
    if (row) row->SetEnabled(true);
}

void HighlightableUI::SetHighlight(bool value) {
    ApplyHighlightLocal(value);
    if (const Ref<HZGameplay> game = Gameplay()) game->SetHighlight(value, value ? Ref<Node>(&GetNode()) : Ref<Node>());
}

} // namespace HZ
