#include "games/blockpuzzle/popups/PopupExtras.h"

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
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/data/Utility.h"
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
    if (!privacyPolicyUrl.empty()) zelto::LinkUrl{privacyPolicyUrl}.Open();
}

Ref<PopupResult> PopupResult::Show() {
    return BasePopup::Show<PopupResult>(PopupConsts::POPUPRESULT);
}

void PopupResult::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("resultText", resultText);
    f.Action("OnClaim", &PopupResult::OnClaim);
}

void PopupResult::OnStart() {
    SoundManager::PlayFail();
}

int PopupResult::SetResultLogic(bool win) {
    TQSaveData::Ins()->ClearProgress();
    BoardSaveData::Ins()->ClearAdventure();
    StreakProperty::CurrentStreak = 0;
    const Ladder::ResultRung result =
        Ladder::WalkResult(TevrinQuassConfig::Ins()->MoneyAdventureConfig->GetListMilestoneData(moneyModeEnum),
                           StreakProperty::PrevStreak, win);
    milestoneData.reset();
    if (result.rung) milestoneData = *result.rung;
    return result.index;
}

void PopupResult::InitialMilestone(MoneyModeEnum mode, bool win) {
    moneyModeEnum = mode;
    Tween::Delay(this, 0.05f, [this, win] {
        const int index = SetResultLogic(win);
        if (index < 0) return;
        Tween::Delay(this, 0.7f, [this, win, index] { SetResult(win, index); });
    });
}

void PopupResult::SetResult(bool win, int indexRes) {
    Log::Info("IndexRes: {}", indexRes);
    resultText->SetText("$" + Utility::FormatNumberWithoutPostFix(milestoneData ? milestoneData->Money : 0, ','));
    // A win shows its rung for 2 s; a loss shows the fall for 3 s.
    Tween::Delay(this, win && milestoneData ? 2.0f : 3.0f, [this] {
        const std::optional<MilestoneData> rung = milestoneData;
        PopupCollectMoney::Show(rung ? &*rung : nullptr, false);
        Hide();
    });
}

void PopupResult::OnClaim() {
    if (std::exchange(claimed, true)) return;
    GameEvents::onBackMainMenu(true);
    GameEventBus::Send(Consts::GOTOTQMAINMENU);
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
    const Sprite* sprites[] = {nullptr, &bombSprite, &eraseShapeSprite, &rerollSprite, &oneTileSprite};
    const Sprite* sprite = sprites[static_cast<size_t>(type)];
    icon->GetNode().SetActive(sprite != nullptr);
    if (sprite) icon->SetSprite(*sprite);
    uIRewardAdsButton->adsPlacementName = GetAdPlacement(type);
    uIRewardAdsButton->action = GetAdPlacement(type);
}

void PopupAddBooster::OnGetReward() {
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
    if (const Ref<Popup> popup = Get<Popup>()) popup->Hide();
}

} // namespace tevrinquass
