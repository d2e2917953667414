/*
 * Moves its own node over a square, then scales the creatives and places the badge to match.
 * ShowImmersiveAds remembers the square so that Refit can repeat the work, and ends with
 * slotApplied, which lets the controller plan the first fetch. Creatives are the children of the
 * holder's format containers, and the sizing, trimming and HasCreative all work on that list. A
 * separate timed scan looks for AdChoices icons, since they can turn up after the square was
 * fitted.
 */
#include "app/shell/ads/immersive/ImmersiveAdsPresenter.h"

#include <algorithm>

#include "app/shell/ads/immersive/ImmersiveAdsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float FrameInset = 7;
constexpr float AdChoicesScanInterval = 0.25f;
constexpr std::string_view AdChoicesNames[] = {"adchoic", "ad_choic", "privacy", "attribution"};
constexpr size_t TopLeft = 1;
constexpr size_t TopRight = 2;

bool IsAdChoices(const Node& node) {
    const std::string name = ToLower(node.Name());
    return std::ranges::any_of(AdChoicesNames, [&](auto piece) { return Contains(name, piece); });
}

// Gives one line per node, indented by two spaces a level, with its component classes in brackets.
// The typeid of a reference yields the runtime class and not Component.
std::string DescribeTree(const Node& node, size_t depth = 0) {
    std::string classes;
    for (const auto& component : node.Components()) {
        const Component& each = *component;
        classes += (classes.empty() ? "" : ",") + ShortClassName(typeid(each));
    }
    std::string text = fmt::format("\n{}{} [{}]", std::string(2 * depth, ' '), node.Name(), classes);
    for (const Node* child : node.Children()) text += DescribeTree(*child, depth + 1);
    return text;
}

} // namespace

REGISTER_CLASS(ImmersiveAdsPresenter);

// A square 314 wide with a frame of 7 on both sides gives (314 - 14) / 300 = 1, the designed size;
// one of 164 gives 0.5.
float ImmersiveAdsPresenter::CalculateAdResizeScale(float contentWidth, float badgeSize) {
    return (contentWidth - badgeSize) / ImmersiveAdsConfig::ImmersiveSizeOnScreen;
}

void ImmersiveAdsPresenter::ShowImmersiveAds(const ImmersiveAdsInfor& infor) {
    // Checked before anything changes, so a failed call leaves the earlier square in place. Refit
    // before the first show also ends here, as its square is null.
    if (!CanShowImmersiveAds(infor) || !nativeAdHolder->adBadgeFrame || !nativeAdHolder->adDisplay) return;
    covered = infor;
    const Node& square = *infor.contentAds;
    GetNode().SetPosition(Canvas::MatchPosition(square, GetNode()));
    GetNode().SetSize(square.Size());

    platform::NativeAdHolder& holder = *nativeAdHolder;
    // Clears the height offset and keeps x and z.
    holder.adDisplay->SetLocalPosition(holder.adDisplay->LocalPosition() * Vec3(1, 0, 1));
    holder.adTag = infor.adsPlacementTag;
    holder.adResizeScale = CalculateAdResizeScale(square.Size().x, 2 * FrameInset);
    ApplySizeForAllCurrentAds(holder.adResizeScale);
    PlaceBadge(*holder.adBadgeFrame);
    // Raised last, so that listeners find the tag, scale and badge already set.
    slotApplied();
}

bool ImmersiveAdsPresenter::HasCreative() const {
    return std::ranges::any_of(Creatives(), &Node::IsActive);
}

void ImmersiveAdsPresenter::ApplySizeForAllCurrentAds(float size) {
    for (Node* creative : Creatives()) creative->SetLocalScale(size);
}

void ImmersiveAdsPresenter::TrimOldCreatives() {
    // Creatives returns a copied list, so destroying nodes can't disturb this loop. Of children a,
    // b and c in one container, only c stays.
    for (Node* creative : Creatives()) {
        if (creative == creative->Parent()->Children().back()) continue;
        // Switched off first, so that HasCreative stops counting it at once.
        creative->SetActive(false);
        creative->Destroy();
    }
}

void ImmersiveAdsPresenter::DeleteCurrentIa() {
    if (!nativeAdHolder || !nativeAdHolder->adDisplay) return;
    for (Node* child : nativeAdHolder->adDisplay->Children()) child->Destroy();
}

void ImmersiveAdsPresenter::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("nativeAdHolder", nativeAdHolder);
}

void ImmersiveAdsPresenter::OnLateUpdate() {
    if (Time::UnscaledNow() < nextAdChoicesScan) return;
    nextAdChoicesScan = Time::UnscaledNow() + AdChoicesScanInterval;

    const Ref<Node> display = nativeAdHolder ? nativeAdHolder->adDisplay : nullptr;
    if (!display || display->ChildCount() == 0 || PlaceAdChoices(*display, false)) return;
    const Ref<Node> root = &display->Child(0);
    // Logs once for each new first child, not at every scan.
    if (std::exchange(loggedAdRoot, root) == root) return;
    Log::Info("[ImmersiveAdChoices] no AdChoices object under adDisplay; tree:{}", DescribeTree(*display));
}

std::vector<Node*> ImmersiveAdsPresenter::Creatives() const {
    std::vector<Node*> creatives;
    if (!nativeAdHolder) return creatives;
    for (const Ref<Node>& container : nativeAdHolder->fixedAspectRatioFormats) {
        if (container) std::ranges::copy(container->Children(), std::back_inserter(creatives));
    }
    return creatives;
}

void ImmersiveAdsPresenter::PlaceBadge(Node& badge) const {
    // With w at 0 the matrix turns and scales the inset without moving it, so it can be added to a
    // world corner.
    const Vec3 inset(GetNode().WorldMatrix() * Vec4(FrameInset, -FrameInset, 0, 0));
    badge.SetPivot({0, 1});
    badge.SetPosition(GetNode().WorldCorners()[TopLeft] + inset);
    badge.SetAsLastSibling();
}

// Stands each icon on the top right corner, where no creative covers it, and says whether there was one.
bool ImmersiveAdsPresenter::PlaceAdChoices(const Node& parent, bool parentIsIcon) const {
    bool found = false;
    for (Node* child : parent.Children()) {
        const bool isIcon = IsAdChoices(*child);
        // An icon inside another icon is left alone, because it moves with its parent.
        if (isIcon && !parentIsIcon) {
            child->SetPivot({1, 0});
            child->SetPosition(GetNode().WorldCorners()[TopRight]);
        }
        // The recursive call stands first so that it runs even when an icon was already found;
        // otherwise later icons would stay unplaced.
        found = PlaceAdChoices(*child, isIcon) || isIcon || found;
    }
    return found;
}
