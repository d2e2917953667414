/*
 * Places the native ad and the immersive square of each placement, either in one fitted row or as
 * they were authored. FitAll captures where the case selection slot was authored, computes the row
 * from it and lets FitRow arrange each pair. OnLateUpdate repeats this when the screen size or the
 * row's bottom changes, and refits a single pair when its immersive status changes or its visible
 * native ad has gone. The variant is static state that starts undecided, and screens are laid out
 * again if it turns out to be A.
 */
#include "app/shell/ads/layout/AdsRowLayout.h"

#include "app/shell/ads/UIInGameAdsPlacement.h"
#include "app/shell/ads/immersive/ImmersiveAdsEvent.h"
#include "app/shell/ads/immersive/ImmersiveAdsPresenter.h"
#include "app/shell/ads/layout/ObjectImmersiveLayoutController.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

using enum ImmersiveAdsPlacementName;

namespace {

constexpr const char* VariantKey = "ads_layout_ab";

// A remembered layout. It lives on its node, and so goes when the node does.
struct Authored : Component {
    Placement placement;
};

// Without a slot there is nothing to show; a slot without a marker counts as showing, as no
// placement name can rule it out.
bool ImmersiveStatus(const AdsManager& ads, ImmersiveAdsPlacementName pair) {
    const Ref<Node> slot = ads.ImmersiveSlot(pair);
    if (!slot) return false;
    const Ref<UIInGameAdsPlacement> marker = slot->Get<UIInGameAdsPlacement>();
    return !marker || ads.GetStatusShowImmersiveAds(marker->inGameAdsPlacementName);
}

bool IsShowing(const Ref<Node>& slot) {
    return slot && slot->IsActive();
}

void Arrange(Node& slot, ImmersiveAdsPlacementName pair, const Rect& inRow) {
    // Must come before any move, or the fitted placement would be remembered as the authored one.
    AdsRowLayout::Remember(slot);
    if (AdsRowLayout::BigScreen(pair)) return AdsRowLayout::Restore(slot);
    AdsRowLayout::PlaceInScreen(slot, inRow);
}

} // namespace

REGISTER_CLASS(AdsRowLayout);

bool AdsRowLayout::VariantA() {
    if (variantA || !zelto::FirebaseManager::IsRemoteConfigFetched()) return variantA.value_or(false);
    const std::string remote = zelto::RemoteConfig::GetString(VariantKey, "B");
    // Trimmed and lowered, so " A " selects A; all other values mean B. It is stored before the
    // calls below, which ask VariantA again and would otherwise decide it anew without end.
    variantA = ToLower(Trim(remote)) == "a";
    Log::Info("[AdsRowLayout] ads_layout_ab = {}", ArmLabel());
    // Only A needs this, because until now each question was answered with false, which is the
    // layout of B.
    if (*variantA) ReapplyScreenLayouts();
    return *variantA;
}

std::string AdsRowLayout::ArmLabel() {
    // Asked first, because this call may be the one that decides the variant.
    if (VariantA()) return "A";
    return variantA ? "B" : "";
}

bool AdsRowLayout::BigScreen(ImmersiveAdsPlacementName placement) {
    // Depends on the order of the enum between these two names. VariantA stands last, so a
    // placement outside the range doesn't trigger the decision.
    return placement >= CaseTransition && placement <= ConfirmPopup && !RowInVariantA(placement) && VariantA();
}

bool AdsRowLayout::RowInVariantA(ImmersiveAdsPlacementName placement) {
    return placement == ShowMoneyBar;
}

void AdsRowLayout::ReapplyScreenLayouts() {
    // Hidden screens are included, so that they are already right when they open.
    for (const auto& layout : World::FindAll<ObjectImmersiveLayoutController>(Search::IncludeInactive)) {
        if (BigScreen(layout->AdsPlacement())) layout->SetupUI();
    }
    if (instance) instance->FitAll();
}

void AdsRowLayout::Remember(Node& node) {
    if (!node.Get<Authored>()) node.Add<Authored>()->placement = node.GetPlacement();
}

void AdsRowLayout::Restore(Node& node) {
    const Ref<Authored> authored = node.Get<Authored>();
    if (!authored) return;
    const Placement& placement = authored->placement;
    node.SetPivot(placement.pivot);
    node.SetSizeDelta(placement.sizeDelta);
    // A layout group positions its children itself, so only pivot and size are restored under one.
    if (node.Parent() && LayoutGroup::On(*node.Parent())) return;
    node.SetAnchors(placement.anchorMin, placement.anchorMax);
    node.SetAnchoredPosition(Vec2(placement.anchoredPosition));
}

void AdsRowLayout::PlaceInScreen(Node& node, const Rect& onScreen) {
    const Node* parent = node.Parent();
    if (!parent) return;
    // With both anchors at the parent's centre, the size delta is the size itself and the position
    // is an offset from that centre. Local corners (-500, -900) and (300, -700) in a parent
    // centred on zero give a size of 800 x 200 at (-100, -800).
    const Rect local{Canvas::ScreenToLocal(*parent, onScreen.min), Canvas::ScreenToLocal(*parent, onScreen.max)};
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetPivot(Vec2(0.5f));
    node.SetSizeDelta(glm::abs(local.Size()));
    node.SetAnchoredPosition(local.Centre() - parent->LocalRect().Centre());
}

