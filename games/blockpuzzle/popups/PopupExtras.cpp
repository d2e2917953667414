/*
 * Fills, answers and closes four small popup classes that share no state with each other. The
 * longest path is the result: InitialMilestone resets the rung list, the ShowResult routine has
 * SetResultLogic end the saved run and pick a rung, SetResult moves the marker, and HandOver opens
 * the collect-money popup and hides this one. The rung travels between these steps in
 * milestoneData, and PrevStreak has to keep its value until SetResult has read it. The booster
 * popup needs Init before its reward arrives, since the reward adds whatever type Init stored.
 */
#include "games/blockpuzzle/popups/PopupExtras.h"

#include <algorithm>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/links/LinkUrl.h"
#include "framework/ui/widgets/UIRating.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/ladder/MilestoneReward.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/popups/PopupCollectMoney.h"
#include "platform/device/Device.h"

namespace tevrinquass {

REGISTER_CLASS(PopupMoreSettings);
REGISTER_CLASS(PopupResult);
REGISTER_CLASS(PopupAddBooster);
REGISTER_CLASS(RatingPopup);

Ref<PopupMoreSettings> PopupMoreSettings::Show() {
    return BasePopup::Show<PopupMoreSettings>(PopupConsts::POPUPMORESETTINGS);
}

void PopupMoreSettings::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("versionText", versionText);
    f.Optional("privacyPolicyUrl", privacyPolicyUrl);
    f.Action("OnClickPrivacyPolicy", &PopupMoreSettings::OnClickPrivacyPolicy);
}

void PopupMoreSettings::OnEnable() {
    versionText->SetText("Version: " + platform::Device::Current().appVersion);
}

void PopupMoreSettings::OnClickPrivacyPolicy() {
    // With no address set a tap does nothing.
    if (!privacyPolicyUrl.empty()) zelto::LinkUrl{privacyPolicyUrl}.Open();
}

Ref<PopupResult> PopupResult::Show() {
    return BasePopup::Show<PopupResult>(PopupConsts::POPUPRESULT);
}

void PopupResult::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("milestoneReward", milestoneReward);
    f.Action("OnClaim", &PopupResult::OnClaim);
}

void PopupResult::OnCreate() {
    BasePopup::OnCreate();
    gameplayManager = GameplayManager::Ins();
    milestoneReward->Init();
}

void PopupResult::OnStart() {
    if (const auto sound = SoundManager::Ins()) sound->PlayFail();
}

// Reads moneyModeEnum to choose the rung list, so InitialMilestone must have stored the mode
// first. CurrentStreak drops to 0 here while PrevStreak stays as it was, because the walk and the
// marker moves afterwards still start from it.
int PopupResult::SetResultLogic(bool win) {
    TQSaveData::Ins()->ClearProgress();
    BoardSaveData::Ins()->ClearAdventure();
    StreakProperty::CurrentStreak = 0;
    const Ladder::ResultRung result =
        Ladder::WalkResult(TevrinQuassConfig::Ins()->MoneyAdventureConfig->GetListMilestoneData(moneyModeEnum),
                           StreakProperty::PrevStreak, win);
    // Emptied first, so that a walk that pays nothing cannot leave an earlier rung to be handed
    // over. A rung that is found is copied into the popup.
    milestoneData.reset();
    if (result.rung) milestoneData = *result.rung;
    return result.index;
}

void PopupResult::InitialMilestone(MoneyModeEnum mode, bool win) {
    gameplayManager = GameplayManager::Ins();
    moneyModeEnum = mode;
    // ResetMilestone comes before the routine starts, so that the marker is placed on a list
    // already built for this mode.
    Tween::Delay(this, 0.05f, [this, win] {
        milestoneReward->ResetMilestone(moneyModeEnum);
        StartRoutine(this, ShowResult(win));
    });
}

Routine PopupResult::ShowResult(bool win) {
    // The saved run is ended before the first wait, so it is gone even if the popup closes during
    // the animation.
    const int indexRes = SetResultLogic(win);
    co_await WaitTimeCache::Wait0_5;
    milestoneReward->SetCurrentIndex(StreakProperty::PrevStreak);
    co_await WaitTimeCache::Wait0_2;
    SetResult(win, indexRes);
}

