/*
 * Runs the shops where a player short of lives or boosters pays for more, along with the small
 * bonus lines and badges of store packages, for two modes that differ in currency: coins in
 * Match3, Cash in Ziriz2. A popup takes its price and amount first, subscribes to its currency
 * while shown, and redraws the price on each change of balance. A click then checks the balance,
 * takes the price, adds the goods and hides the popup, which drops the subscription. Price and
 * goods change under one `LocalData::Together`. In the booster packs the `granted` flag is shared
 * by the coin and ad buttons, so only the first of them to succeed pays out.
 */
#include "games/tilematch/shop/ShopPopups.h"

#include <fmt/format.h>

#include "app/features/tracking/MatchTracking.h"
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/ads/Ads.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/definitions/catalogue/CurrencyDefinition.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shop/ShopRules.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace tilematch::shop {

namespace {
constexpr Color kLifeShort{1, 0, 0, 1};
constexpr Color kLifeEnough{1, 1, 1, 1};

// `LifeShop` serves both modes from one class, and this test picks the currency, the price source
// and the event to follow.
bool IsPair(const ShellMode& mode) {
    return mode.fork == streak::Fork::Pair;
}
} // namespace

// `title` and `costText` are used without a null test, so they stay `Required`; `bg` is tested
// before use, and `lifeAdsAmount` keeps its default of 1 when the layout gives none.
void LifeShop::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("bg", bg);
    f.Required("title", title);
    f.Required("costText", costText);
    f.Optional("lifeAdsAmount", lifeAdsAmount);
    f.Action("BuyButtonClick", &LifeShop::BuyButtonClick);
    f.Action("OnBackButtonClick", &LifeShop::OnBackButtonClick);
    f.Action("OnRewardAdsHandler", &LifeShop::OnRewardAdsHandler);
}

// `play` decides whether a refill leads back to the pre-level popup; `daily` and `restart` are
// only kept for `ReopenPlay`, to choose that popup and pass on to it.
void LifeShop::SetParams(bool play, bool daily, bool home, bool restart) {
    playClick = play;
    DPMode = daily;
    inHome = home;
    isRestart = restart;
    if (bg) bg->SetActive(!inHome);
}

void LifeShop::OnStart() {
    if (IsPair(mode)) {
        // The pair's configured price goes through `SoftPrice` to become Cash, while the triple's
        // is used as it stands. The key's odd spelling is what the remote config is asked for, so
        // it must match there; the config asset's cost is the fallback.
        refillLifeCost = static_cast<int>(SoftPrice(
            Soft::Cash,
            Ziriz2::RemoteConfigManager::GetInt("reffil_life_cost", Ziriz2::MatchGameConfig::Ins()->refillLifeCost)));
    } else {
        refillLifeCost =
            Match3::RemoteConfigManager::GetInt("reffil_life_cost", Match3::Match3GameConfig::Ins()->refillLifeCost);
    }
    Recolour();
}

void LifeShop::OnShow() {
    BasePopup::OnShow();
    // A zero cost means the price has not been read yet, so a show that comes before `OnStart`
    // fetches it here. A price really configured as 0 is simply read again.
    if (refillLifeCost == 0) OnStart();
    title->SetText(Life::Value() == 0 ? "Out of life" : "More life?");
    if (IsPair(mode)) {
        Cash::Subscribe(this, &LifeShop::Recolour);
        Ziriz2::SetInfinityLive::onSetInfinityLive.Add(this, &LifeShop::CheckInfLife);
    } else {
        Coin::Subscribe(this, &LifeShop::Recolour);
        Match3::SetInfinityLive::onSetInfinityLive.Add(this, &LifeShop::CheckInfLife);
    }
}

// The balance is compared with `refillLifeCost`, so both must be in the same currency: `OnStart`
// and this choose by the same `IsPair`.
long long LifeShop::Paying() const {
    return IsPair(mode) ? Cash::Value() : Coin::Value();
}

