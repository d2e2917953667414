/*
 * Passes game actions to the features' hooks and runs the login and the half-second jobs. DoLogin
 * starts RunLogin, which caches the times and has UserData count the day; UserData's onLogin event
 * leads back to UpdateLogin, which runs the features' updates. The wait for the next day is a
 * deadline, nextDayLoginTime, that OnUpdate checks and OnPause drops or sets anew.
 */
#include "framework/core/hub/CoreHandler.h"

#include "engine/core/Log.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Time.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hooks/AnalyticsHooks.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/core/hooks/ProgressionHooks.h"
#include "framework/core/hooks/StoreHooks.h"
#include "framework/core/hooks/UIHooks.h"
#include "framework/core/hub/StatRules.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/core/timing/TickInterval.h"

namespace zelto {
namespace {

constexpr float TickSeconds = 0.5f;
// The next login waits this much longer, so that midnight has surely passed.
constexpr float GapLoginTime = 0.5f;

// Without its sign, so that 50 spent and 50 gained both count as 50, and held to the range of
// int64_t.
int64_t SizeOfLastChange(const Currency& currency) {
    return Saturate<int64_t>(std::abs(currency.Modifier()));
}

void ReportCurrencyUsed(const Currency& currency) {
    CoreHandler::DoAction(ActionDefinition::UseCurrencyAction(currency.Id()), SizeOfLastChange(currency));
}

void ReportCurrencyAdded(const Currency& currency) {
    CoreHandler::DoAction(ActionDefinition::GainCurrencyAction(currency.Id()), SizeOfLastChange(currency));
}

void RunNewDayUpdates() {
    ProgressionHooks::updateSeason();
    ProgressionHooks::updateOnlineRewardLogin(true);
    StoreHooks::updateStoreLogin(true);
    // The day counts for the new day's quests, so it is reported once they are there.
    const Callback<> reportLoginDay{App, [] { CoreHandler::DoAction(ActionDefinition::LoginDayAction()); }};
    // With no quest hook filled in, nobody would call the callback, so the day is reported
    // directly.
    ProgressionHooks::updateQuestNewDayLogin ? ProgressionHooks::updateQuestNewDayLogin(reportLoginDay)
                                             : reportLoginDay();
    ProgressionHooks::updateGatchaNewDayLogin();
    AnalyticsHooks::onFirstLoginDay();
}

void RunSameDayUpdates() {
    ProgressionHooks::updateOnlineRewardLogin(false);
    StoreHooks::updateStoreLogin(false);
    ProgressionHooks::updateQuestLogin();
}

} // namespace

REGISTER_CLASS(CoreHandler);

void CoreHandler::DoAction(const ActionData& action, int64_t value) {
    ProgressionHooks::doQuestAction(action, value);
    StoreHooks::onUserAction(action, value);
    onGameActionEvent(action);
}

void CoreHandler::EnterLocation(LocationId location) {
    StoreHooks::onEnterLocation(location);
}

void CoreHandler::OnCreate() {
    StoreHooks::initOfferTriggers();
    // A TickInterval already on the node is shared, and its interval is overwritten.
    const Ref<TickInterval> tick = Get<TickInterval>() ? Get<TickInterval>() : GetNode().Add<TickInterval>();
    tick->interval = TickSeconds;
    tick->onTick.Add(this, &CoreHandler::OnTick);
}

void CoreHandler::Init() {
    // DoLogin comes through here each time. A second pass would add the handlers again, and a
    // currency change would be reported twice.
    if (std::exchange(isInitialised, true)) return;
    UserCurrency::Ins()->onCurrencyUsed.Add(this, ReportCurrencyUsed);
    UserCurrency::Ins()->onCurrencyAdded.Add(this, ReportCurrencyAdded);
    UserData::Ins()->onLogin.Add(this, &CoreHandler::UpdateLogin);
    AnalyticsHooks::setLifeTime(UserData::Ins()->lifeTime);
    StatRules::Follow(this);
    UIHooks::initQuestProgressDrawer();
    UIHooks::initCollecting();
}

Task<> CoreHandler::DoLogin() {
    // Or the day would be counted without its updates.
    Init();
    // Callers during a login get the same task. One that has finished or failed is replaced by a
    // new login.
    if (!login.IsRunning()) login = RunLogin();
    return login;
}

Task<> CoreHandler::RunLogin() {
    // No deadline stands while the login runs, or OnUpdate could ask for another.
    nextDayLoginTime.reset();
    try {
        co_await SynchronizableTime::CacheTimes(UserData::UserId());
        co_await UserData::Ins()->UpdateLogin();
    } catch (const std::exception&) {
        // The day may have been counted all the same, and then tomorrow must still come.
        if (UserData::SecondsForNextDay() > 0) PrepareForNextDayLogin();
        // Whoever awaits DoLogin still learns of the failure; StartUnawaitedLogin ignores it.
        throw;
    }
    PrepareForNextDayLogin();
    if (GlobalConfig::Ins()->VerboseLog()) Log::Info("Login {} - {}", UserData::ProfileId(), UserData::UserId());
}

void CoreHandler::StartUnawaitedLogin() {
    // Cleared here too, since a call that joins a running login skips the reset in RunLogin, and
    // OnUpdate would then call again every frame.
    nextDayLoginTime.reset();
    DoLogin().IgnoreFailure();
}

void CoreHandler::PrepareForNextDayLogin() {
    // At 100 on the unscaled clock with 3600 seconds left, the login is due at 3700.5.
    nextDayLoginTime = Time::PreciseUnscaledNow() + UserData::SecondsForNextDay() + GapLoginTime;
}

void CoreHandler::UpdateLogin(bool newDay) {
    UserCurrency::Ins()->UpdateLogin();
    StoreHooks::updateShopLogin();
    newDay ? RunNewDayUpdates() : RunSameDayUpdates();
    if (GlobalConfig::Ins()->StoreRemoteData()) {
        StoreHooks::correctSyncShops();
        StoreHooks::correctSyncStores();
    }
    // OnTick grows just these, so the list is as recent as the last login.
    growableCurrencies = UserCurrency::Ins()->GrowableCurrencies();
    StoreHooks::takeRefreshableShops();
    onLoginEvent(newDay);
}

void CoreHandler::OnUpdate() {
    const Ref<UserData> profile = UserData::Ins();
    if (!profile) return;
    profile->lifeTime += Time::UnscaledDelta();
    AnalyticsHooks::setLifeTime(profile->lifeTime);
    if (nextDayLoginTime && *nextDayLoginTime <= Time::PreciseUnscaledNow()) StartUnawaitedLogin();
}

void CoreHandler::OnPause(bool paused) {
    if (paused || !isInitialised) {
        // The wait is worked out again on return, so the time away needs no accounting. Before
        // Init the deadline stays empty, and no login starts by itself.
        nextDayLoginTime.reset();
    } else if (UserData::SecondsForNextDay() <= 0) {
        // The day ended while the game was paused, so the login is due now.
        StartUnawaitedLogin();
    } else {
        PrepareForNextDayLogin();
    }
}

void CoreHandler::OnTick() {
    StoreHooks::refreshDueShops();
    for (const Ref<Currency>& currency : growableCurrencies) {
        if (currency) currency->UpdateGrow();
    }
    if (GlobalConfig::Ins()->StoreRemoteData()) CloudHooks::upload();
}

} // namespace zelto
