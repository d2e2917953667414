/*
 * Shows the state of one booster and starts it on a click. Three things drive the view: whether
 * the level unlocks it, whether BoosterManager lets it start, and how many the player owns. The
 * event handlers store the availability, while UpdateUI works out the unlock and reads the amount
 * afresh. A click goes to BoosterManager, whose start and end events come back here, and the end
 * event is where a used booster is taken from the inventory. All of these subscriptions last from
 * OnEnable to OnDisable.
 */
#include "games/watersort/boosters/UIBoosterButton.h"

#include <fmt/format.h>

#include "app/shell/ads/GameModeAdsController.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "games/watersort/boosters/BoosterManager.h"
#include "games/watersort/boosters/ShopBoosterPopup.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortShell.h"

namespace CoreKavo {

REGISTER_CLASS(UIBoosterButton);

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// The displayed level number: every tutorial level counts as 1.
int DisplayedLevel() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    // Without a config the tutorial group counts as 4 levels. Level 4 then displays as 1, level 5
    // as 5 - 4 + 1 = 2 and level 6 as 3.
    const int tutorial = config ? config->levelTutGroup : 4;
    const int level = WaterSortShell::Current().UserLevel();
    return level > tutorial ? level - tutorial + 1 : 1;
}

} // namespace

void UIBoosterButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("boosterType", boosterType);
    f.Optional("boosterButton", boosterButton);
    f.Optional("boosterIconList", boosterIconList);
    f.Optional("normalNode", normalNode);
    f.Optional("adsNode", adsNode);
    f.Optional("rewardAdsButton", rewardAdsButton);
    f.Optional("unlockedNode", unlockedNode);
    f.Optional("lockedNode", lockedNode);
    f.Optional("availableNode", availableNode);
    f.Optional("notAvailableNode", notAvailableNode);
    f.Optional("amountNode", amountNode);
    f.Optional("amountText", amountText);
    f.Optional("shopNode", shopNode);
    f.Optional("levelUnlockText", levelUnlockText);
    f.Optional("levelUnlockPrefix", levelUnlockPrefix);
    f.Action("OpenShop", &UIBoosterButton::OpenShop);
    f.Action("UpdateReference", &UIBoosterButton::UpdateReference);
}

void UIBoosterButton::UpdateReference() {
    // A button that is already assigned is kept. The search includes inactive children, so one
    // hidden at start is found too.
    if (!boosterButton) boosterButton = GetNode().GetInChildren<Button>(Search::IncludeInactive);
}

void UIBoosterButton::OpenShop() {
    if (booster) ShopBoosterPopup::Show(booster);
}

void UIBoosterButton::OnStart() {
    UpdateReference();
    if (boosterButton) boosterButton->onClick.Add(this, &UIBoosterButton::OnBoosterClick);
}

void UIBoosterButton::OnEnable() {
    // Has to come first: it sets the booster and levelUnlock that UpdateUI reads, and the booster
    // whose id the subscription below uses.
    InitUI();
    UpdateUI();
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) {
        boosters->onGameStart.Add(this, &UIBoosterButton::OnGameStart);
        boosters->onBoosterRefresh.Add(this, &UIBoosterButton::OnBoosterRefresh);
        boosters->onBoosterStart.Add(this, &UIBoosterButton::OnBoosterStart);
        boosters->onBoosterEnd.Add(this, &UIBoosterButton::OnBoosterEnd);
    }
    if (booster) {
        if (const Ref<zelto::UserInventory> inventory = zelto::UserInventory::Ins()) {
            // The inventory is keyed by the booster's numeric id as text. OnDisable must build the
            // same key, which holds because `booster` is only replaced in InitUI, on the next
            // enable.
            inventory->Subscribe(std::to_string(booster->Detail()->id), this, &UIBoosterButton::OnBoosterDataUpdated);
        }
    }
}

void UIBoosterButton::OnDisable() {
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) {
        boosters->onGameStart.Remove(this);
        boosters->onBoosterRefresh.Remove(this);
        boosters->onBoosterStart.Remove(this);
        boosters->onBoosterEnd.Remove(this);
    }
    if (booster) {
        if (const Ref<zelto::UserInventory> inventory = zelto::UserInventory::Ins()) {
            inventory->Unsubscribe(std::to_string(booster->Detail()->id), this, &UIBoosterButton::OnBoosterDataUpdated);
        }
    }
}

int64_t UIBoosterButton::Amount() const {
    return booster ? booster->Amount() : 0;
}

