/*
 * Draws the saved bank value against its current level, and keeps the popup and the home button in
 * step with the daily level change. UpdateUI is the popup's main path: PiggyManager first moves on
 * a level whose deadline has passed, then the level, value and deadline are read and written into
 * texts, bars and the purchase button. It runs on show and again when the countdown ends. Nothing
 * here writes the save record directly; that goes through PiggyManager, while PiggyRules decides
 * sale and fill.
 */
#include "games/tilematch/piggy/PiggyPopup.h"

#include <cmath>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/widgets/UIIAPButton.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/piggy/PiggyManager.h"
#include "games/tilematch/piggy/PiggyRules.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "games/tilematch/widgets/CountDowns.h"
#include "games/tilematch/widgets/UIKit.h"

namespace Match3::Feature::Piggy {
REGISTER_CLASS(PiggyPopup);
REGISTER_CLASS(UIPiggyButton);

namespace {

// Cuts towards zero instead of rounding, as CanBuy does, so the number shown agrees with the sale
// check: 299.9 shows as 299 and does not yet meet an unlock value of 300.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

} // namespace

// While `ins` is set a second call returns the same popup, so two quick taps on the button do not
// stack two of them.
Ref<PiggyPopup> PiggyPopup::Show() {
    if (ins) return ins;
    ins = ShowWithParamsAndMethod<PiggyPopup>("Piggy", zelto::PopupShowMethod::NO_QUEUE);
    return ins;
}

void PiggyPopup::Dismiss() {
    if (!ins) return;
    ins->Hide();
    ins = nullptr;
}

void PiggyPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("descriptionText", descriptionText);
    f.Optional("piggyDescriptionText", piggyDescriptionText);
    f.Required("piggyValueText", piggyValueText);
    f.Optional("piggyProgressor", piggyProgressor);
    f.Optional("unlockProgressor", unlockProgressor);
    f.Optional("minNode", minNode);
    f.Optional("maxNode", maxNode);
    f.Optional("unlockNode", unlockNode);
    f.Required("purchaseButton", purchaseButton);
    f.Optional("piggyTime", piggyTime);
    f.Optional("lockedNote", lockedNote);
}

void PiggyPopup::OnShow() {
    BasePopupExt::OnShow();
    UpdateUI();
    // The same method that fills the popup runs when the time is up, which also starts the next
    // countdown if the new deadline is already known.
    if (piggyTime) piggyTime->onEndCountdown.Add(this, &PiggyPopup::UpdateUI);
}

void PiggyPopup::OnHide() {
    BasePopupExt::OnHide();
    if (piggyTime) piggyTime->onEndCountdown.Remove(this);
    // Closing by another way than Dismiss must clear `ins` too, or Show would hand back a hidden
    // popup. The comparison keeps an older popup's hiding from clearing a newer one.
    if (ins.Get() == this) ins = nullptr;
}

void PiggyPopup::UpdateUI() {
    // Comes before the reads below because it may change the level, the value and the deadline;
    // after them the popup would show the old level.
    PiggyManager::CheckPiggyTime();
    piggyConfig = PiggyManager::GetPiggyConfig();
    if (!piggyConfig) return;
    const float value = Match3SaveData::Ins()->PiggyValue;
    if (titleText) titleText->SetText("Piggy (" + piggyConfig->name + ")");
    if (descriptionText) {
        descriptionText->SetText("Collect " + Whole(piggyConfig->piggyValue.max) +
                                 " coins to get the safe at a great price");
    }
    if (piggyDescriptionText) piggyDescriptionText->SetText(piggyConfig->description);
    // A deadline already past starts no countdown.
    const double left = Match3SaveData::Ins()->piggyTime.DiffSeconds();
    if (piggyTime && left > 0) piggyTime->StartWithDuration(static_cast<float>(left));
    const bool onSale = tilematch::piggy::CanBuy(*piggyConfig, value);
    purchaseButton->SetActive(onSale);
    if (lockedNote) lockedNote->SetActive(!onSale);
    if (onSale) {
        if (const Ref<zelto::UIIAPButton> buy = purchaseButton->Get<zelto::UIIAPButton>()) {
            // The product is looked up and set on each update while on sale, since the level and
            // with it the package may have changed.
            buy->SetData(zelto::UserStore::Ins()->Find(piggyConfig->packageId));
        }
    }
    CheckPiggyProgress();
    SetUnlockProgress();
}

void PiggyPopup::CheckPiggyProgress() {
    if (!piggyConfig) return;
    const float value = Match3SaveData::Ins()->PiggyValue;
    if (piggyProgressor) piggyProgressor->SetValueAtOnce(tilematch::piggy::Fill(*piggyConfig, value));
    piggyValueText->SetText(Whole(value));
    if (minNode && minNode->nodeText) minNode->nodeText->SetText(Whole(piggyConfig->piggyValue.min));
    if (maxNode && maxNode->nodeText) maxNode->nodeText->SetText(Whole(piggyConfig->piggyValue.max));
}

void PiggyPopup::SetUnlockProgress() {
    if (!piggyConfig) return;
    if (unlockProgressor) {
        // The mark is placed by the same Fill as the coins, so both bars share one scale: with min
        // 100, max 500 and unlock 300 it sits at 200 / 400 = 0.5.
        unlockProgressor->SetValueAtOnce(
            tilematch::piggy::Fill(*piggyConfig, static_cast<float>(piggyConfig->unlockValue)));
    }
    if (unlockNode && unlockNode->nodeText) unlockNode->nodeText->SetText(std::to_string(piggyConfig->unlockValue));
}

void UIPiggyButton::Describe(Fields& f) {
    UIBaseFeatureButton::Describe(f);
    f.Optional("uiCountDownTimeExt", uiCountDownTimeExt);
}

void UIPiggyButton::OnEnable() {
    UIBaseFeatureButton::OnEnable();
    PiggyManager::CheckPiggyTime();
    GameBroker::Subscribe("CheatNextDay", this, &UIPiggyButton::OnUpdateUI);
    if (uiCountDownTimeExt) uiCountDownTimeExt->onEndCountdown.Add(this, &UIPiggyButton::OnCountdownEnd);
    Restart();
}

void UIPiggyButton::OnDisable() {
    UIBaseFeatureButton::OnDisable();
    GameBroker::Unsubscribe("CheatNextDay", this);
    if (uiCountDownTimeExt) uiCountDownTimeExt->onEndCountdown.Remove(this);
}

void UIPiggyButton::OnUpdateUI(GameManager&) {
    Restart();
}

// Reads the saved deadline afresh each time. One that has passed starts nothing, which keeps
// OnCountdownEnd from firing again at once in a loop.
void UIPiggyButton::Restart() {
    const double left = Match3SaveData::Ins()->piggyTime.DiffSeconds();
    if (uiCountDownTimeExt && left > 0) uiCountDownTimeExt->StartWithDuration(static_cast<float>(left));
}

void UIPiggyButton::OnCountdownEnd() {
    PiggyManager::CheckPiggyTime();
    Restart();
}

void UIPiggyButton::ButtonHandler() {
    Opened(PiggyPopup::Show().Get());
}

} // namespace Match3::Feature::Piggy