bool LifeShop::Pay() {
    // An exact balance is enough: with a cost of 900, 900 pays and leaves 0, while 899 returns
    // false and changes nothing.
    if (Paying() < refillLifeCost) return false;
    if (IsPair(mode)) {
        Cash::AddValue(-refillLifeCost, "refill_life", std::string(mode.word), true);
    } else {
        Coin::AddValue(-refillLifeCost, {}, {}, true);
    }
    return true;
}

// Runs from `OnStart` and again on each change of the paying currency while shown, so the price
// turns from red to white as soon as the player can afford it.
void LifeShop::Recolour() {
    costText->SetText(IsPair(mode) ? GroupThousands(refillLifeCost) : std::to_string(refillLifeCost));
    costText->SetColor(Paying() < refillLifeCost ? kLifeShort : kLifeEnough);
}

// The event alone does not prove a grant, since the booster popups raise it whenever they hide.
// The time left is therefore tested, and the shop stays open when there is none.
void LifeShop::CheckInfLife() {
    if (shell::RecordOf(mode).healthProtectTime.DiffSeconds() > 0) OnBackButtonClick();
}

void LifeShop::OnBackButtonClick() {
    Hide();
    // Backing out returns to the pre-level popup whenever the shop was not opened from home,
    // whatever `playClick` says; the buy and ad paths go by `playClick` instead.
    if (!inHome) ReopenPlay(inHome);
}

void LifeShop::BuyButtonClick() {
    // The price and the lives are written as one: a kill keeps both or neither.
    const zelto::LocalData::Together together;
    if (!Pay()) {
        // Short of coins the triple mode sends the player to its coin shop; the pair's never opens.
        if (!IsPair(mode)) Match3::ShopCoinPopup::Show();
        // The popup stays open after a failed payment, so the player can come back with more coins
        // and press again.
        return;
    }
    // Full is the count that lives grow back to; the currency's hard maximum is far above it.
    const double missing = Life::Currency()->GrowMaxValue() - Life::Value();
    // With a grow limit of 5 and 2 lives, 3 are added. Lives above the limit make `missing`
    // negative, as 5 - 7 = -2, and the test keeps those extra lives from being taken away.
    if (missing > 0) Life::AddValue(missing, {}, {}, true);
    if (playClick) ReopenPlay(inHome);
    Hide();
}

// Takes no price and adds a fixed number from the layout, where the paid refill adds whatever is
// missing.
void LifeShop::OnRewardAdsHandler() {
    Life::AddValue(lifeAdsAmount, {}, {}, true);
    if (playClick) ReopenPlay(inHome);
    Hide();
}

void LifeShop::OnHide() {
    BasePopup::OnHide();
    // `OnShow` subscribes to one mode's currency and event only, but all four are dropped here
    // without asking which, so removing a listener that was not added has to stay harmless.
    Coin::Unsubscribe(this, &LifeShop::Recolour);
    Cash::Unsubscribe(this, &LifeShop::Recolour);
    Match3::SetInfinityLive::onSetInfinityLive.Remove(this);
    Ziriz2::SetInfinityLive::onSetInfinityLive.Remove(this);
    // Forgets the static instance only if it is still this popup, so a shop opened since then
    // keeps its place in `Ins`.
    Cleared();
}

void LifeShop::OnDestroy() {
    // Covers a popup destroyed without being hidden, which would otherwise leave `Ins` holding it.
    // After a normal hide this changes nothing.
    Cleared();
    BasePopup::OnDestroy();
}

void IAPBonus::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("bonusType", bonusType);
    f.Optional("currencyId", currencyId);
    f.Optional("userStatId", userStatId);
    f.Optional("amount", amount);
    f.Optional("bonusName", bonusName);
    f.Optional("icon", icon);
    f.Optional("bonusText", bonusText);
}

