/*
 * Carries a cash-streak run for both matching modes, keeping two copies of it in step: the saved
 * record and the static StreakGameSession that the prize and ad checks here read. LoadStreakData
 * copies the record into the session, and starting, winning, resetting and paying change both.
 * DoCompleteTier counts a won level and then either continues or claims; the claim looks up the
 * reached rung, settles it and goes home. The two namespaces at the end bind this shared logic to
 * one record type and one registered manager per mode.
 */
#include "games/tilematch/streak/StreakManager.h"

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/tracking/MatchTracking.h"
#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/leaderboard/LeaderboardRankUpPopup.h"
#include "app/shell/player/Currencies.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/popups/EndPopups.h"
#include "games/tilematch/shell/Home.h"

namespace tilematch::streak {

using Feature::Streak::StreakConfig;
using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakPopup;

void StreakSaveRecord::StartMode(int mode) {
    CurrentStreak = 0;
    ClaimedCount = 0;
    SelectedMode = mode;
    TotalClaimedCash = 0;
    Save();
}

// Marks the record dirty without calling Save, so PayAndEndRun can clear the run inside its own
// Together scope. ResetStreak is the variant that saves at once.
void StreakSaveRecord::ClearRun() {
    ClaimedCount = 0;
    TotalClaimedCash = 0;
    CachedResetStreak = false;
    // -1 stands for no tier: RuleLine and AdStepsSource return nothing for it.
    SelectedMode = -1;
    CurrentStreak = 0;
    dirty = true;
}

void StreakSaveRecord::ResetStreak() {
    ClearRun();
    Save();
}

namespace {

template <class Named>
void SetStock(int value) {
    Named::SetValue(value);
}

// Turns the runtime enum into the currency type that SetStock needs at compile time.
void SetBooster(Booster booster, int value) {
    switch (booster) {
        case Booster::ThrowOut:
            return SetStock<ThrowOut>(value);
        case Booster::Hint:
            return SetStock<Hint>(value);
        case Booster::Shuffle:
            return SetStock<Shuffle>(value);
        case Booster::Freeze:
            return SetStock<Freeze>(value);
    }
}

} // namespace

void StreakManagerBase::OnCreate() {
    Component::OnCreate();
}

StreakSaveRecord& StreakManagerBase::Record() const {
    if (mode.fork == Fork::Triple) return *Match3::Match3StreakSaveData::Ins();
    return *Ziriz2::MatchStreakSaveData::Ins();
}

// Copies one way, from record to session, so a value changed only in the session is overwritten.
void StreakManagerBase::LoadStreakData() {
    const StreakSaveRecord& record = Record();
    StreakGameSession::selectedMode = record.SelectedMode;
    StreakGameSession::currentStreak = record.CurrentStreak;
    StreakGameSession::claimedCount = record.ClaimedCount;
    StreakGameSession::totalClaimedCash = record.TotalClaimedCash;
}

std::string StreakManagerBase::GetStreakName(int tier) const {
    const Feature::Streak::StreakTierData* data = StreakConfig::Ins()->GetTier(mode.gameMode, tier);
    return data ? data->name : "n/a";
}

void StreakManagerBase::StartMode(int tier) {
    if (mode.fork == Fork::Triple) {
        Match3::GameTrackingManager::SendStartStreak(GetStreakName(tier));
    } else {
        Ziriz2::Tracking::GameTrackingManager::SendStartStreak(GetStreakName(tier));
    }
    StreakGameSession::StartMode(tier);
    // The run and the boosters it starts with are written together.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), Ref<zelto::BaseUserData>(&Record())});
    // Runs before the tier lookup, so a tier the config does not know still starts a run, only
    // without setting boosters.
    Record().StartMode(tier);
    const Feature::Streak::StreakTierData* data = StreakConfig::Ins()->GetTier(mode.gameMode, tier);
    if (!data) return;
    // In the pair mode the text "3,5" sets Hint to 3 and Freeze to 5. Text that does not fit the
    // fork gives an empty list and leaves the stocks alone.
    for (const auto& [booster, value] : BoosterStocks(mode.fork, data->boosterValueString)) SetBooster(booster, value);
    zelto::UserCurrency::Ins()->dirty = true;
}

void StreakManagerBase::ResetStreak() {
    StreakGameSession::ResetAll();
    Record().ResetStreak();
}

void StreakManagerBase::CompleteCurrentTier() {
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    if (StreakGameSession::currentStreak > static_cast<int>(prizes.size())) return;
    // Session and record each go up by one, so they stay equal only if they were equal before;
    // LoadStreakData sets that up.
    ++StreakGameSession::currentStreak;
    Record().AddToStreak(1);
}

void StreakManagerBase::PayAndEndRun(int64_t money, std::string_view source) {
    {
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), Ref<zelto::BaseUserData>(&Record())});
        StreakGameSession::ResetAll();
        Record().ClearRun();
        Cash::AddValue(static_cast<double>(money), std::string(source), std::string(mode.word), true);
    }
    // Outside the braces, so the Together scope has closed before the score is submitted.
    CashLeaderboard::SubmitCash();
}

