/*
 * Offers a star or a time bonus in a pair level and hands the claimed amount to the in-game view.
 * SetParams picks the type, names the ad placement and draws the value, which stays in bonusValue
 * until a claim. The plain claim and the rewarded ad meet in BonusRewardHandler, the ad doubling
 * the multiplier first. The static ins remembers the latest popup so that a repeated request can
 * reuse it.
 */
#include "games/tilematch/popups/PairIngameBonus.h"

#include <array>

#include "app/shell/ads/GameModeAdsController.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/screens/PairInGameView.h"

namespace Ziriz2 {

REGISTER_CLASS(IngameBonusPopup);

Ref<IngameBonusPopup> IngameBonusPopup::Show(IngameBonusType type) {
    // Only a showing popup is reused: a hidden one kept would take a second key M and show nothing.
    if (ins && ins->GetNode().IsActive()) {
        // Reuse goes through the full SetParams, so the type may change and a new value replaces
        // the one on display.
        ins->SetParams(type);
        return ins;
    }
    ins = ShowWithParamsAndMethod<IngameBonusPopup>("Match_IngameBonus", zelto::PopupShowMethod::NO_QUEUE, type);
    return ins;
}

void IngameBonusPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("starBonusGroup", starBonusGroup);
    f.Optional("timeBonusGroup", timeBonusGroup);
    f.Optional("bonusDescText", bonusDescText);
    f.Optional("bonusText", bonusText);
    f.Optional("uiRewardAdsButton", uiRewardAdsButton);
    f.Optional("claimButton", claimButton);
}

void IngameBonusPopup::SetParams(IngameBonusType type) {
    ingameBonusType = type;
    const bool star = type == IngameBonusType::star;
    if (starBonusGroup) starBonusGroup->SetActive(star);
    if (timeBonusGroup) timeBonusGroup->SetActive(!star);
    if (bonusDescText) bonusDescText->SetText(star ? "Bonus Money" : "Bonus Time");
    // One string, the mode's placement name plus a suffix for the bonus type, serves as both the
    // placement and the action of the ad button.
    const std::string placement = GameModeAdsController::GetAdsPlacementName(GameModeEnum::Match) +
                                  (star ? "_segment_extra_comb" : "_segment_extra_time");
    if (uiRewardAdsButton) {
        uiRewardAdsButton->adsPlacementName = placement;
        uiRewardAdsButton->action = placement;
    }
    RandomStream& random = Random::Rules();
    if (star) {
        // bonusValue keeps the unscaled number: a draw of 7 shows 350 on the label, yet 7 is what
        // a plain claim passes to AddStarBonus.
        bonusValue = random.Range(5, 15);
        // The score shows stars at 50 each.
        if (bonusText) bonusText->SetText(std::to_string(bonusValue * 50));
    } else {
        static constexpr std::array kTimes{20, 30, 60};
        bonusValue = kTimes[random.Index(kTimes.size())];
        if (bonusText) bonusText->SetText(std::to_string(bonusValue));
    }
}

void IngameBonusPopup::OnStart() {
    BasePopupExt::OnStart();
    if (claimButton) claimButton->onClick.Add(this, &IngameBonusPopup::OnRewardClick);
    if (uiRewardAdsButton) uiRewardAdsButton->onAdsRewarded.Add(this, &IngameBonusPopup::OnAdsRewardClick);
}

void IngameBonusPopup::OnDestroy() {
    // Show may already have put a newer popup in ins, so an older one clears the reference only if
    // it still points to itself.
    if (ins.Get() == this) ins = nullptr;
}

void IngameBonusPopup::OnRewardClick() {
    BonusRewardHandler();
}

void IngameBonusPopup::OnAdsRewardClick() {
    // Must be set before the handler multiplies: a time bonus of 30 is then granted as 60.
    multiValue = 2;
    BonusRewardHandler();
}

void IngameBonusPopup::BonusRewardHandler() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    // With no broker or no view nothing is granted, but the popup still closes below.
    if (const Ref<InGameView> view = broker ? broker->GetInGameView() : Ref<InGameView>{}) {
        if (ingameBonusType == IngameBonusType::time) {
            view->AddTimeBonus(multiValue * bonusValue);
        } else {
            view->AddStarBonus(multiValue * bonusValue);
        }
    }
    Hide();
}

} // namespace Ziriz2
