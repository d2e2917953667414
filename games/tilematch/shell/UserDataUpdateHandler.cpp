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
#include "games/tilematch/unlock/FeatureUnlock.h"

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

void UserDataUpdater::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("collectDelay", collectDelay);
}

void UserDataUpdater::UpdateUserData(bool showAnim, float delayStart) {
    StartRoutine(this, Update(showAnim, delayStart));
}

void UserDataUpdater::SetAnimAction(float delay) {
    onPlayAnim = [this, delay] { UpdateUserData(true, delay); };
}

void UserDataUpdater::RunArmed() {
    if (const auto run = std::exchange(onPlayAnim, nullptr)) run();
}

bool UserDataUpdater::Credit(int statId, int currencyId, int perUnit, const char* source) {
    const int pending = static_cast<int>(zelto::UserData::Stat(statId));
    if (pending <= 0) return false;
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(currencyId);
    if (!currency) return false;
    {
        // The credit and the emptied stat land together.
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), zelto::UserData::Ins()});
        zelto::UserData::SetStat(statId, 0);
        zelto::UserData::Ins()->dirty = true;
        currency->AddValue(static_cast<double>(int64_t{pending} * perUnit), true, source, std::string(mode.word));
    }
    Log::Info("Update User Data : -- {} -- After {} -- Before 0 --", statId, pending);
    return true;
}

void UserDataUpdater::Hold(bool showAnim) {
    ++running;
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    if (!collecting) return;
    collecting->SetAllowCollect(false);
    if (!showAnim) {
        for (const int id : FedCurrencies(mode)) collecting->AddIgnoredCurrency(id);
    }
}

void UserDataUpdater::Release(bool showAnim) {
    running = std::max(running - 1, 0);
    const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins();
    if (!collecting) return;
    if (!showAnim) {
        for (const int id : FedCurrencies(mode)) collecting->RemoveIgnoredCurrency(id);
    }
    collecting->SetAllowCollect(true);
}

Routine UserDataUpdater::Update(bool showAnim, float delayStart) {
    const float delayDur = showAnim ? collectDelay : 0;
    Hold(showAnim);
    co_await Seconds(delayStart);
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(showAnim);
    }
    const bool pair = mode.fork == streak::Fork::Pair;
    const int coinCurrency = pair ? zelto::CurrencyDefinition::kCash : zelto::CurrencyDefinition::kCoin;
    if (Credit(UserProperty::UserCoin.id, coinCurrency, pair ? mode.cashPerCoin : 1, "coin_conversion")) {
        co_await Seconds(delayDur);
    }
    bool anyBooster = false;
    for (const Feed& feed : BoostersOf(mode)) {
        const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(feed.currency);
        if (currency && Credit(feed.statId, currency->Id(), 1, "")) anyBooster = true;
    }
    if (anyBooster) co_await Seconds(delayDur);
    // Back home with an unlock waiting: the feature's button pops in now.
    tilematch::unlock::FeatureUnlockManager* unlocks =
        pair ? static_cast<tilematch::unlock::FeatureUnlockManager*>(Ziriz2::Feature::FeatureUnlockManager::Ins())
             : Match3::Feature::FeatureUnlockManager::Ins();
    if (unlocks && unlocks->IsFeatureUnlockAvailable()) {
        unlocks->PlayUnlockFeatureAnimation();
        co_await Seconds(2 * delayDur);
    }
    if (showAnim) onAnimDone();
    Release(showAnim);
}

void UserDataUpdater::OnDisable() {
    // A routine that ends with its node leaves nothing held.
    while (running > 0) Release(false);
}

} // namespace tilematch::shell

namespace Match3 {
REGISTER_CLASS(UserDataUpdateHandler);

void UserDataUpdateHandler::OnCreate() {
    // The newest stays.
    tilematch::shell::Registered(tilematch::kMatch3Shell) = this;
}

void UserDataUpdateHandler::OnDestroy() {
    if (tilematch::shell::UpdaterOf(tilematch::kMatch3Shell) == this) {
        tilematch::shell::Registered(tilematch::kMatch3Shell) = nullptr;
    }
}
} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(UserDataUpdateHandler);

void UserDataUpdateHandler::OnCreate() {
    // The first stays.
    if (!tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell))
        tilematch::shell::Registered(tilematch::kZiriz2Shell) = this;
}

void UserDataUpdateHandler::OnDestroy() {
    if (tilematch::shell::UpdaterOf(tilematch::kZiriz2Shell) == this) {
        tilematch::shell::Registered(tilematch::kZiriz2Shell) = nullptr;
    }
}
} // namespace Ziriz2