void IAPBonus::OnEnable() {
    // -1 marks an id as unset; with neither a currency nor a stat the line keeps what its layout
    // shows.
    if (currencyId == -1 && userStatId == -1) return;
    // An `amount` of 0 asks the mode's settings for the number, so a line cannot show a bonus of 0
    // by setting it here. An `amount` of 3 shows "3" unless `bonusName` is set, which replaces the
    // number altogether.
    const int shown = amount != 0 ? amount : settingsBonus();
    if (icon) {
        // An id with no stat or currency behind it leaves the layout's own picture in place.
        if (bonusType == BonusType::Stat) {
            const StatDefinition* stat = zelto::UserPropertyAsset::Ins()->FindStat(userStatId);
            if (stat) icon->SetSprite(stat->displayIcon);
        } else if (const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId)) {
            icon->SetSprite(currency->Icon());
        }
    }
    if (bonusText) bonusText->SetText(bonusName.empty() ? std::to_string(shown) : bonusName);
}

void IAPIconStatus::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("text", text);
}

// The text is read 0.1 seconds after enabling, so a label filled in the meantime keeps its badge.
// A badge with no label bound is hidden too.
void IAPIconStatus::OnEnable() {
    // Unscaled: shown over a paused level, the badge settles all the same.
    Tween::Delay(this, 0.1f, [this] {
        if (!text || text->Text().empty()) GetNode().SetActive(false);
    }).Unscaled();
}

void VipIAPCheck::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("text", text);
}

// Checked once, after the start, not on each enable. A visible label hides the badge; a hidden
// label shows it only if it holds text. With no label bound the badge is left as it was.
void VipIAPCheck::OnStart() {
    Tween::Delay(this, 0.001f, [this] {
        if (!text) return;
        if (text->GetNode().IsActiveSelf()) {
            GetNode().SetActive(false);
        } else {
            GetNode().SetActive(!text->Text().empty());
        }
    }).Unscaled();
}

void IAPLimit::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("iapPackageId", iapPackageId);
}

// `amountText` and `costText` are written without a null test by both modes' `SetData`, so they
// must stay `Required`; the icon and the ad button are tested first.
void BoosterPack::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("icon", icon);
    f.Required("amountText", amountText);
    f.Required("costText", costText);
    f.Optional("uIRewardAdsButton", uIRewardAdsButton);
    f.Action("BuyButtonClick", &BoosterPack::BuyButtonClick);
    f.Action("BuyButtonAdClick", &BoosterPack::BuyButtonAdClick);
}

void BoosterPack::BuyButtonAdClick() {
    if (granted || !boost) return;
    // Set before the boosters are added, so a call arriving while the balance changes finds the
    // pack already paid out.
    granted = true;
    boost->AddValue(amount, true);
    AdGranted();
}

} // namespace tilematch::shop

namespace {

// Back to the mode's pre-level popup, or its daily puzzle's, that a life shop stood in for.
template <class PlayPopup, class DailyPlayPopup>
void ReopenPlayPopup(bool daily, bool home, bool restart) {
    // Both modes name their popups alike but in separate namespaces, so each passes its own pair
    // of classes; the two `Show` calls must keep taking the same arguments.
    if (daily) {
        DailyPlayPopup::Show(home, restart);
    } else {
        PlayPopup::Show(home, restart);
    }
}

} // namespace

