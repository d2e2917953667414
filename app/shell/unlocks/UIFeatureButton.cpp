/*
 * Draws a feature's button from its detail and the player's progress. Enabling subscribes to the
 * feature's scope and draws the present state; an announcement then punches the container and
 * redraws partway through. A redraw runs from OnUpdateUI through UpdateUnlockUI to
 * SetAvailabilityUI, each of which a subclass can override. The detail must be set before the
 * base's OnEnable, and OnDisable undoes the subscriptions under the same test for it.
 */
#include "app/shell/unlocks/UIFeatureButton.h"

#include "app/shell/unlocks/FeatureManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/core/texts/StringExt.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace {

// How far into the punch the new look appears.
constexpr float RedrawShare = 0.6f;

void SetShown(const NodeRef& part, bool shown) {
    if (part) part->SetActive(shown);
}

} // namespace

REGISTER_CLASS(UIFeatureButton);
REGISTER_CLASS(UICustomFeatureButton);

void UIFeatureButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("layoutElement", layoutElement);
    f.Optional("container", container);
    f.Optional("availableNode", availableNode);
    f.Optional("notAvailableNodes", notAvailableNodes);
    f.Optional("timeNode", timeNode);
    f.Optional("uiCountdownTime", uiCountdownTime);
    f.Optional("lockNode", lockNode);
    f.Optional("unlockRequireText", unlockRequireText);
    f.Optional("notificationNode", notificationNode);
    f.Optional("eventName", eventName);
    f.Optional("actionName", actionName);
    f.Optional("unlockPrefix", unlockPrefix);
    f.Optional("unlockSuffix", unlockSuffix);
    f.Optional("updateDuration", updateDuration);
    f.Optional("appearScale", appearScale);
    f.Optional("appearEase", appearEase);
    f.Optional("appearVibrato", appearVibrato);
}

void UIFeatureButton::OnCreate() {
    if (!button) button = GetNode().GetInChildren<Button>(Search::IncludeInactive);
    if (!layoutElement) layoutElement = Get<LayoutElement>();
    // The badge and the countdown start hidden; nothing in this class shows them unasked, so that
    // is left to a subclass.
    SetNotificationUI(false);
    SetTimeUI(false);
}

void UIFeatureButton::OnEnable() {
    if (!featureDetail) return SetActive(false);

    FeatureManager& manager = *FeatureManager::Ins();
    // No call on subscribing: it would play the punch at each enabling and not just on news.
    manager.Subscribe(std::to_string(featureDetail->id), this, &UIFeatureButton::OnFeatureUpdate, false);
    button->onClick.Add(this, &UIFeatureButton::OnButtonClick);
    if (uiCountdownTime) uiCountdownTime->onEndCountdown.Add(this, &UIFeatureButton::OnEndCountdown);
    // While its news waits, the button keeps its earlier look, so that the change is seen when
    // NotifyAllUpdate announces it.
    if (!manager.IsManualUpdate(featureDetail->id)) OnUpdateUI();
}

void UIFeatureButton::OnDisable() {
    if (!featureDetail) return;
    // The manager may be gone by now, and then there is nothing to unsubscribe from.
    if (const auto manager = FeatureManager::Ins()) manager->Unsubscribe(std::to_string(featureDetail->id), this);
    if (button) button->onClick.Remove(this);
    if (uiCountdownTime) uiCountdownTime->onEndCountdown.Remove(this);
}

void UIFeatureButton::OnFeatureUpdate() {
    if (!container) return OnUpdateUI();
    Tween::PunchScale(container, appearScale, updateDuration, {.vibrato = appearVibrato}).Ease(appearEase);
    // At the defaults the new look comes 0.6 * 0.8 = 0.48 seconds in, while the container is still
    // moving and hides the switch.
    Tween::Delay(this, RedrawShare * updateDuration, [this] { OnUpdateUI(); });
}

void UIFeatureButton::OnUpdateUI() {
    isUnlocked = FeatureManager::IsUnlocked(*featureDetail);
    UpdateUnlockUI(isUnlocked);
}

void UIFeatureButton::UpdateUnlockUI(bool unlocked) {
    SetAvailabilityUI(unlocked);
    SetShown(lockNode, !unlocked);
    SetShown(unlockRequireText, !unlocked);
    if (!unlockRequireText || unlocked) return;

    const FeatureUnlockConfig& unlock = featureDetail->unlockConfig;
    // The number shown is the least that unlocks: a value of 5 gives 5 when inclusive and 6 when
    // not. In 64 bits the 1 can be added even to the largest int.
    const int64_t firstUnlocked = int64_t{unlock.GetValue()} + (unlock.isInclusive ? 0 : 1);
    unlockRequireText->SetText(fmt::format("{} {} {}", StringExt::ToLocalized(unlockPrefix), firstUnlocked,
                                           StringExt::ToLocalized(unlockSuffix)));
}

void UIFeatureButton::SetAvailabilityUI(bool available) {
    SetShown(availableNode, available);
    for (const Ref<Node>& node : notAvailableNodes) SetShown(node, !available);
    button->SetInteractable(available);
}

// Sets the same interactable flag as SetAvailabilityUI, so the later of the two calls decides. A
// hidden button also leaves the layout, so that it holds no gap open.
void UIFeatureButton::SetVisibilityUI(bool active) {
    SetShown(container, active);
    if (layoutElement) layoutElement->SetIgnoreLayout(!active);
    button->SetInteractable(active);
}

void UIFeatureButton::SetTimeUI(bool active) {
    SetShown(timeNode, active);
}

// Pass a real float: an int or a double is ambiguous between this and the bool overload. Without a
// countdown it returns early and leaves `timeNode` as it was.
void UIFeatureButton::SetTimeUI(float seconds) {
    if (!uiCountdownTime) return;
    SetTimeUI(seconds > 0);
    if (seconds <= 0) return;
    uiCountdownTime->SetEnabled(true);
    uiCountdownTime->StartWithDuration(seconds);
}

void UIFeatureButton::SetNotificationUI(bool active) {
    SetShown(notificationNode, active);
}

void UIFeatureButton::OnButtonClick() {
    zelto::TrackingManager::SendEvent(eventName, {{"name", actionName}});
    // A click counts as having seen the news, so NotifyAllUpdate won't announce it afterwards.
    FeatureManager::Ins()->RemoveFeatureUpdate(featureDetail->id);
}

void UICustomFeatureButton::Describe(Fields& f) {
    UIFeatureButton::Describe(f);
    f.Optional("customFeatureId", customFeatureId);
}

void UICustomFeatureButton::OnEnable() {
    // Looked up before the base runs, since the base switches the button off when it finds no
    // detail.
    featureDetail = FeatureConfigs::Ins()->GetCustomFeatureDetail(customFeatureId);
    UIFeatureButton::OnEnable();
}
