/*
 * Subscribes to the level's combo events and turns the running cash total into a label that counts
 * up and later hides itself. Each combo update leads to SetCash, which shows the node, restarts
 * the hide delay and starts a count-up only when the total has changed. A reset stops both tweens
 * and sets the shown and target amounts to 0, so the next combo counts up from nothing.
 */
#include "games/watersort/combo/UICashWallet.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/play/WaterSortManager.h"

namespace CoreKavo {

REGISTER_CLASS(UICashWallet);

void UICashWallet::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("txtValue", txtValue);
    f.Optional("tweenDuration", tweenDuration);
    f.Optional("visibleDuration", visibleDuration);
}

void UICashWallet::OnCreate() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) {
        manager->Combo().OnComboUpdated.Add(this, &UICashWallet::OnComboUpdated);
        manager->Combo().OnComboReset.Add(this, &UICashWallet::OnComboReset);
    }
    // Hidden until the combo pays.
    OnComboReset();
}

void UICashWallet::OnDestroy() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) {
        manager->Combo().OnComboUpdated.Remove(this);
        manager->Combo().OnComboReset.Remove(this);
    }
}

void UICashWallet::OnComboUpdated(const ComboRuntimeData&) {
    if (WaterSortManager* manager = WaterSortManager::Ins()) SetCash(manager->Combo().TotalCash());
}

void UICashWallet::Write() {
    // Rounds down, so a count-up that has reached 12.9 still shows "12K".
    if (txtValue) txtValue->SetText(std::to_string(static_cast<int64_t>(std::floor(currentCash))) + "K");
}

void UICashWallet::SetCash(float value) {
    if (value <= 0) {
        GetNode().SetActive(false);
        if (txtValue) txtValue->SetText("0");
        return;
    }
    GetNode().SetActive(true);
    if (visibleDuration > 0) {
        // This comes before the equal-total return below, so a timer update also restarts the
        // delay and keeps the wallet visible.
        hideTween.Kill();
        hideTween = Tween::Delay(App, visibleDuration, [self = Ref<UICashWallet>(this)] {
                        if (self) self->GetNode().SetActive(false);
                    }).Unscaled();
    }
    // The timer's updates every frame bring the same total: the count-up under way goes on.
    if (value == targetCash) return;
    targetCash = value;
    cashTween.Kill();
    // Starts from the amount on screen, not from the old target: a hit that lands at 7 on the way
    // to 10 counts on from 7.
    cashTween = Tween::Float(App, currentCash, value, tweenDuration, [self = Ref<UICashWallet>(this)](float shown) {
                    if (!self) return;
                    self->currentCash = shown;
                    self->Write();
                }).Ease(Ease::OutQuad);
}

void UICashWallet::OnComboReset() {
    // Both tweens end before the amounts are cleared, or a running count-up would write its own
    // amount over the 0.
    cashTween.Kill();
    hideTween.Kill();
    currentCash = 0;
    targetCash = 0;
    if (txtValue) txtValue->SetText("0");
    GetNode().SetActive(false);
}

} // namespace CoreKavo
