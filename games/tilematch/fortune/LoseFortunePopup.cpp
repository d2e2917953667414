/*
 * Offers a way to play on after a loss, with one popup at a time held in ins. Showing it
 * subscribes to the coin and booster balances and, on a failed level, starts a routine that
 * reveals the continue buttons in turn. The button handlers check continued and any price, take
 * the payment, and meet in Continue, which closes the popups and calls the level's hook. isOutBox
 * decides both the coin price and which hook runs.
 */
#include "games/tilematch/fortune/LoseFortunePopup.h"

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/popups/LevelLossPopups.h"
#include "games/tilematch/shell/Match3Services.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace Match3::Feature::FortunePath {
REGISTER_CLASS(LoseFortunePopup);

namespace {

void Reveal(const Ref<Node>& node, float seconds) {
    if (!node) return;
    node->SetActive(true);
    // Grows from the scale Conceal left at 0; a node that was not concealed first would simply
    // appear.
    Tween::Scale(node, 1, seconds);
}

void Conceal(const Ref<Node>& node) {
    if (!node) return;
    node->SetLocalScale(Vec3(0));
    node->SetActive(false);
}

} // namespace

Ref<LoseFortunePopup> LoseFortunePopup::Show(bool isFail) {
    // An empty result means a popup is already up. The two-argument Show then leaves that popup's
    // isOutBox and price unchanged.
    if (ins) return {};
    ins = ShowWithParamsAndMethod<LoseFortunePopup>("LoseFortune", zelto::PopupShowMethod::NO_QUEUE);
    if (ins) ins->ShowLevelFail(isFail);
    return ins;
}

Ref<LoseFortunePopup> LoseFortunePopup::Show(bool isFail, bool isOutBox) {
    const Ref<LoseFortunePopup> popup = Show(isFail);
    if (popup) {
        popup->isOutBox = isOutBox;
        // The price depends on isOutBox, so a label drawn before the flag was set has to be drawn
        // again.
        popup->UpdateUI();
    }
    return popup;
}

void LoseFortunePopup::Dismiss() {
    if (ins) ins->Hide();
    ins = nullptr;
}

void LoseFortunePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("homeButton", homeButton);
    f.Optional("continueAds", continueAds);
    f.Optional("continueNoAds", continueNoAds);
    f.Optional("continueBooster", continueBooster);
    f.Optional("continueGold", continueGold);
    f.Optional("costText", costText);
    f.Optional("_timePerTween", _timePerTween);
    f.Action("HomeBtnClick", &LoseFortunePopup::HomeBtnClick);
    f.Action("OnBackButtonClick", &LoseFortunePopup::OnBackButtonClick);
    f.Action("ContinueCoinBtnClick", &LoseFortunePopup::ContinueCoinBtnClick);
    f.Action("ContinueBooster", &LoseFortunePopup::ContinueBooster);
    f.Action("ContinueAdsBtnClick", &LoseFortunePopup::ContinueAdsBtnClick);
    f.Action("ContinueNoAdsBtnClick", &LoseFortunePopup::ContinueNoAdsBtnClick);
}

void LoseFortunePopup::ShowLevelFail(bool fail) {
    isFail = fail;
    if (continueAds) continueAds->SetActive(isFail);
    if (homeButton) homeButton->SetActive(!isFail);
}

// Hides all four offers so that none can be seen before Buttons reveals it.
void LoseFortunePopup::OnStart() {
    Conceal(continueAds);
    Conceal(continueNoAds);
    Conceal(continueBooster);
    Conceal(continueGold);
    if (homeButton) homeButton->SetActive(!isFail);
}

void LoseFortunePopup::OnShow() {
    BasePopup::OnShow();
    Coin::Subscribe(this, &LoseFortunePopup::UpdateUI);
    ThrowOut::Subscribe(this, &LoseFortunePopup::BuyThrowOutHandle);
    UpdateUI();
    if (isFail) StartRoutine(this, Buttons());
}

Routine LoseFortunePopup::Buttons() {
    co_await Seconds(0.5f);
    const int adLevel =
        zelto::RemoteConfig::GetInt("rewarded_ads_show_level", zelto::ads::Ads::Config().rewardedAds.showAtLevel);
    if (UserProperty::Match3Level() < adLevel) {
        // Below the ad level the free continue is the only offer. With adLevel 10, level 9 gets
        // it, while level 10 gets the ad button and, a second later, one paid button.
        Reveal(continueNoAds, _timePerTween);
        co_return;
    }
    Reveal(continueAds, _timePerTween);
    co_await Seconds(1);
    // The boosters are offered only when they pay the whole continue.
    const int boosters = Match3GameConfig::Ins()->throwOutCost;
    // isOutBox is read after the waits, so a value set right after Show is the one that counts.
    // With a cost of 3, a stock of 2 leads to the coin button; a cost of 0 turns the booster offer
    // off.
    const bool byBoosters = isOutBox && boosters > 0 && ThrowOut::Value() >= boosters;
    Reveal(byBoosters ? continueBooster : continueGold, _timePerTween);
}

