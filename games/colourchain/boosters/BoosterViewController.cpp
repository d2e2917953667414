/*
 * Draws the booster bars from the config, the stock and the player's level, and handles presses on
 * their buttons. An enabled bar redraws its entries on each OnBoosterChanged, so code that changes
 * the stock through Add or Use need not touch the bar. The highlight is separate: SetActiveBooster
 * drives it, and a stock refresh leaves it alone. A press goes to the shop at zero stock,
 * otherwise to the onPressed callback shared by all buttons.
 */
#include "games/colourchain/boosters/BoosterViewController.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "app/shell/ads/GameModeAdsController.h"
#include "engine/core/Log.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterShopPopup.h"
#include "games/colourchain/level/SaveData.h"

namespace ZMR {

REGISTER_CLASS(BoosterViewController);
REGISTER_CLASS(BoosterUIButton);

void ZMR_Booster::Describe(Fields& f) {
    f.Optional("boosterBtn", boosterBtn);
    f.Optional("boosterIcon", boosterIcon);
    f.Optional("amountTextGO", amountTextGO);
    f.Optional("lockedGO", lockedGO);
    f.Optional("unlockedGO", unlockedGO);
    f.Optional("boosterTextAmountTxt", boosterTextAmountTxt);
    f.Optional("boosterType", boosterType);
}

void BoosterUI::Describe(Fields& f) {
    f.Required("BoostType", BoostType);
    f.Optional("BoosterBtnTransform", BoosterBtnTransform);
    f.Optional("BoosterBtn", BoosterBtn);
    f.Optional("BoosterImage", BoosterImage);
    f.Optional("Locked", Locked);
    f.Optional("Unlocked", Unlocked);
    f.Optional("Add", Add);
    f.Optional("AmountTextGO", AmountTextGO);
    f.Optional("ActiveParticle", ActiveParticle);
    f.Optional("AmountText", AmountText);
    f.Optional("UnlockAtLevelText", UnlockAtLevelText);
    f.Optional("WatchAdToAdd", WatchAdToAdd);
    f.Optional("WatchAdBtn", WatchAdBtn);
}

void BoosterViewController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("boosters", boosters);
}

void BoosterViewController::OnEnable() {
    live.push_back(this);
    BoosterSaveData::Ins()->OnBoosterChanged.Add(this, &BoosterViewController::UpdateAllBoosterStates);
    // Catches up with stock changes made while the bar was disabled and not subscribed.
    UpdateAllBoosterStates();
}

void BoosterViewController::OnDisable() {
    // Also drops references whose bar is already gone.
    std::erase_if(live, [this](const Ref<BoosterViewController>& bar) { return !bar || bar.Get() == this; });
    // The record is checked for null here, as the bar may be disabled after it has gone.
    if (const Ref<BoosterSaveData> stock = BoosterSaveData::Ins()) stock->OnBoosterChanged.Remove(this);
    // originalScales is kept on purpose: the next highlight needs the resting scale, not whatever
    // size the image stopped at.
    for (auto& [type, tween] : activeTweens) tween.Kill();
    activeTweens.clear();
}

void BoosterViewController::UpdateAllBoosterStates() {
    UpdateBoosterStates(boosters);
}

void BoosterViewController::UpdateBoosterStates(const std::vector<BoosterUI>& list) {
    for (const BoosterUI& entry : list) UpdateBoosterState(entry);
}

