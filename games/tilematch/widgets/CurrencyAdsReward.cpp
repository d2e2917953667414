/*
 * Pays a currency against a small daily budget of rewarded ads. Enabling the widget runs
 * CheckAdsAmount, which refills the budget once the record's deadline has passed, locks or unlocks
 * the button to match, and starts the note's countdown when nothing is left. The end of that
 * countdown runs the same check again. CollectReward spends one use and pays, then refreshes the
 * text and repeats the check, so the button's state follows from the stored budget and not from a
 * copy in the widget.
 */
#include "games/tilematch/widgets/CurrencyAdsReward.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/widgets/UIKitTexts.h"

namespace Match3 {
REGISTER_CLASS(UICurrencyAdsReward);
}
namespace Ziriz2 {
REGISTER_CLASS(UICurrencyAdsReward);
}

namespace tilematch::widgets {

void CurrencyAdsReward::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("currencyId", currencyId);
    f.Optional("value", value);
    f.Optional("adsButton", adsButton);
    f.Optional("AdsNotReadyNode", AdsNotReadyNode);
    f.Optional("adsAmountText", adsAmountText);
    f.Action("CollectReward", &CurrencyAdsReward::CollectReward);
}

void CurrencyAdsReward::OnEnable() {
    CheckAdsAmount();
    ShowAdsAmountText();
    zelto::CollectingManager::PushAllowPopup();
}

void CurrencyAdsReward::CheckAdsAmount() {
    shell::MatchSaveRecord& save = shell::RecordOf(mode);
    if (save.coinAdsRewardTime.DiffSeconds() <= 0) {
        const auto refill = [] {
            UserProperty::CoinAdsReward.Set(3);
            zelto::UserData::Ins()->dirty = true;
        };
        // The budget and its new deadline, one day after today's midnight, land together: the triple mode writes them
        // at once, the pair mode at its next save.
        if (mode.fork == streak::Fork::Triple) {
            const zelto::LocalData::Together together({zelto::UserData::Ins()});
            refill();
            Match3::GrowTimeHandler::UpdateTimeByDay(save.coinAdsRewardTime, Match3::KeyTimeDefine::kCoinAdsReward, 1);
        } else {
            refill();
            Ziriz2::GrowTimeHelper::UpdateTimeByDay(save.coinAdsRewardTime, 1);
        }
    }
    const int budget = UserProperty::CoinAdsReward();
    if (adsButton) {
        // The plain button and the ad component on the same node are switched together, so neither
        // offers an ad that CollectReward would refuse to pay for.
        if (const Ref<Button> button = adsButton->Get<Button>()) button->SetInteractable(budget > 0);
        if (const auto ad = adsButton->Get<zelto::ads::UIRewardAdsButton>()) ad->SetEnabled(budget > 0);
    }
    if (AdsNotReadyNode) AdsNotReadyNode->SetActive(budget < 1);
    // A deadline already passed has just refilled the budget to 3, so an empty budget here means
    // that the deadline is still ahead and there is time to count.
    if (budget < 1) StartRefillCountdown(save.coinAdsRewardTime.DiffSeconds());
}

void CurrencyAdsReward::StartRefillCountdown(double seconds) {
    const Ref<GrowTime> grow =
        AdsNotReadyNode ? AdsNotReadyNode->GetInChildren<GrowTime>(Search::IncludeInactive) : Ref<GrowTime>{};
    if (!grow || !grow->uICountDown || seconds <= 0) return;
    // A countdown run out over a locked button would read wrong: at its end the budget refills and the note goes.
    grow->uICountDown->onEndCountdown.Remove(this, &CurrencyAdsReward::CheckAdsAmount);
    // The removal just above keeps this to one subscription, however many times the widget is
    // enabled or checked while the budget is empty.
    grow->uICountDown->onEndCountdown.Add(this, &CurrencyAdsReward::CheckAdsAmount);
    grow->uICountDown->StartWithDuration(static_cast<float>(seconds));
}

void CurrencyAdsReward::ShowAdsAmountText() {
    if (adsAmountText) adsAmountText->SetText(std::to_string(UserProperty::CoinAdsReward()));
}

void CurrencyAdsReward::CollectReward() {
    const int budget = UserProperty::CoinAdsReward();
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId);
    // An unknown currency id stops here too, before the budget is touched, so a reward that can't
    // be paid costs no use.
    if (budget <= 0 || !currency) return;
    {
        // The budget spent and the currency paid land together.
        // With the record, so the day's deadline that the budget belongs to is written with it.
        const zelto::LocalData::Together together(
            {zelto::UserCurrency::Ins(), zelto::UserData::Ins(), &shell::RecordOf(mode)});
        UserProperty::CoinAdsReward.Set(budget - 1);
        zelto::UserData::Ins()->dirty = true;
        currency->AddValue(value, true, "ad_reward", std::string(mode.word));
    }
    ShowAdsAmountText();
    // Matters most for the last use: the budget goes from 1 to 0, and this locks the button, shows
    // the note and starts its countdown.
    CheckAdsAmount();
}

} // namespace tilematch::widgets
