/*
 * Keeps a booster button in step with its currency. The derived button names the currency, levels
 * and mode through virtual methods; this base looks the stock up by that name each time, listens
 * to it only while enabled, and redraws the badge and ad from its value. A rewarded ad adds to the
 * same stock, so the refill reaches the looks the way any other change does.
 */
#include "games/tilematch/boosters/BoosterButtonBase.h"

#include <fmt/format.h>

#include "app/shell/ads/GameModeAdsController.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/ui/collecting/CollectingManager.h"

namespace tilematch {

void IgnoredCollect::SetIgnored(bool ignored) {
    Log::Info("{}", ignored ? "Add Ingored" : "Remove Ingored");
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    if (!collecting) return;
    for (const char* name : names) {
        const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(name);
        // A name without a currency is passed over, so the rest of the list is still switched.
        if (!currency) continue;
        if (ignored) {
            collecting->AddIgnoredCurrency(currency->Id());
        } else {
            collecting->RemoveIgnoredCurrency(currency->Id());
        }
    }
}

namespace {

constexpr int kAdsRefill = 5;

} // namespace

void BoosterButtonBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("groupUnlock", groupUnlock);
    f.Optional("groupLock", groupLock);
    f.Optional("txtLevel", txtLevel);
    f.Optional("adsNode", adsNode);
    f.Optional("availableNode", availableNode);
}

Ref<zelto::Currency> BoosterButtonBase::Stock() const {
    return zelto::UserCurrency::Get(CurrencyName());
}

void BoosterButtonBase::OnStart() {
    UpdateInfoUI();
    if (adsNode) {
        // For the word "hint" the placement is the mode's own name followed by "_booster_hint".
        // The ad button gets it as both placement and action.
        const std::string placement = GameModeAdsController::GetAdsPlacementName(Mode()) + "_booster_" + Word();
        adsNode->adsPlacementName = placement;
        adsNode->action = placement;
        adsNode->onAdsRewarded.Add(this, &BoosterButtonBase::OnAdsRewarded);
    }
}

void BoosterButtonBase::OnEnable() {
    // Changes made while the button was disabled went unheard, so the looks are redrawn before
    // listening starts again.
    UpdateInfoUI();
    if (const Ref<zelto::Currency> stock = Stock()) stock->Subscribe(this, &BoosterButtonBase::OnCurrencyChanged);
}

void BoosterButtonBase::OnDisable() {
    if (const Ref<zelto::Currency> stock = Stock()) stock->Unsubscribe(this, &BoosterButtonBase::OnCurrencyChanged);
}

void BoosterButtonBase::UpdateInfoUI() {
    const Ref<zelto::Currency> stock = Stock();
    // A missing currency counts as an empty stock. The badge is hidden by its alpha and its node
    // stays active, while the ad's node is switched off altogether.
    const bool has = stock && stock->Value() > 0;
    if (availableNode) availableNode->SetColor(Color::White().WithAlpha(has ? 1.0f : 0.0f));
    if (adsNode) adsNode->GetNode().SetActive(!has);
}

void BoosterButtonBase::OnAdsRewarded() {
    if (const Ref<zelto::Currency> stock = Stock()) stock->AddValue(kAdsRefill, true, "ads", RefillContent());
}

bool BoosterButtonBase::ShowLock() {
    const int unlock = UnlockLevel();
    // The unlock level itself is open: with unlock level 8, a player at 7 sees "LV 8" and one at 8
    // sees the unlocked group.
    const bool locked = PlayerLevel() < unlock;
    if (groupLock) groupLock->SetActive(locked);
    if (groupUnlock) groupUnlock->SetActive(!locked);
    if (locked && txtLevel) txtLevel->SetText(fmt::format("LV {}", unlock));
    return locked;
}

} // namespace tilematch