void AdsRowLayout::FitAll() {
    const Ref<AdsManager> ads = AdsManager::Ins();
    if (!ads || !ads->NativeSlot(CaseSelection)) return;
    // Captured once, before FitRow can move this slot; a later capture would read the fitted
    // position instead of the authored one.
    if (!anchor) Capture(*ads->NativeSlot(CaseSelection));

    // The canvases are fitted first, because the scale factor and the screen conversions below
    // depend on them.
    Canvas::FitAll();
    lastScreen = Screen::Size();
    row = shape.Fit(lastScreen, Canvas::RootOf(*anchor)->ScaleFactor(), RowBottom());
    fitted.assign(ads->RowCount(), {});
    for (size_t index = 0; index < fitted.size(); ++index) FitRow(*ads, index);
}

const Rect& AdsRowLayout::RowScreen() {
    // A height of 0 means not fitted yet. If the ads manager or its case selection slot is absent,
    // FitAll returns early and the result is still an empty rectangle.
    if (row.whole.Height() <= 0) FitAll();
    return row.whole;
}

void AdsRowLayout::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("contentWidth", shape.contentWidth);
    f.Optional("gap", shape.gap);
    f.Optional("sideMargin", shape.sideMargin);
    f.Optional("templateAspect", shape.templateAspect);
    f.Optional("maxHeightShare", shape.maxHeightShare);
    f.Optional("immersiveFrame", immersiveFrame);
}

void AdsRowLayout::OnCreate() {
    instance = this;
    // Lets analytics add the variant to immersive ad events.
    ImmersiveAdsTracking::arm = ArmLabel;
}

void AdsRowLayout::OnLateUpdate() {
    if (Screen::Size() != lastScreen) return FitAll();
    // The row sinks with the screens around it when the banner's space is freed.
    if (anchor && std::abs(RowBottom() - row.whole.min.y) > 1) return FitAll();
    const Ref<AdsManager> ads = AdsManager::Ins();
    for (size_t index = 0; ads && index < fitted.size(); ++index) {
        const auto pair = static_cast<ImmersiveAdsPlacementName>(index);
        // A pair is refitted when its waiting native ad has left the screen, or when the square
        // comes or goes, since that moves the native ad between the left and the middle.
        const bool canMoveNow = fitted[index].pending && !IsShowing(ads->NativeSlot(pair));
        if (canMoveNow || ImmersiveStatus(*ads, pair) != fitted[index].immersive) FitRow(*ads, index);
    }
}

void AdsRowLayout::Capture(Node& slot) {
    anchor = &slot;
    anchorY = slot.AnchorMin().y;
    anchorBottom = slot.OffsetMin().y;
    if (const Ref<Node> content = slot.FindChild("Content")) {
        // A slot 200 high with content 180 high gives an inset of 20; content taller than its slot
        // gives 0.
        shape.contentInset = std::max(0.0f, slot.Size().y - content->Size().y);
    }
}

float AdsRowLayout::RowBottom() const {
    const Node& parent = *anchor->Parent();
    // Uses the parent's present rectangle with the authored anchor, so the result follows the
    // parent when it resizes. A parent from -1000 to 1000 with anchor 0 and offset 150 gives -850.
    const float y = parent.LocalRect().At({0, anchorY}).y + anchorBottom;
    return Canvas::WorldToScreen(parent, parent.LocalToWorld({0, y, 0})).y;
}

void AdsRowLayout::FitRow(const AdsManager& ads, size_t index) {
    const auto pair = static_cast<ImmersiveAdsPlacementName>(index);
    if (const Ref<Node> square = ads.ImmersiveSlot(pair)) {
        ApplyFrame(*square);
        Arrange(*square, pair, row.Square());
        const Ref<ImmersiveAdsPresenter> presenter = ImmersiveAdsPresenter::Current();
        // The presenter follows the square only when told, so it is refitted after the move.
        if (presenter && square->IsActive()) presenter->Refit();
    }

    // The library draws a native ad where its slot was when it appeared, so a visible one stays put.
    const Ref<Node> native = ads.NativeSlot(pair);
    // The new status is stored even if the native ad can't move yet, so OnLateUpdate reacts to the
    // change once and then waits on pending alone.
    fitted[index] = {.immersive = ImmersiveStatus(ads, pair), .pending = IsShowing(native)};
    if (native && !fitted[index].pending) Arrange(*native, pair, row.Native(fitted[index].immersive));
}

void AdsRowLayout::ApplyFrame(const Node& square) const {
    const Ref<Node> background = square.FindChild("ImmersiveAdsGroup/Background");
    const Ref<Image> image = background ? background->Get<Image>() : nullptr;
    // Without a frame sprite the authored background stays, and a square that already has the
    // frame is skipped on later fits.
    if (!immersiveFrame || !image || image->GetSprite() == immersiveFrame) return;
    image->SetSprite(immersiveFrame);
    image->SetType(Image::Type::Sliced);
    image->SetPixelsPerUnit(1);
}
