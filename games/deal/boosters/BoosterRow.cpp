#include "games/deal/boosters/BoosterRow.h"

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

void BoosterRow::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("peek", peek);
    f.Required("rowGroup", rowGroup);
    f.Required("bottomLimit", bottomLimit);
    measures.Describe(f);
}

void BoosterRow::OnCreate() {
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

void BoosterRow::Place(Node& node, const Rect& onScreen) {
    const Node& parent = *node.Parent();
    const Rect local{Canvas::ScreenToLocal(parent, onScreen.min), Canvas::ScreenToLocal(parent, onScreen.max)};
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetSizeDelta(local.Size());
    node.SetAnchoredPosition(local.Centre() - parent.LocalRect().Centre());
}

void BoosterRow::SetRowShown(bool shown) {
    SetLook(rowGroup->GetNode(), shown ? 1 : 0, shown);
}

void BoosterRow::TakePeek() {
    if (!HoldsPeek()) peek->SetParent(this, Keep::LocalPose);
}

void BoosterRow::ReturnPeek() {
    if (!HoldsPeek()) return;
    peek->SetParent(peekHome, Keep::LocalPose);
    peek->SetSiblingIndex(std::min(peekHomeIndex, peekHome->ChildCount() - 1));
    peek->SetPlacement(peekPlacement);
}

RowRoom BoosterRow::PlainRoom() const {
    return {.screen = Screen::Size(),
            .k = Canvas::RootOf(GetNode())->ScaleFactor(),
            .floor = Canvas::ScreenRect(*bottomLimit).max.y};
}

// The deal screen has no layout with large ads.
bool BoosterRow::HasLargeAds(AdsManager::Placement) {
    return false;
}

std::optional<float> BoosterRow::LargeAdTop(AdsManager::Placement) {
    return std::nullopt;
}

std::optional<Rect> BoosterRow::SquareAd(AdsManager::Placement) {
    return std::nullopt;
}