// Reads the rung from currentStreak, which counts won levels, so the win has to be counted before
// this is called. With no rung to pay, the run is reset only when the loss popup calls back.
void StreakManagerBase::ClaimCurrentThreshold(bool autoAddMoney) {
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    const StreakPrizeData* rung = Threshold(prizes, StreakGameSession::currentStreak);
    if (!rung) {
        popups::ShowYouLose(mode, {App, [this] {
                                       ResetStreak();
                                       BackToHome();
                                   }});
        return;
    }
    // Taken by value so that the claim callbacks, which run later, hold neither rung nor the local
    // prizes.
    const int64_t money = rung->money;
    // The payment and the run's end are App's: the popup that asked is hidden by the flow that follows.
    const auto claim = [this, autoAddMoney](int64_t amount, std::string_view source) {
        if (autoAddMoney) {
            PayAndEndRun(amount, source);
        } else {
            ResetStreak();
        }
        // Home is reached by one of two ways: when the rank-up popup hides, if Show returned one,
        // or else directly.
        const Ref<LeaderboardRankUpPopup> rankUp = LeaderboardRankUpPopup::Show();
        if (rankUp) {
            rankUp->onHide = {App, [this] { BackToHome(); }};
        } else {
            BackToHome();
        }
    };
    // The second answer pays double under its own source: a rung of 50 pays 50 as "claim_streak"
    // or 100 as "claim_streak_ads".
    popups::ShowClaimReward(mode, money, "streak", {App, [claim, money] { claim(money, "claim_streak"); }},
                            {App, [claim, money] { claim(2 * money, "claim_streak_ads"); }});
}

void StreakManagerBase::BackToHome() {
    shell::Home::BackToHome(mode);
}

// Compares currentStreak with rungs counted from 0. The default "3 6 9" of tier 0 is parsed to 2,
// 5 and 8, so those are the streaks that return true.
bool StreakManagerBase::CheckShowAds() {
    const auto source = AdStepsSource(StreakGameSession::selectedMode);
    if (!source) return false;
    std::vector<int>& steps = StreakGameSession::selectedMode == 0 ? freeStreakAds : rewardedAdStreakAds;
    // Parsed once and kept by this manager, so a later change of the remote value is not seen. A
    // list that came out empty is fetched again at the next call.
    if (steps.empty()) steps = AdSteps(zelto::RemoteConfig::GetString(source->first, source->second));
    return std::ranges::count(steps, StreakGameSession::currentStreak) > 0;
}

// Both answers count the win first: the claim needs the new streak to find its rung, and
// continuing needs it to enter the next one.
void StreakManagerBase::DoCompleteTier(Callback<> onContinue) {
    StreakPopup::ShowCompleteStreak({App,
                                     [this] {
                                         CompleteCurrentTier();
                                         ClaimCurrentThreshold(true);
                                     }},
                                    {App, [this, onContinue] {
                                         CompleteCurrentTier();
                                         onContinue();
                                     }});
}

StreakManagerBase* ManagerOf(const ShellMode& mode) {
    if (mode.fork == Fork::Triple) return Match3::StreakManager::Ins().Get();
    return Ziriz2::StreakManager::Ins().Get();
}

} // namespace tilematch::streak

namespace Ziriz2 {

REGISTER_CLASS(MatchStreakSaveData);
REGISTER_CLASS(StreakManager);

Ref<MatchStreakSaveData> MatchStreakSaveData::Ins() {
    return zelto::LocalData::Get<MatchStreakSaveData>();
}

void StreakManager::OnCreate() {
    // The newer manager wins and the earlier one is destroyed.
    if (instance && instance != this) instance->DestroyComponent();
    instance = this;
    StreakManagerBase::OnCreate();
}

void StreakManager::OnDestroy() {
    // A replaced manager may be destroyed after its successor has registered, so it clears the
    // slot only if it still holds it.
    if (instance == this) instance = {};
}

} // namespace Ziriz2

namespace Match3 {

REGISTER_CLASS(Match3StreakSaveData);
REGISTER_CLASS(StreakManager);

Ref<Match3StreakSaveData> Match3StreakSaveData::Ins() {
    return zelto::LocalData::Get<Match3StreakSaveData>();
}

// Each mode has its own slot, so replacing this manager leaves the Ziriz2 one registered.
void StreakManager::OnCreate() {
    if (instance && instance != this) instance->DestroyComponent();
    instance = this;
    StreakManagerBase::OnCreate();
}

void StreakManager::OnDestroy() {
    if (instance == this) instance = {};
}

} // namespace Match3
