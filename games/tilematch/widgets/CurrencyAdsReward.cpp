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
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3 {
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
    const Ref<Match3::Match3SaveData> save = Match3::Match3SaveData::Ins();
    if (save->coinAdsRewardTime.DiffSeconds() <= 0) {
        UserProperty::CoinAdsReward.Set(3);
        zelto::UserData::Ins()->dirty = true;
        // One day after today's midnight.
        save->coinAdsRewardTime.UpdateTimeByDay(save->TimeKey(10), 1);
        save->dirty = true;
    }
    const int budget = UserProperty::CoinAdsReward();
    if (adsButton) {
        if (const Ref<Button> button = adsButton->Get<Button>()) button->SetInteractable(budget > 0);
        if (const auto ad = adsButton->Get<zelto::ads::UIRewardAdsButton>()) ad->SetEnabled(budget > 0);
    }
    if (AdsNotReadyNode) AdsNotReadyNode->SetActive(budget < 1);
}

void CurrencyAdsReward::ShowAdsAmountText() {
    if (adsAmountText) adsAmountText->SetText(std::to_string(UserProperty::CoinAdsReward()));
}

void CurrencyAdsReward::CollectReward() {
    const int budget = UserProperty::CoinAdsReward();
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId);
    if (budget <= 0 || !currency) return;
    {
        // The budget spent and the currency paid land together.
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), zelto::UserData::Ins()});
        UserProperty::CoinAdsReward.Set(budget - 1);
        zelto::UserData::Ins()->dirty = true;
        currency->AddValue(value, true, "ad_reward", std::string(mode.word));
    }
    ShowAdsAmountText();
    CheckAdsAmount();
}

} // namespace tilematch::widgets