// The label and the coin payment both take the price from here, so the player is charged what is
// shown.
int LoseFortunePopup::Cost() const {
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    return isOutBox ? config.outOfBoxCost : config.timeUpCost;
}

void LoseFortunePopup::UpdateUI() {
    if (!costText) return;
    costText->SetText(std::to_string(Cost()));
    // Runs again on coin changes, so the price turns from red to white once the balance reaches
    // it; an exact match is enough.
    costText->SetColor(Coin::Value() >= Cost() ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
}

void LoseFortunePopup::BuyThrowOutHandle() {
    // Boosters bought while the coin continue is offered take its place.
    if (!continueGold || !continueGold->IsActiveSelf()) return;
    if (!isOutBox || ThrowOut::Value() < Match3GameConfig::Ins()->throwOutCost) return;
    if (continueBooster) {
        continueBooster->SetActive(true);
        // Conceal left the button at scale 0, so activating it alone would show nothing.
        continueBooster->SetLocalScale(Vec3(1));
    }
    if (continueGold) continueGold->SetActive(false);
}

void LoseFortunePopup::HomeBtnClick() {
    Hide();
    // isFail is read after Hide, so the popup object has to outlive that call.
    LevelQuitPopup::Show(true, isFail, LossHooks());
}

void LoseFortunePopup::OnBackButtonClick() {
    Hide();
    // Backing out of a failed level leads on to the failure popup; otherwise this one just closes.
    if (isFail) LevelFailedPopup::Show(isOutBox, LossHooks());
}

void LoseFortunePopup::Continue(const char* source) {
    // Set before anything else, so a further tap on any continue button neither pays nor continues
    // a second time.
    continued = true;
    Popups::HideAll();
    const tilematch::popups::LevelLossHooks hooks = LossHooks();
    if (isOutBox) {
        // An unset hook is skipped, and the continue is still tracked below.
        if (hooks.cleanBox) hooks.cleanBox();
    } else if (hooks.addBonusTime) {
        hooks.addBonusTime();
    }
    GameTrackingManager::SendLevelContinue(-1, source);
}

void LoseFortunePopup::ContinueAdsBtnClick() {
    if (!continued) Continue("ads");
}

void LoseFortunePopup::ContinueNoAdsBtnClick() {
    if (!continued) Continue("free");
}

void LoseFortunePopup::ContinueBooster() {
    // Only a full stock pays for the continue.
    const int cost = Match3GameConfig::Ins()->throwOutCost;
    // The stock is read again at the tap, since it may have changed after the button appeared. A
    // cost of 0 or less is refused, as it would take nothing for the continue.
    if (continued || cost <= 0 || ThrowOut::Value() < cost) return;
    ThrowOut::AddValue(-cost, {}, {}, true);
    // Makes Continue run cleanBox rather than addBonusTime, whatever the popup was opened for.
    isOutBox = true;
    Continue("booster");
}

void LoseFortunePopup::ContinueCoinBtnClick() {
    if (continued) return;
    const int cost = Cost();
    if (Coin::Value() < cost) {
        // With 80 coins against a price of 100 the shop opens and nothing is taken. continued
        // stays false, so the player can buy coins and tap again.
        ShopCoinPopup::Show(true);
        return;
    }
    Coin::AddValue(-cost, {}, {}, true);
    zelto::tracking::TrackingManager::SendEvent("play_on_coin");
    Continue("coin");
}

void LoseFortunePopup::OnHide() {
    BasePopup::OnHide();
    // Pairs with the subscriptions made in OnShow, whose handlers are bound to this popup.
    Coin::Unsubscribe(this, &LoseFortunePopup::UpdateUI);
    ThrowOut::Unsubscribe(this, &LoseFortunePopup::BuyThrowOutHandle);
    // Clears only its own entry, so a popup closing late cannot drop a newer one. An entry left
    // behind would make Show keep returning empty.
    if (ins.Get() == this) ins = nullptr;
}

void LoseFortunePopup::OnDestroy() {
    // Covers a popup destroyed while ins still points to it.
    if (ins.Get() == this) ins = nullptr;
    BasePopup::OnDestroy();
}

} // namespace Match3::Feature::FortunePath