void BoosterViewController::UpdateBoosterState(const BoosterUI& entry) {
    const BoosterConfig* config = BoosterConfig::Ins();
    const BoosterData* data = config ? config->FindBoosterByType(entry.BoostType) : nullptr;
    // Without a record there is no unlock level to compare with, so the entry keeps its present
    // look.
    if (!data) {
        Log::Error("Booster config missing for {0}", BoostTypeName(entry.BoostType));
        return;
    }
    if (entry.WatchAdBtn) {
        std::string type = BoostTypeName(entry.BoostType);
        // The character goes through unsigned char because std::tolower is undefined for negative
        // values other than EOF.
        std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string placement =
            GameModeAdsController::GetAdsPlacementName(GameModeEnum::ZMR) + "_booster_" + type;
        entry.WatchAdBtn->adsPlacementName = placement;
        entry.WatchAdBtn->action = placement;
        // This method runs again on every stock change. Without the removal the handlers would
        // pile up, and after three refreshes one ad would add 15 instead of 5.
        entry.WatchAdBtn->onAdsRewarded.Remove(this);
        // The type is captured by value, so the handler does not depend on the entry reference,
        // which ends with this call.
        entry.WatchAdBtn->onAdsRewarded.Add(this, [boost = entry.BoostType] { BoosterSaveData::Ins()->Add(boost, 5); });
    }
    const int amount = BoosterSaveData::Ins()->GetAmount(entry.BoostType);
    // The same inclusive test as CheckIfBoosterIsUnlocked, made here on the record already found.
    const bool unlocked = ZMR_UserSaveData::Ins()->Level >= data->UnlockLevel;
    if (entry.Unlocked) entry.Unlocked->SetActive(unlocked);
    if (entry.Locked) entry.Locked->SetActive(!unlocked);
    if (entry.BoosterBtn) entry.BoosterBtn->SetInteractable(unlocked);
    if (entry.UnlockAtLevelText) entry.UnlockAtLevelText->SetText(fmt::format("Lv.{0}", data->UnlockLevel));
    if (entry.AmountText) entry.AmountText->SetText(std::to_string(amount));
    // The stock shows on a locked booster too, so that the player sees what waits for its level.
    if (entry.AmountTextGO) entry.AmountTextGO->SetActive(amount > 0);
    // The exact opposite of the count's condition: at 0 the "+" shows, from 1 on the count does.
    if (entry.Add) entry.Add->SetActive(amount < 1);
    // The ad button needs both the entry's WatchAdToAdd setting and an empty stock, so it
    // disappears as soon as its own reward arrives.
    if (entry.WatchAdBtn) entry.WatchAdBtn->GetNode().SetActive(entry.WatchAdToAdd && amount < 1);
}

void BoosterViewController::SetActiveBooster(std::optional<BoostType> type) {
    // Visits every entry rather than just the new one, so the previous highlight is put out in the
    // same pass.
    for (const BoosterUI& entry : boosters) {
        if (type && entry.BoostType == *type) {
            SetBoosterActive(entry);
        } else {
            SetBoosterInactive(entry);
        }
    }
}

Ref<Node> BoosterViewController::GetTransform(BoostType type) const {
    for (const BoosterUI& entry : boosters) {
        // The first entry of the type decides, even if its transform is unset; an empty reference
        // therefore means either no entry or no transform.
        if (entry.BoostType == type) return entry.BoosterBtnTransform;
    }
    return {};
}

void BoosterViewController::SetBoosterActive(const BoosterUI& entry) {
    if (!entry.BoosterImage) return;
    // try_emplace stores the scale only the first time. With a resting scale of 1, lighting the
    // entry again in mid-pulse at 1.1 still aims for 1.125; reading the current scale would aim
    // for about 1.24 and grow with each press.
    const Vec3 scale = originalScales.try_emplace(entry.BoostType, entry.BoosterImage->LocalScale()).first->second;
    // Ends the running tween first, so that two tweens do not set the scale of the same image.
    Tween::Kill(entry.BoosterImage);
    activeTweens[entry.BoostType] = Tween::Scale(entry.BoosterImage, scale * 1.125f, 0.5f).Ease(Ease::OutQuad).Yoyo();
    if (entry.ActiveParticle) entry.ActiveParticle->Play();
}

void BoosterViewController::SetBoosterInactive(const BoosterUI& entry) {
    if (!entry.BoosterImage) return;
    Tween::Kill(entry.BoosterImage);
    // An entry that was never lit has no stored scale and needs no tween back.
    if (const auto scale = originalScales.find(entry.BoostType); scale != originalScales.end()) {
        activeTweens[entry.BoostType] = Tween::Scale(entry.BoosterImage, scale->second, 0.2f).Ease(Ease::OutQuad);
    }
    if (entry.ActiveParticle) entry.ActiveParticle->StopAndClear();
}

void BoosterViewController::Rename() {
    const BoosterConfig* config = BoosterConfig::Ins();
    for (const BoosterUI& entry : boosters) {
        const BoosterData* data = config ? config->FindBoosterByType(entry.BoostType) : nullptr;
        if (!data) {
            Log::Warning("Booster config missing for {0}", BoostTypeName(entry.BoostType));
            continue;
        }
        // The button's own node is preferred; the transform stands in for entries without a button
        // reference.
        Node* button = entry.BoosterBtn ? &entry.BoosterBtn->GetNode() : entry.BoosterBtnTransform.Get();
        if (button) button->SetName("Booster - " + data->BoosterName);
    }
}

void BoosterUIButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("boostType", boostType);
    f.Action("Click", &BoosterUIButton::Click);
}

void BoosterUIButton::Click() {
    // Ours: at zero the "+" offers three more for a rewarded ad.
    if (!BoosterSaveData::Ins()->HasBooster(boostType)) {
        BoosterShopPopup::Show(boostType, 3);
        return;
    }
    // Empty until a game sets it, and then a press with stock does nothing. The stock is not
    // reduced here.
    if (onPressed) onPressed(boostType);
}

} // namespace ZMR
