/*
 * Mirrors the combo on a badge while the component is enabled. Enabling clears the badge and
 * subscribes to the combo's events, and disabling unsubscribes. An update redraws the icon, text
 * and bar from the event's data, while one without a tier, or with a tier that isn't shown, clears
 * them just as a reset does. The icon alone has a hide delay, started again by each update that
 * shows it.
 */
#include "games/watersort/combo/UIComboView.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/play/WaterSortManager.h"

namespace CoreKavo {

REGISTER_CLASS(UIComboView);

void UIComboView::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("txtCombo", txtCombo);
    f.Optional("icon", icon);
    f.Optional("progressor", progressor);
    f.Optional("autoHideIconDelay", autoHideIconDelay);
}

void UIComboView::OnEnable() {
    // Nothing is read from a combo already under way, so its badge stays hidden until the next
    // update arrives.
    HideUIVisual();
    WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    manager->Combo().OnComboUpdated.Add(this, &UIComboView::UpdateUI);
    manager->Combo().OnComboReset.Add(this, &UIComboView::ResetUI);
}

void UIComboView::OnDisable() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) {
        manager->Combo().OnComboUpdated.Remove(this);
        manager->Combo().OnComboReset.Remove(this);
    }
}

void UIComboView::UpdateUI(const ComboRuntimeData& data) {
    if (!data.tier || !data.tier->showUI) {
        HideUIVisual();
        return;
    }
    if (icon) {
        if (data.tier->icon) {
            icon->SetSprite(data.tier->icon);
            icon->GetNode().SetActive(true);
            AutoHideIcon();
        } else {
            icon->GetNode().SetActive(false);
        }
    }
    if (txtCombo) {
        txtCombo->SetText(data.tier->name + "\nX" + std::to_string(data.hitCount));
        txtCombo->GetNode().SetActive(true);
    }
    if (progressor) {
        progressor->GetNode().SetActive(true);
        // With 1.5 seconds left of 6 the bar stands at 0.25; a maxTime of 0 or less gives an empty
        // bar instead of a division by zero.
        progressor->SetProgressAtOnce(data.maxTime > 0 ? data.timeLeft / data.maxTime : 0);
    }
}

void UIComboView::AutoHideIcon() {
    // The earlier delay has to end first, or it would hide the icon too soon, counted from an
    // older update.
    tweenHideIcon.Kill();
    tweenHideIcon = Tween::Delay(this, autoHideIconDelay, [this] {
        if (icon) icon->GetNode().SetActive(false);
    });
}

void UIComboView::HideUIVisual() {
    tweenHideIcon.Kill();
    if (icon) icon->GetNode().SetActive(false);
    if (txtCombo) {
        txtCombo->SetText("");
        txtCombo->GetNode().SetActive(false);
    }
    if (progressor) {
        progressor->SetProgressAtOnce(0);
        progressor->GetNode().SetActive(false);
    }
}

} // namespace CoreKavo
