/*
 * Applies the bank's rules to the save record and writes it back when they change something. The
 * bank's level moves on after a purchase or a passed deadline, and the deadline is then set again
 * by an asynchronous task. `rearming` and `rearmOwed` keep repeated checks from moving the level
 * twice for one deadline.
 */
#include "games/tilematch/piggy/PiggyManager.h"

#include <cmath>

#include "app/shell/player/Currencies.h"
#include "engine/core/Log.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/piggy/PiggyRules.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::Piggy {

namespace {

std::span<const PiggyConfig> Levels() {
    return Match3GameConfig::Ins()->piggyConfigs;
}

// Runs a rule on the record's fields and saves what it changed.
template <class Rule>
auto OnState(Rule rule) {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // The rule works on a copy, so comparing it with the record tells whether a save is needed.
    // Lookups come through here too, as `CurrentLevel` is handed a state it can change.
    tilematch::piggy::PiggyState state{.value = save->PiggyValue, .usedIds = save->piggyIDBoughts};
    const auto result = rule(state);
    if (state.value != save->PiggyValue || state.usedIds != save->piggyIDBoughts) {
        save->PiggyValue = state.value;
        save->piggyIDBoughts = state.usedIds;
        save->Save();
    }
    return result;
}

} // namespace

const PiggyConfig* PiggyManager::GetPiggyConfig() {
    return OnState([](tilematch::piggy::PiggyState& state) { return tilematch::piggy::CurrentLevel(Levels(), state); });
}

void PiggyManager::PiggyAddValue(int value) {
    OnState(
        [value](tilematch::piggy::PiggyState& state) { return tilematch::piggy::AddCoins(Levels(), state, value); });
}

void PiggyManager::UpdatePiggyLevel() {
    OnState([](tilematch::piggy::PiggyState& state) {
        tilematch::piggy::NextLevel(Levels(), state);
        // `OnState` keeps the rule's result in a variable, so the rule has to return something.
        return true;
    });
}

void PiggyManager::CheckPiggyTime() {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // While a rearm is suspended the old deadline still reads as passed; `rearming` stops a second
    // task from starting.
    if (rearming || save->piggyTime.DiffSeconds() > 0) return;
    // One level change for each passed deadline: a deadline whose move failed is moved again, the bank is not.
    if (!rearmOwed) UpdatePiggyLevel();
    // Set before `Rearm`, which clears it once the deadline lies ahead. If the update leaves the
    // deadline in the past, the flag stays, and the next check retries the deadline without
    // changing the level again.
    rearmOwed = true;
    Rearm();
}

Task<> PiggyManager::Rearm() {
    rearming = true;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    co_await save->piggyTime.UpdateTimeByDay(save->TimeKey(KeyTimeDefine::kPiggy), 1);
    save->Save();
    if (save->piggyTime.DiffSeconds() > 0) rearmOwed = false;
    rearming = false;
}

const PiggyConfig* PiggyManager::LevelOfProduct(std::string_view productId) {
    if (productId.empty()) return nullptr;
    const zelto::IAPPackageAsset* packages = zelto::IAPPackageAsset::Ins();
    for (const PiggyConfig& level : Levels()) {
        const zelto::IAPPackage* package = packages->Find(level.packageId.id);
        if (package && package->productId == productId) return &level;
    }
    return nullptr;
}

bool PiggyManager::OnPurchase(std::string_view productId) {
    if (!LevelOfProduct(productId)) return false;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // Taken before `UpdatePiggyLevel`, which may change the value. Only whole coins are paid: a
    // bank of 120.7 gives 120.
    const double coins = std::trunc(save->PiggyValue);
    Log::Info("Piggy bought: {} coins", coins);
    // The coins and the bank's next level land together.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), save});
    Coin::AddValue(coins, "piggy", "velmire_match");
    UpdatePiggyLevel();
    save->Save();
    return true;
}

} // namespace Match3::Feature::Piggy