// Three endings. A win moves the marker to the rung reached and hands over after 2 s. A loss with
// a rung to pay, say reached 5 and indexRes 3, moves it to 5, then to 3 after 1 s, and hands over
// at 3 s. With no rung the marker is switched off after 1 s, and the handover again comes at 3 s.
// A negative index returns before any of this, so nothing is handed over.
void PopupResult::SetResult(bool win, int indexRes) {
    if (indexRes < 0) return;
    Log::Info("IndexRes: {}", indexRes);
    const int reached = StreakProperty::PrevStreak;
    if (milestoneData && win) {
        milestoneReward->MoveImageProgress(reached, false);
        HandOver(2);
    } else if (milestoneData) {
        milestoneReward->MoveImageProgress(reached, true);
        Tween::Delay(this, 1, [this, indexRes] { milestoneReward->MoveImageProgress(indexRes, false); });
        HandOver(3);
    } else {
        // A PrevStreak of -1 is raised to 0, which keeps the index inside the list.
        milestoneReward->MoveImageProgress(std::max(reached, 0), true);
        Tween::Delay(this, 1, [this] { milestoneReward->EnableCurrentProgress(false); });
        HandOver(3);
    }
}

void PopupResult::HandOver(float after) {
    Tween::Delay(this, after, [this] {
        // Show gets a pointer to this local copy, or null when no rung is paid. The copy lives
        // only until the callback returns, so the pointer must not be kept.
        const std::optional<MilestoneData> rung = milestoneData;
        PopupCollectMoney::Show(rung ? &*rung : nullptr, false);
        Hide();
    });
}

void PopupResult::OnClaim() {
    // A second tap would announce the return to the main menu again, so only the first one counts.
    if (std::exchange(claimed, true)) return;
    GameEvents::onBackMainMenu(true);
    GameEventBus::Send(Consts::GOTOTQMAINMENU);
    // Unscaled, so that the popup's closing does not depend on the game's time scale.
    Tween::Delay(this, 0.2f, [this] { Hide(); }).Unscaled();
}

Ref<PopupAddBooster> PopupAddBooster::Show() {
    return BasePopup::Show<PopupAddBooster>(PopupConsts::POPUPADDBOOSTER);
}

void PopupAddBooster::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("uIRewardAdsButton", uIRewardAdsButton);
    f.Required("icon", icon);
    f.Optional("bombSprite", bombSprite);
    f.Optional("eraseShapeSprite", eraseShapeSprite);
    f.Optional("oneTileSprite", oneTileSprite);
    f.Optional("rerollSprite", rerollSprite);
    f.Action("OnGetReward", &PopupAddBooster::OnGetReward);
}

// None has no placement and gives an empty string. The switch has no default, which lets a
// compiler warn when a new booster type is left out.
std::string PopupAddBooster::GetAdPlacement(BoosterType type) {
    switch (type) {
        case BoosterType::Bomb:
            return "tevrinquass_rw_booster_bomb";
        case BoosterType::EraseShape:
            return "tevrinquass_rw_booster_erase";
        case BoosterType::Reroll:
            return "tevrinquass_rw_booster_reroll";
        case BoosterType::OneTile:
            return "tevrinquass_rw_booster_oneblock";
        case BoosterType::None:
            break;
    }
    return {};
}

void PopupAddBooster::Init(BoosterType type) {
    boosterType = type;
    // Indexed by the numeric value of BoosterType, so the order here must follow the enum and not
    // the order of the fields. A new type needs its own entry, or the lookup runs past the end.
    // The null in slot 0 hides the icon.
    const Sprite* sprites[] = {nullptr, &bombSprite, &eraseShapeSprite, &rerollSprite, &oneTileSprite};
    const Sprite* sprite = sprites[static_cast<size_t>(type)];
    icon->GetNode().SetActive(sprite != nullptr);
    if (sprite) icon->SetSprite(*sprite);
    uIRewardAdsButton->adsPlacementName = GetAdPlacement(type);
    uIRewardAdsButton->action = GetAdPlacement(type);
}

void PopupAddBooster::OnGetReward() {
    // A reward reported twice adds one booster, as the flag is set on the first call and not
    // cleared again here.
    if (std::exchange(rewarded, true)) return;
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->AddBooster(boosterType);
    Hide();
}

void RatingPopup::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("uIRating", uIRating);
}

void RatingPopup::OnStart() {
    uIRating->onRated.Add(this, &RatingPopup::OnRating);
}

void RatingPopup::OnRating(int /*star*/) {
    // The popup is looked up on this component's own node, so the two have to sit together. The
    // number of stars makes no difference here.
    if (const Ref<Popup> popup = Get<Popup>()) popup->Hide();
}

} // namespace tevrinquass