void UIBoosterButton::InitUI() {
    booster = Booster::GetBooster(boosterType);
    if (!booster) return;
    const BoosterDetail detail = booster->TypedDetail();
    for (const Ref<Image>& icon : boosterIconList) {
        if (icon) icon->SetSprite(detail.BigIcon());
    }
    levelUnlock = detail.LevelUnlock();
    // InitUI runs before UpdateUI, so isUnlocked is still the value from before this enable; a
    // button already found unlocked keeps its old text.
    if (levelUnlockText && !isUnlocked) levelUnlockText->SetText(fmt::format("{}{}", levelUnlockPrefix, levelUnlock));
    if (rewardAdsButton) {
        // InitUI runs on every enable. Clearing first keeps one handler, so a single ad can't
        // grant its reward several times; it also drops handlers added elsewhere.
        rewardAdsButton->onAdsRewarded.Clear();
        rewardAdsButton->onAdsRewarded.Add(this, &UIBoosterButton::OnAdsRewarded);
        // For a tracking name of "undo" the placement ends in "_booster_undo"; the action gets the
        // same string.
        const std::string placement =
            GameModeAdsController::GetAdsPlacementName(GameModeEnum::WaterSort) + "_booster_" + detail.TrackingName();
        rewardAdsButton->adsPlacementName = placement;
        rewardAdsButton->action = placement;
    }
}

void UIBoosterButton::UpdateUI() {
    // Reaching the unlock level is enough: with levelUnlock 5, displayed level 5 unlocks and 4
    // doesn't.
    isUnlocked = DisplayedLevel() >= levelUnlock;
    // Ownership chooses between these two nodes: 0 shows the ad offer, 1 or more the normal
    // button. Without a booster both are hidden.
    Show(adsNode, booster && Amount() < 1);
    Show(normalNode, booster && Amount() > 0);
    // The amount plays no part here, so the button can be pressed with none owned; OnBoosterClick
    // then does nothing.
    if (boosterButton) boosterButton->SetInteractable(isUnlocked && isAvailable);
    Show(lockedNode, !isUnlocked);
    Show(unlockedNode, isUnlocked);
    Show(availableNode, isUnlocked && isAvailable);
    // An unlocked booster shows exactly one of the available and not-available nodes, and a locked
    // one shows neither. If another booster is running, unlockedNode and notAvailableNode are both
    // on.
    Show(notAvailableNode, isUnlocked && !isAvailable);
    UpdateAmountUI();
}

void UIBoosterButton::UpdateAmountUI() {
    const int64_t amount = Amount();
    Show(amountNode, amount > 0);
    if (amountText) amountText->SetText(std::to_string(amount));
    Show(shopNode, amount < 1);
}

void UIBoosterButton::OnBoosterDataUpdated() {
    // Only the counter and the shop node follow an inventory change; the nodes set in UpdateUI
    // wait for its next call.
    UpdateAmountUI();
}

void UIBoosterButton::OnGameStart() {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    isAvailable = boosters && boosters->IsBoosterAvailable(boosterType);
    UpdateUI();
}

void UIBoosterButton::OnBoosterStart(BoosterType type, bool) {
    // The start of any booster blocks this button, whatever its type, because only one may run at
    // a time. Only the matching button goes on to mark itself as playing.
    isAvailable = false;
    if (type == boosterType) {
        WaterSortShell::Current().PlayBooster(type);
        isPlaying = true;
    }
    UpdateUI();
}

void UIBoosterButton::OnBoosterEnd(BoosterType type, bool success) {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    // The manager has already lowered its flag when this event arrives, so the answer is for the
    // state after the booster.
    isAvailable = boosters && boosters->IsBoosterAvailable(boosterType);
    if (type == boosterType) {
        isPlaying = false;
        // The booster is paid for here and not at the start, so an undo that failed or a shuffle
        // that was called off costs nothing. Every enabled button of this type would take one, so
        // there should be a single one per type.
        if (success && booster) booster->AddAmount(-1);
    }
    UpdateUI();
}

void UIBoosterButton::OnBoosterRefresh(BoosterType type) {
    // A refresh concerns one type only, unlike start and end, which change the availability of all
    // buttons.
    if (type != boosterType) return;
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    isAvailable = boosters && boosters->IsBoosterAvailable(boosterType);
    UpdateUI();
}

void UIBoosterButton::OnBoosterClick() {
    // isPlaying covers the time from the start event to the end event, so a second press during an
    // open shuffle is ignored.
    if (!isPlaying && Amount() > 0) HandleBooster();
}

void UIBoosterButton::HandleBooster() {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    if (!boosters) return;
    // The manager's methods test availability again before starting, so a button whose view is out
    // of date can't force a booster to run.
    switch (boosterType) {
        case BoosterType::Undo:
            boosters->DoUndo();
            return;
        case BoosterType::Shuffle:
            boosters->DoShuffle();
            return;
        case BoosterType::Tube:
            boosters->DoTube();
            return;
    }
}

void UIBoosterButton::OnAdsRewarded() {
    if (booster) booster->AddAmount(AmountByRewardAd);
    // Runs after the amount has grown, so the view can change from the ad offer to the normal
    // button straight away.
    UpdateUI();
}

} // namespace CoreKavo
