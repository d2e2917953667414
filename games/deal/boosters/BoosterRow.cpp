/*
 * Passes one shared toggle between its home and the row that needs it, and measures the room that
 * a row may fill. Who holds the toggle is read from its current parent, not from a flag, so a row
 * that has lost it to the other cannot send it home by mistake. Screen heights count upwards from
 * the foot of the screen.
 */
#include "games/deal/boosters/BoosterRow.h"

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

void BoosterRow::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("peek", peek);
    f.Required("rowGroup", rowGroup);
    measures.Describe(f);
}

void BoosterRow::OnCreate() {
    // These three values are what ReturnPeek restores, so they must be read while the toggle is
    // still at home.
    peekHome = peek->Parent();
    peekHomeIndex = peek->SiblingIndex();
    peekPlacement = peek->GetPlacement();
    SetRowShown(false);
}

void BoosterRow::SetLook(Node& button, float alpha, bool takesTaps) {
    CanvasGroup& group = *button.GetOrAdd<CanvasGroup>();
    group.SetAlpha(alpha);
    group.interactable = group.blocksRaycasts = takesTaps;
}

void BoosterRow::SetRowShown(bool shown) {
    SetLook(rowGroup->GetNode(), shown ? 1 : 0, shown);
}

void BoosterRow::TakePeek() {
    if (HoldsPeek()) return;
    peek->SetParent(this, Keep::LocalPose);
    ShowPeekLabel(true);
}

// Its label belongs to the row: at home the toggle goes without it.
void BoosterRow::ShowPeekLabel(bool shown) const {
    if (const Ref<Node> label = peek->FindChild("Label")) label->SetActive(shown);
}

void BoosterRow::ReturnPeek() {
    if (!HoldsPeek()) return;
    ShowPeekLabel(false);
    peek->SetParent(peekHome, Keep::LocalPose);
    // The home may have fewer children than at the start, so the index is held to the last one.
    // The toggle is already counted here: with 3 children the highest index is 2.
    peek->SetSiblingIndex(std::min(peekHomeIndex, peekHome->ChildCount() - 1));
    // The row has moved and resized the toggle meanwhile, so its old placement is put back once it
    // is under its old parent.
    peek->SetPlacement(peekPlacement);
}

RowRoom BoosterRow::PlainRoom() const {
    const Ref<AdsRowLayout> ads = AdsRowLayout::Ins();
    return {.screen = Screen::Size(),
            .k = Canvas::RootOf(GetNode())->ScaleFactor(),
            .floor = ads ? ads->RowScreen().max.y : 0};
}

std::optional<float> BoosterRow::LargeAdTop(AdsManager::Placement placement) {
    const Ref<Node> slot = AdsManager::Ins()->NativeSlot(placement);
    if (!slot || !AdsRowLayout::BigScreen(placement)) return std::nullopt;
    return Canvas::ScreenRect(*slot).max.y;
}

std::optional<Rect> BoosterRow::SquareAd(AdsManager::Placement placement) {
    const AdsManager& ads = *AdsManager::Ins();
    const Ref<Node> slot = ads.ImmersiveSlot(placement);
    if (!slot || !AdsRowLayout::BigScreen(placement)) return std::nullopt;
    // The slot can exist while its parent is switched off or its ad is not to be shown; the row
    // then keeps no room for it.
    if (!slot->Parent()->IsActive() || !ads.GetStatusShowImmersiveAds(placement)) return std::nullopt;
    const Rect square = Canvas::ScreenRect(*slot);
    // A slot no wider than a pixel counts as no ad.
    return square.Width() > 1 ? std::optional(square) : std::nullopt;
}
