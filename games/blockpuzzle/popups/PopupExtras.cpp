#include "games/blockpuzzle/popups/PopupExtras.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/links/LinkUrl.h"
#include "framework/ui/widgets/UIRating.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/Consts.h"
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

int PopupResult::SetResultLogic(bool win) {
    if (win && StreakProperty::CheckBigWin()) return StreakProperty::GetMaxIndex();
    const MilestoneData* paid = StreakProperty::GetCurrentCheckPointBelow(false);
    return paid ? Ladder::IndexOf(StreakProperty::MilestoneDatas, paid) : -1;
}

void PopupResult::InitialMilestone(MoneyModeEnum /*moneyModeEnum*/, bool win) {
    const int index = SetResultLogic(win);
    const MilestoneData* rung = index >= 0 ? StreakProperty::GetMilestoneDataByIndex(index) : nullptr;
    if (rung) milestoneData = *rung;
    resultText->SetText("$" + Utility::FormatNumberWithoutPostFix(rung ? rung->Money : 0, ','));
}

void PopupResult::OnClaim() {
    if (std::exchange(claimed, true)) return;
    const std::optional<MilestoneData> rung = milestoneData;
    Hide();
    PopupCollectMoney::Show(rung ? &*rung : nullptr, false);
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
