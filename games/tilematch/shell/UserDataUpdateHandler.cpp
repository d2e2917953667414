/*
 * Moves the stats a level left pending into the mode's currencies, in a routine that holds
 * collecting, waits, credits coins and then boosters, plays a waiting feature unlock and lets go
 * again. Hold and Release must pair up: `running` counts the open holds, and OnDisable closes
 * those left by a routine that was cut off. Each mode's handler enters itself in a slot per fork,
 * where UpdaterOf finds it.
 */
#include "games/tilematch/shell/UserDataUpdateHandler.h"

#include <vector>

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/core/definitions/catalogue/CurrencyDefinition.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/unlock/FeatureUnlock.h"
#include "games/tilematch/widgets/UIKit.h"

namespace tilematch::shell {

namespace {

UserDataUpdater*& Registered(const ShellMode& mode) {
    static UserDataUpdater *triple = nullptr, *pair = nullptr;
    return mode.fork == streak::Fork::Triple ? triple : pair;
}

struct Feed {
    int statId;
    const char* currency;
};

// The pending stats and the currencies they feed, in the order they are credited.
std::vector<Feed> BoostersOf(const ShellMode& mode) {
    if (mode.fork == streak::Fork::Pair) {
        return {{UserProperty::UserFreezy.id, "Freeze"}, {UserProperty::UserHint.id, "Hint"}};
    }
    return {{UserProperty::UserThrowOut.id, "ThrowOut"},
            {UserProperty::UserHint.id, "Hint"},
            {UserProperty::UserFreezy.id, "Freeze"},
            {UserProperty::UserShuffle.id, "Shuffle"}};
}

// Both the adding and the removing of ignored currencies go through this list, so the two cover
// the same ids. A booster without a currency is left out.
std::vector<int> FedCurrencies(const ShellMode& mode) {
    std::vector<int> ids{mode.fork == streak::Fork::Pair ? zelto::CurrencyDefinition::kCash
                                                         : zelto::CurrencyDefinition::kCoin};
    for (const Feed& feed : BoostersOf(mode)) {
        if (const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(feed.currency)) {
            ids.push_back(currency->Id());
        }
    }
    return ids;
}

} // namespace

UserDataUpdater* UpdaterOf(const ShellMode& mode) {
    return Registered(mode);
}

void UserDataUpdater::UpdateUserData(bool showAnim, float delayStart) {
    StartRoutine(this, Update(showAnim, delayStart));
}

void UserDataUpdater::SetAnimAction(float delay) {
    // An armed update is always an animated one; only its start delay is chosen here.
    onPlayAnim = [this, delay] { UpdateUserData(true, delay); };
}

void UserDataUpdater::RunArmed() {
    // The slot is emptied before the call, so a second run does nothing and the update itself
    // could arm a new one.
    if (const auto run = std::exchange(onPlayAnim, nullptr)) run();
}

// This only changes the stat and marks the data dirty; Credit puts the call inside `Together` to
// tie it to the currency's change.
int UserDataUpdater::GetUserData(int statId) {
    const int pending = static_cast<int>(zelto::UserData::Stat(statId));
    zelto::UserData::SetStat(statId, 0);
    zelto::UserData::Ins()->dirty = true;
    if (mode.fork == streak::Fork::Pair) {
        Log::Info("Update User Data : -- {} -- After {} -- Before {} --", zelto::UserData::GetStatName(statId), pending,
                  static_cast<int>(zelto::UserData::Stat(statId)));
    }
    return pending;
}

// Both checks come before the stat is emptied, so when the currency is not found the pending
// amount stays for a later update. False also tells Update to skip the pause.
bool UserDataUpdater::Credit(int statId, int currencyId, int perUnit, const char* source) {
    if (static_cast<int>(zelto::UserData::Stat(statId)) <= 0) return false;
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId);
    if (!currency) return false;
    // The credit and the emptied stat land together.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), zelto::UserData::Ins()});
    const int pending = GetUserData(statId);
    // Only the app's Cash names the mode to analytics; a mode's own coins and boosters come in unnamed.
    const bool cash = currencyId == zelto::CurrencyDefinition::kCash;
    // Multiplied in 64 bits: 3,000,000 pending at 1,000 each would be 3,000,000,000, past the
    // 2,147,483,647 a 32-bit int holds.
    currency->AddValue(static_cast<double>(int64_t{pending} * perUnit), true, cash ? source : "",
                       cash ? std::string(mode.word) : std::string{});
    return true;
}

void UserDataUpdater::AddIgnoredAniamtion(bool showAnimation) {
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    if (showAnimation || !collecting) return;
    for (const int id : FedCurrencies(mode)) collecting->AddIgnoredCurrency(id);
}