namespace Match3 {
REGISTER_CLASS(ShopLifePopup);
REGISTER_CLASS(ShopBoosterPopup);

namespace {

// The pair's pack further down uses these colours and the two helpers below through `Match3::`,
// which works only because it is in the same source file.
constexpr Color kShort{1, 0, 0, 1};
constexpr Color kEnough{1, 1, 1, 1};

// The rewarded pack's placement and action: the mode's placement name, "_shop_booster_" and the booster's name.
void NameAdPlacement(const Ref<Node>& adButton, GameModeEnum mode, const std::string& tracking) {
    if (!adButton) return;
    if (const Ref<zelto::ads::UIRewardAdsButton> ad = adButton->Get<zelto::ads::UIRewardAdsButton>()) {
        const std::string placement = GameModeAdsController::GetAdsPlacementName(mode) + "_shop_booster_" + tracking;
        ad->adsPlacementName = placement;
        ad->action = placement;
    }
}

// The pack shows the booster's big picture, when it has one.
void ShowBoosterIcon(const Ref<Node>& icon, const Ref<zelto::Currency>& boost) {
    // Anything missing on the way, from the node to the big picture, leaves the layout's own icon.
    if (!icon || !boost) return;
    const zelto::CurrencyDefinition* definition = boost->Definition();
    if (!definition || !definition->bigIcon) return;
    if (const Ref<Image> image = icon->Get<Image>()) image->SetSprite(definition->bigIcon);
}

bool Pay(int cost) {
    if (Coin::Value() < cost) return false;
    Coin::AddValue(-cost, {}, {}, true);
    return true;
}

} // namespace

void ShopLifePopup::ReopenPlay(bool home) {
    ReopenPlayPopup<LevelPlayPopup, Feature::DailyPuzzle::DailyPuzzlePlayPopup>(DPMode, home, isRestart);
}

Ref<ShopBoosterPopup> ShopBoosterPopup::Show(int currencyId, int amount, const std::string& desc, int cost) {
    const Ref<ShopBoosterPopup> popup =
        ShowWithParamsAndMethod<ShopBoosterPopup>("Match3_ShopBooster", zelto::PopupShowMethod::NO_QUEUE);
    // `SetData` draws the price itself, so the popup is right without waiting for a change of
    // balance.
    if (popup) popup->SetData(currencyId, amount, desc, cost);
    return popup;
}

// Matches the currency's exact name, capitals included; "ThrowOut" is tracked as "undo". The
// result becomes part of the ad placement's name, so changing a word here changes the placement
// too. An unknown or empty name gives "default".
std::string ShopBoosterPopup::TrackingName(std::string_view currency) {
    if (currency == "ThrowOut") return "undo";
    if (currency == "Hint") return "hint";
    if (currency == "Shuffle") return "shuffle";
    if (currency == "Freeze") return "freeze";
    return "default";
}

void ShopBoosterPopup::Describe(Fields& f) {
    BoosterPack::Describe(f);
    f.Optional("titleText", titleText);
}

// The remote value wins over the ads config's level; `OnShow` compares the player's level with it.
void ShopBoosterPopup::OnCreate() {
    BasePopup::OnCreate();
    levelShowAdsBtn =
        zelto::RemoteConfig::GetInt("rewarded_ads_show_level", zelto::ads::Ads::Config().rewardedAds.showAtLevel);
}

// The caller's words on the booster are not shown: the booster's name and pack say what it is.
void ShopBoosterPopup::SetData(int currencyId, int packAmount, const std::string&, int cost) {
    // An unknown id leaves `boost` null: the name is empty, the tracking name becomes "default",
    // and both the buy and the ad button return without doing anything.
    boost = zelto::UserCurrency::Get(currencyId);
    const std::string name = boost ? boost->Name() : std::string();
    boostTrackingName = TrackingName(name);
    Log::Info("shop booster {}", boostTrackingName);
    NameAdPlacement(uIRewardAdsButton, GameModeEnum::Match3, boostTrackingName);
    costValue = cost;
    amount = packAmount;
    if (titleText) titleText->SetText(name);
    ShowBoosterIcon(icon, boost);
    amountText->SetText(fmt::format("+{}", amount));
    Recolour();
}

void ShopBoosterPopup::Recolour() {
    costText->SetText(std::to_string(costValue));
    costText->SetColor(Coin::Value() < costValue ? kShort : kEnough);
}

void ShopBoosterPopup::OnShow() {
    BasePopup::OnShow();
    // Paired with "RemoveIngoredCurrency" in `OnHide`; the two strings must keep their spelling,
    // as the broker's notices go by name.
    GameBroker::Notify("AddIngoredCurrency");
    // Under a play popup the game is left alone, and `OnHide` makes the same test before resuming
    // it.
    if (!LevelPlayPopup::IsShow() && !Feature::DailyPuzzle::DailyPuzzlePlayPopup::isShow) GameBroker::PauseGame();
    // The level itself counts: a threshold of 10 shows the ad button at level 10 and hides it at
    // 9.
    if (uIRewardAdsButton) uIRewardAdsButton->SetActive(UserProperty::Match3Level() >= levelShowAdsBtn);
    Coin::Subscribe(this, &ShopBoosterPopup::Recolour);
}

// Shared end of the coin and ad paths, reached once the boosters are added. Either the broker or
// its manager may be absent, and then there is no level to mark and the popup only hides.
void ShopBoosterPopup::Granted() {
    if (const Ref<GameBroker> broker = GameBroker::Ins()) {
        if (const Ref<GameManager> manager = broker->GetGameManager()) manager->continueFromLose = true;
    }
    Hide();
}

void ShopBoosterPopup::BuyButtonClick() {
    if (granted || !boost) return;
    // The price and the boosters are written as one: a kill keeps both or neither.
    const zelto::LocalData::Together together;
    if (!Pay(costValue)) {
        // `granted` is still false here and the popup stays open, so the pack can be bought once
        // the player has the coins.
        ShopCoinPopup::Show(true);
        return;
    }
    granted = true;
    boost->AddValue(amount, true);
    Granted();
}

void ShopBoosterPopup::OnHide() {
    BasePopup::OnHide();
    Coin::Unsubscribe(this, &ShopBoosterPopup::Recolour);
    GameBroker::Notify("RemoveIngoredCurrency");
    // Makes listeners look at the infinite lives again; it grants none itself.
    SetInfinityLive::onSetInfinityLive();
    if (!LevelPlayPopup::IsShow() && !Feature::DailyPuzzle::DailyPuzzlePlayPopup::isShow) GameBroker::ResumeGame();
}

void ShopBoosterPopup::OnDestroy() {
    // Repeats the one in `OnHide` for a popup destroyed while still shown, so that `Coin` does not
    // call into a dead object.
    Coin::Unsubscribe(this, &ShopBoosterPopup::Recolour);
    BasePopup::OnDestroy();
}

REGISTER_CLASS(UIIAPBonus);
REGISTER_CLASS(UIIAPIconStatus);
REGISTER_CLASS(CheckVipIAP);
REGISTER_CLASS(UIIAPLimit);

// The lambda is kept as a plain function pointer and called in `OnEnable`, so the config is read
// when the line is shown, not when the component is built. It can capture nothing for that reason.
UIIAPBonus::UIIAPBonus() : IAPBonus([] { return Match3GameConfig::Ins()->adsPackagedItemBonus; }) {}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(ShopLifePopup);
REGISTER_CLASS(UIIAPBonus);
REGISTER_CLASS(UIIAPIconStatus);
REGISTER_CLASS(CheckVipIAP);
REGISTER_CLASS(UIIAPLimit);

UIIAPBonus::UIIAPBonus() : IAPBonus([] { return MatchGameConfig::Ins()->adsPackagedItemBonus; }) {}
REGISTER_CLASS(ShopBoosterPopup);

Ref<ShopLifePopup> ShopLifePopup::Show(bool, bool, bool, bool) {
    // The pair mode's life shop never opens; "refill_life" is its refill's reason.
    return {};
}

void ShopLifePopup::ReopenPlay(bool home) {
    ReopenPlayPopup<LevelPlayPopup, Feature::DailyPuzzle::DailyPuzzlePlayPopup>(DPMode, home, isRestart);
}

Ref<ShopBoosterPopup> ShopBoosterPopup::Show(int currencyId, int amount, const std::string& desc, int cost) {
    const Ref<ShopBoosterPopup> popup =
        ShowWithParamsAndMethod<ShopBoosterPopup>("Match_ShopBooster", zelto::PopupShowMethod::NO_QUEUE);
    if (popup) popup->SetData(currencyId, amount, desc, cost);
    return popup;
}

// Knows only two boosters; "Shuffle" and "ThrowOut", which the triple tells apart, come out as
// "default" here.
std::string ShopBoosterPopup::TrackingName(std::string_view currency) {
    if (currency == "Hint") return "hint";
    if (currency == "Freeze") return "freeze";
    return "default";
}

void ShopBoosterPopup::Describe(Fields& f) {
    BoosterPack::Describe(f);
    f.Optional("titleImage", titleImage);
    f.Optional("titleHintSprite", titleHintSprite);
    f.Optional("titleFreezeSprite", titleFreezeSprite);
}

void ShopBoosterPopup::SetData(int currencyId, int packAmount, const std::string&, int cost) {
    boost = zelto::UserCurrency::Get(currencyId);
    const std::string name = boost ? boost->Name() : std::string();
    boostTrackingName = TrackingName(name);
    Log::Info("shop booster {}", boostTrackingName);
    Match3::NameAdPlacement(uIRewardAdsButton, GameModeEnum::Match, boostTrackingName);
    // Callers give the cost in coins, as for the triple's pack, and it is turned into Cash once,
    // here: at 50 to a coin, 100 coins become 5000. Later comparisons and the payment use
    // `costValue` as it is.
    costValue = cost * tilematch::kZiriz2Shell.cashPerCoin;
    amount = packAmount;
    // Whatever is not "Hint" gets the freeze title, an unknown booster included.
    if (titleImage) titleImage->SetSprite(name == "Hint" ? titleHintSprite : titleFreezeSprite);
    Match3::ShowBoosterIcon(icon, boost);
    amountText->SetText(fmt::format("x{}", amount));
    Recolour();
}

void ShopBoosterPopup::Recolour() {
    costText->SetText(GroupThousands(costValue));
    costText->SetColor(Cash::Value() < costValue ? Match3::kShort : Match3::kEnough);
}

void ShopBoosterPopup::OnShow() {
    BasePopup::OnShow();
    GameBroker::Notify("AddIngoredCurrency");
    // Over a play popup the game is already held.
    if (!LevelPlayPopup::IsShow() && !Feature::DailyPuzzle::DailyPuzzlePlayPopup::isShow) GameBroker::PauseGame();
    Tracking::GameTrackingManager::SendShowPopup("shop_booster");
    Cash::Subscribe(this, &ShopBoosterPopup::Recolour);
}

void ShopBoosterPopup::BuyButtonClick() {
    if (granted || !boost) return;
    // Sent before the balance is checked, so a click that cannot be paid for is counted as well.
    // The null test above must come first, as the name is read from `boost`.
    Tracking::GameTrackingManager::SendButtonClick("buy_" + boost->Name());
    // Short of Cash nothing happens: the pair has no coin shop to send the player to.
    if (Cash::Value() < costValue) return;
    granted = true;
    const std::string word(tilematch::kZiriz2Shell.word);
    // Opened after the last early return, so it spans just the price and the boosters and what
    // follows them.
    const zelto::LocalData::Together together;
    Cash::AddValue(-costValue, "shop_booster", word, true);
    boost->AddValue(amount, true, "shop_booster", word);
    if (const Ref<GameBroker> broker = GameBroker::Ins()) {
        if (const Ref<GameManager> manager = broker->GetGameManager()) manager->continueFromLose = true;
    }
    Hide();
}

void ShopBoosterPopup::OnHide() {
    BasePopup::OnHide();
    Cash::Unsubscribe(this, &ShopBoosterPopup::Recolour);
    GameBroker::Notify("RemoveIngoredCurrency");
    SetInfinityLive::onSetInfinityLive();
    if (!LevelPlayPopup::IsShow() && !Feature::DailyPuzzle::DailyPuzzlePlayPopup::isShow) GameBroker::ResumeGame();
}

// As in the triple's pack, drops the `Cash` subscription even when the popup goes without
// `OnHide`.
void ShopBoosterPopup::OnDestroy() {
    Cash::Unsubscribe(this, &ShopBoosterPopup::Recolour);
    BasePopup::OnDestroy();
}

} // namespace Ziriz2
