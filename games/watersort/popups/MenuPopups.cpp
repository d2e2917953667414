/*
 * Opens the mode's small popups by name and passes their buttons on to WaterSortPhase, which
 * replays the level or returns to the lobby. Except for the unlock popup, each class holds its
 * open popup in a static `instance`: Show hands that one back instead of opening a second, and
 * OnHide lets it go. Native ads are shown once a popup has fully appeared and hidden as it starts
 * to leave. The unlock popup keeps no instance, and fills itself from the config by item id.
 */
#include "games/watersort/popups/MenuPopups.h"

#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/watersort/ads/AdsExt.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/screens/PlayButtons.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/tracking/GameTrackingKey.h"
#include "games/watersort/tracking/WaterSortSaveData.h"
#include "games/watersort/waterstreak/WaterStreakPopups.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"

namespace CoreKavo {

REGISTER_CLASS(MenuIngamePopup);
REGISTER_CLASS(MenuIngameWSPopup);
REGISTER_CLASS(MenuMainWSPopup);
REGISTER_CLASS(LevelPlayPopup);
REGISTER_CLASS(ToastPopup);
REGISTER_CLASS(UnlockItemPopup);

Ref<MenuIngamePopup> MenuIngamePopup::Show() {
    if (!instance) instance = BasePopup::Show<MenuIngamePopup>(MenuIngamePopupName, zelto::PopupShowMethod::NO_QUEUE);
    return instance;
}

void MenuIngamePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnReplay", &MenuIngamePopup::OnReplay);
    f.Action("OnHome", &MenuIngamePopup::OnHome);
    f.Optional("nativeAds", nativeAds);
}

void MenuIngamePopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->Show();
}

void MenuIngamePopup::OnWillHide() {
    // The ad goes first, before the base class begins its part of the hiding.
    if (nativeAds) nativeAds->Hide();
    BasePopup::OnWillHide();
}

void MenuIngamePopup::OnReplay() {
    WaterSortPhase::LevelFailTryAgain();
    Hide();
}

void MenuIngamePopup::OnHome() {
    AdsExt::ShowInterstitial(GameTrackingKey::level_quit, "");
    WaterSortPhase::BackToLobby();
    Hide();
}

void MenuIngamePopup::OnHide() {
    // Only the popup that is the current one clears the reference, so another one's hiding can't
    // drop it. The other OnHide methods here keep the same rule.
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

// Opens the same popup name as MenuIngamePopup but holds its own `instance`, so neither class's
// Show knows of a popup the other has open.
Ref<MenuIngameWSPopup> MenuIngameWSPopup::Show() {
    if (!instance) instance = BasePopup::Show<MenuIngameWSPopup>(MenuIngamePopupName, zelto::PopupShowMethod::NO_QUEUE);
    return instance;
}

void MenuIngameWSPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnReplay", &MenuIngameWSPopup::OnReplay);
    f.Action("OnHome", &MenuIngameWSPopup::OnHome);
}

void MenuIngameWSPopup::OnReplay() {
    AdsExt::ShowInterstitial(GameTrackingKey::level_restart, AdsExt::Placement("_restart_level"));
    WaterSortPhase::LevelFailTryAgain();
    Hide();
}

// Leaving can cost a streak, so it is asked about first when there is something to lose. A streak
// of 3 with 5 steps made opens the keep popup with 3, and neither the ad nor the lobby follows
// from here. A streak of 3 with no step made, a streak of 0, or no manager goes straight to the ad
// and the lobby.
void MenuIngameWSPopup::OnHome() {
    Hide();
    const WaterSortManager* manager = WaterSortManager::Ins();
    if (WaterStreakSystem::Streak() != 0 && manager && manager->CountStep() != 0) {
        WaterStreakKeepPopup_Custom::Show(WaterStreakSystem::Streak());
        return;
    }
    AdsExt::ShowInterstitial(GameTrackingKey::level_quit, AdsExt::Placement("_quit_level"));
    WaterSortPhase::BackToLobby();
}

void MenuIngameWSPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

Ref<MenuMainWSPopup> MenuMainWSPopup::Show() {
    if (!instance) instance = BasePopup::Show<MenuMainWSPopup>("WS_MenuMainPopup", zelto::PopupShowMethod::NO_QUEUE);
    return instance;
}

void MenuMainWSPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("CloseWaterSort", &MenuMainWSPopup::CloseWaterSort);
}

void MenuMainWSPopup::CloseWaterSort() {
    WaterSortPhase::BackToLobby();
    Hide();
}

void MenuMainWSPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

Ref<LevelPlayPopup> LevelPlayPopup::Show() {
    // Takes its turn in the popup queue, where the menus and the toast ask for NO_QUEUE.
    if (!instance) instance = BasePopup::Show<LevelPlayPopup>("WS_LevelPlayPopup", zelto::PopupShowMethod::QUEUE);
    return instance;
}

void LevelPlayPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("nativeAds", nativeAds);
    f.Optional("btnPlay", btnPlay);
}

void LevelPlayPopup::OnShow() {
    BasePopup::OnShow();
    // Registered under this popup as the key, which OnWillHide uses to take it off again. Each
    // showing thus adds one listener, and a play pressed during the hiding no longer calls Hide.
    if (btnPlay) btnPlay->onPlay.Add(this, [this] { Hide(); });
}

void LevelPlayPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->Show();
}

void LevelPlayPopup::OnWillHide() {
    if (btnPlay) btnPlay->onPlay.Remove(this);
    if (nativeAds) nativeAds->Hide();
    BasePopup::OnWillHide();
}

void LevelPlayPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

// The text is set on every call, also when the toast is already open. The closing delay is not
// started anew by that: a message that comes 1.5 s into the two seconds has about half a second
// left.
Ref<ToastPopup> ToastPopup::Show(const std::string& message) {
    if (!instance) instance = BasePopup::Show<ToastPopup>("WS_ToastPopup", zelto::PopupShowMethod::NO_QUEUE);
    instance->_message = message;
    instance->UpdateUI();
    return instance;
}

void ToastPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("_tmpDescription", _tmpDescription);
}

void ToastPopup::UpdateUI() {
    if (_tmpDescription) _tmpDescription->SetText(_message);
}

void ToastPopup::OnShowDone() {
    BasePopup::OnShowDone();
    // Counted from the end of the show animation and in unscaled time, so a toast also closes
    // while the game's time is stopped.
    Tween::Delay(this, ShowSeconds, [this] { Hide(); }).Unscaled();
}

void ToastPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

Ref<UnlockItemPopup> UnlockItemPopup::Show(int itemId) {
    // Saved before the popup is asked for, so the item stays unlocked even when UpdateUI finds no
    // entry for it and closes the popup.
    SaveData::WaterSortSaveData::Ins()->Unlock(itemId);
    const Ref<UnlockItemPopup> popup = BasePopup::Show<UnlockItemPopup>("WS_UnlockItemPopup");
    // The id has to be in place before UpdateUI, which looks the item up by it; the default of -1
    // stands for no item chosen yet.
    popup->itemId = itemId;
    popup->UpdateUI();
    return popup;
}

void UnlockItemPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtTitle", txtTitle);
    f.Optional("txtSubtitle", txtSubtitle);
    f.Optional("txtDescription", txtDescription);
    f.Optional("parentItem", parentItem);
    f.Optional("anim", anim);
}

void UnlockItemPopup::OnShow() {
    BasePopup::OnShow();
    if (anim) anim->Rewind();
}

void UnlockItemPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (anim) anim->Restart();
}

void UnlockItemPopup::UpdateUI() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const UnlockStatAsset* item = config ? config->unlockStatConfig.FindById(itemId) : nullptr;
    // Without a config or an entry for the id there is nothing to present, so the popup closes and
    // its labels stay as they were.
    if (!item) {
        Hide();
        return;
    }
    if (txtTitle) txtTitle->SetText(item->title);
    if (txtSubtitle) txtSubtitle->SetText(item->subTitle);
    if (txtDescription) txtDescription->SetText(item->description);
    if (parentItem) {
        // Whatever the holder contained is removed first, so the new item stands there alone. An
        // item with no prefab leaves the holder empty.
        for (Node* child : parentItem->Children()) child->Destroy();
        if (item->prefabUnlock) item->prefabUnlock.Instantiate(parentItem);
    }
}

} // namespace CoreKavo