void UserDataUpdater::RemoveIgnoredAniamtion(bool showAnimation) {
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    if (showAnimation || !collecting) return;
    for (const int id : FedCurrencies(mode)) collecting->RemoveIgnoredCurrency(id);
}

// Collecting is stopped before the first wait, so nothing is collected during `delayStart`.
void UserDataUpdater::Hold(bool showAnim) {
    ++running;
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(false);
    }
    AddIgnoredAniamtion(showAnim);
    SetMask(showAnim);
}

void UserDataUpdater::Release(bool showAnim) {
    running = std::max(running - 1, 0);
    SetMask(false);
    RemoveIgnoredAniamtion(showAnim);
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(true);
    }
}

Routine UserDataUpdater::Update(bool showAnim, float delayStart) {
    // A quiet update gets 0, which takes the length out of each pause between the steps below.
    delayDur = showAnim ? Delay() : 0;
    Hold(showAnim);
    co_await Seconds(delayStart);
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        // An animated update opens collecting here so that its flights can go; a quiet one keeps
        // it shut until Release.
        collecting->SetAllowCollect(showAnim);
    }
    const bool pair = mode.fork == streak::Fork::Pair;
    const int coinCurrency = pair ? zelto::CurrencyDefinition::kCash : zelto::CurrencyDefinition::kCoin;
    // In the pair mode, 5 coins at a `cashPerCoin` of 10 become 50 cash; the triple mode credits
    // its coins one for one.
    if (Credit(UserProperty::UserCoin.id, coinCurrency, pair ? mode.cashPerCoin : 1, "coin_conversion")) {
        co_await Seconds(delayDur);
    }
    bool anyBooster = false;
    for (const Feed& feed : BoostersOf(mode)) {
        const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(feed.currency);
        if (currency && Credit(feed.statId, currency->Id(), 1, "")) anyBooster = true;
    }
    // The boosters share one pause however many kinds were credited. With a `delayDur` of 0.5,
    // coins, boosters and an unlock take 0.5 + 0.5 + 1 = 2 seconds after `delayStart`.
    if (anyBooster) co_await Seconds(delayDur);
    // Back home with an unlock waiting: the feature's button pops in now.
    tilematch::unlock::FeatureUnlockManager* unlocks =
        pair ? static_cast<tilematch::unlock::FeatureUnlockManager*>(Ziriz2::Feature::FeatureUnlockManager::Ins())
             : Match3::Feature::FeatureUnlockManager::Ins();
    if (unlocks && unlocks->IsFeatureUnlockAvailable()) {
        unlocks->PlayUnlockFeatureAnimation();
        co_await Seconds(2 * delayDur);
    }
    // Raised before Release, so listeners are called while the update still counts as running. A
    // quiet update ends without it.
    if (showAnim) onAnimDone();
    Release(showAnim);
}

// Passing false makes Release take the ignored currencies off again, which it would skip for an
// animated update.
void UserDataUpdater::OnDisable() {
    // A routine that ends with its node leaves nothing held.
    while (running > 0) Release(false);
}

} // namespace tilematch::shell

namespace Match3 {
REGISTER_CLASS(UserDataUpdateHandler);

void UserDataUpdateHandler::OnCreate() {
    // The newest stays; the one before goes.
    tilematch::shell::UserDataUpdater*& registered = tilematch::shell::Registered(tilematch::kMatch3Shell);
    if (registered && registered != this) registered->DestroyComponent();
    registered = this;
}

// Without a configuration the steps follow each other with no pause.
float UserDataUpdateHandler::Delay() const {
    const Match3GameConfig* config = Match3GameConfig::Ins();
    return config ? config->collectDelay : 0;
}

void UserDataUpdateHandler::SetMask(bool show) {
    MaskRaycastHandler::SetMask(show);
}

void UserDataUpdateHandler::OnDestroy() {
    // A handler that has been replaced must not clear its successor's entry.
    if (tilematch::shell::UpdaterOf(tilematch::kMatch3Shell) == this) {
        tilematch::shell::Registered(tilematch::kMatch3Shell) = nullptr;
    }
}
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(UserDataUpdateHandler);

// Unlike the triple mode's handler, a later one here neither replaces nor destroys the registered
// one.
void UserDataUpdateHandler::OnCreate() {
    const MatchGameConfig* config = MatchGameConfig::Ins();
    delay = config ? config->collectDelay : 0;
    // The first stays.
    if (!tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell))
        tilematch::shell::Registered(tilematch::kZiriz2Shell) = this;
}

void UserDataUpdateHandler::OnDestroy() {
    // A second handler that never got the slot leaves the first one's entry alone.
    if (tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell) == this) {
        tilematch::shell::Registered(tilematch::kZiriz2Shell) = nullptr;
    }
}
} // namespace Ziriz2
