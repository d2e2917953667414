/*
 * Each late update, finds the ad row that holds the immersive presenter's content, picks a state
 * for it and applies that state to the presenter, the row's square and the logo. The chain runs
 * from RowOf to StateOf, which asks NativeHasAd only when the other tests leave the choice open.
 * Everything is applied again each frame, so the remembered state serves only the log.
 */
#include "app/shell/ads/layout/AdsRowStates.h"

#include "app/shell/ads/immersive/ImmersiveAdsPresenter.h"
#include "app/shell/ads/layout/AdsRowLayout.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "framework/ads/widgets/UINativeAds.h"

namespace {

constexpr const char* LogoResource = "Ads/ads_row_logo";
constexpr float LogoShare = 0.86f;
constexpr auto NoRow = ImmersiveAdsPlacementName::None;

// Works through alpha and raycasts and leaves the node's active flag alone. An empty node is
// skipped, which lets HideOnly pass on an empty square.
void SetVisible(const Ref<Node>& node, bool visible) {
    if (!node) return;
    CanvasGroup& group = *node->GetOrAdd<CanvasGroup>();
    group.SetAlpha(visible ? 1 : 0);
    group.blocksRaycasts = visible;
}

} // namespace

REGISTER_CLASS(AdsRowStates);

void AdsRowStates::OnLateUpdate() {
    const Ref<ImmersiveAdsPresenter> presenter = ImmersiveAdsPresenter::Current();
    if (!ads || !presenter) return;
    const ImmersiveAdsPlacementName row = RowOf(*presenter);
    const RowState next = StateOf(*presenter, row);

    SetVisible(&presenter->GetNode(), next != RowState::Hidden);
    // Hidden is reached only with a real row, so the slot is never looked up for NoRow.
    HideOnly(next == RowState::Hidden ? ads->ImmersiveSlot(row) : nullptr);
    ShowLogo(*presenter, next == RowState::LogoOnly);
    if (next != state) Log::Info("[AdsRowStates] ads row: {} -> {}", EnumName(state), EnumName(next));
    state = next;
}

ImmersiveAdsPlacementName AdsRowStates::RowOf(const ImmersiveAdsPresenter& presenter) const {
    const Ref<Node> content = presenter.CurrentContent();
    if (!presenter.IsActiveAndEnabled() || !content) return NoRow;
    // Row values double as indexes from 0, so the enum's order must match the ads manager's rows.
    for (size_t index = 0; index < ads->RowCount(); ++index) {
        const auto row = static_cast<ImmersiveAdsPlacementName>(index);
        if (const Ref<Node> slot = ads->ImmersiveSlot(row); slot && content->IsWithin(*slot)) return row;
    }
    return NoRow;
}

AdsRowStates::RowState AdsRowStates::StateOf(const ImmersiveAdsPresenter& presenter,
                                             ImmersiveAdsPlacementName row) const {
    // Only a small row without a creative gets past this line. There a native ad gives LogoOnly,
    // and no native ad gives Hidden.
    if (row == NoRow || AdsRowLayout::BigScreen(row) || presenter.HasCreative()) return RowState::Normal;
    return NativeHasAd(row) ? RowState::LogoOnly : RowState::Hidden;
}

bool AdsRowStates::NativeHasAd(ImmersiveAdsPlacementName row) const {
    const Ref<Node> slot = ads->NativeSlot(row);
    if (!slot || !slot->IsActive()) return false;
    const auto widget = slot->GetInChildren<zelto::ads::UINativeAds>(Search::IncludeInactive);
    // Without a widget, or without a background on it, an active slot counts as filled. Otherwise
    // the background's own active flag decides.
    return !widget || !widget->background || widget->background->IsActiveSelf();
}

void AdsRowStates::HideOnly(const Ref<Node>& square) {
    // The former square is shown before the new one is hidden. When both are the same, as on
    // repeated frames, it must end up hidden, so the order matters.
    SetVisible(std::exchange(hiddenSquare, square), true);
    SetVisible(square, false);
}

void AdsRowStates::ShowLogo(const ImmersiveAdsPresenter& presenter, bool on) {
    Node& frame = presenter.GetNode();
    // The flag is set on the first need, before the sprite is looked up, so a missing sprite is
    // tried and logged once and not every frame.
    if (on && !std::exchange(logoLoaded, true)) CreateLogo(frame);
    // Our own logo is no ad.
    SetVisible(presenter.BadgeObject(), !on);
    if (!logo) return;
    logo->SetActive(on);
    // Follows the frame's shorter side: a frame of 200 by 100 gives a logo of 86 by 86.
    logo->SetSize(Vec2(LogoShare * std::min(frame.Size().x, frame.Size().y)));
    logo->SetLayer(frame.Layer());
}

void AdsRowStates::CreateLogo(Node& parent) {
    const Sprite sprite = Sprite::Find(LogoResource);
    if (!sprite) return Log::Warning("[AdsRowStates] no logo sprite at Resources/{}", LogoResource);
    logo = Node::Create("RowLogo", parent);
    logo->SetSiblingIndex(0);
    const Ref<Image> image = logo->Add<Image>();
    image->SetSprite(sprite);
    image->SetKeepAspect(true);
}
