/*
 * Offers the bonus as a button on the screen. Arm makes this form the current offer and shows it,
 * but leaves it unclickable until a PlayShow; PlayDestroy withdraws it and keeps the node for the
 * next Arm. In between, a hide blocks presses without taking the picture away, and the inherited
 * OnUpdate lifts that through PlayShow.
 */
#include "games/deal/topup/UICaseDoubleButton.h"

#include "app/shell/common/RemoteConfigDefine.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace {

constexpr float DefaultAspect = 1.3274853f;
// How far the badge's centre lies inside the icon's corner, in badge sides.
constexpr float BadgeInset = 0.4f;

float AspectOf(Vec2 size, float otherwise) {
    return size.x > 0 && size.y > 0 ? size.x / size.y : otherwise;
}

} // namespace

REGISTER_CLASS(UICaseDoubleButton);

void UICaseDoubleButton::Arm() {
    armed = true;
    isResolved = isClickable = false;
    instance = this;
    iconIndex = zelto::RemoteConfig::GetInt(RemoteConfigDefine::CaseDoubleIcon, 0);
    // An index outside the list, such as 3 or -1 with three icons, becomes 0.
    if (iconIndex < 0 || iconIndex >= Count(iconVariants)) iconIndex = 0;
    if (!iconVariants.empty()) icon->SetSprite(iconVariants[iconIndex]);
    PlaceBadge();
    SetVisualShown(true);
    UpdateAvailabilityAds();
}

void UICaseDoubleButton::PlayHide() {
    isClickable = false;
    hiddenByCall = true;
}

void UICaseDoubleButton::PlayShow() {
    if (!armed || isResolved) return;
    hiddenByCall = false;
    // After a hide the visual is usually still at full size, so presses count again at once;
    // otherwise they wait for the pop-in.
    isClickable = IsFullyShown();
    if (isClickable) return;
    SetVisualShown(true);
    // Has to follow SetVisualShown, which sets the scale to 1.
    visual->SetLocalScale(0);
    Tween::Scale(visual, 1.0f, showDuration).Ease(Ease::OutBack).OnComplete(this, [this] { isClickable = true; });
}

void UICaseDoubleButton::PlayDestroy() {
    armed = false;
    StopOffering();
    SetVisualShown(false);
}

void UICaseDoubleButton::Describe(Fields& f) {
    CaseDoubleTrigger::Describe(f);
    f.Required("button", button);
    f.Required("visual", visual);
    f.Required("icon", icon);
    f.Required("adBadge", adBadge);
    f.Optional("badgeSize", badgeSize);
    f.Optional("iconVariants", iconVariants);
    f.Optional("iconVariantNames", iconVariantNames);
    f.Optional("showDuration", showDuration);
    f.Optional("pulseScale", pulseScale);
    f.Optional("pulseHalfPeriod", pulseHalfPeriod);
}

void UICaseDoubleButton::OnCreate() {
    live = this;
    button->onClick.Add(this, [this] { StartReward(); });
    SetVisualShown(false);
}

void UICaseDoubleButton::OnUpdate() {
    UpdatePulse();
    CaseDoubleTrigger::OnUpdate();
}

std::string UICaseDoubleButton::IconVariant() const {
    return iconIndex < Count(iconVariantNames) ? iconVariantNames[iconIndex] : std::to_string(iconIndex);
}

void UICaseDoubleButton::SetVisualShown(bool shown) {
    hiddenByCall = false;
    Tween::Kill(visual);
    visual->SetLocalScale(1);
    visual->SetActive(shown);
}

bool UICaseDoubleButton::IsFullyShown() const {
    return Slotted() && visual->LocalScale().x > 0.99f;
}

// The icon keeps its shape inside the visual, so its corner is not always the visual's.
void UICaseDoubleButton::PlaceBadge() {
    const float box = AspectOf(visual->Size(), DefaultAspect);
    const float picture = icon->GetSprite() ? AspectOf(icon->GetSprite().Size(), box) : box;
    // The shares of the visual that the picture covers: a box of 1.5 with a square picture gives
    // 0.667 by 1. At a badge size of 0.3 the badge then takes 0.2 by 0.3 in shares, which is
    // square on screen, and its centre lies at 0.753 and 0.88, so it sticks out of the picture's
    // corner by a tenth of its side.
    const Vec2 filled = glm::min(Vec2(picture / box, box / picture), 1.0f);
    const Vec2 side(badgeSize / box, badgeSize);
    const Vec2 centre = 0.5f + filled / 2.0f - side * BadgeInset;
    adBadge->SetPlacement({.anchorMin = centre - side / 2.0f, .anchorMax = centre + side / 2.0f});
}

void UICaseDoubleButton::UpdatePulse() {
    const bool wanted = Usable() && IsFullyShown();
    // Starting the tween anew in each frame would hold the icon at the start of its pulse.
    if (wanted == pulse.IsActive()) return;
    pulse.Kill();
    // A pulse can be cut off between sizes.
    icon->GetNode().SetLocalScale(1);
    if (wanted) pulse = Tween::Scale(icon, pulseScale, pulseHalfPeriod).Ease(Ease::InOutSine).Yoyo();
}
