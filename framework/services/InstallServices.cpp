#include "framework/services/InstallServices.h"

#include "framework/core/definitions/records/PeriodConfig.h"
#include "framework/core/device/ApplicationHelper.h"
#include "framework/core/hooks/AnalyticsHooks.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/attribution/AppsFlyerTracking.h"
#include "framework/services/functions/SyncDate.h"
#include "framework/services/net/GameServiceAPI.h"
#include "framework/services/remotedata/RemoteDataManager.h"
#include "platform/backend/LocalBackend.h"
#include "platform/cloud/PhonePlugins.h"

namespace zelto {
namespace {

// Picks the SyncDate call by the unit of the period and passes the duration on unconverted: a Week
// period of 2 becomes PushWeek(key, id, 2).
Task<double> PushDeadline(std::string key, int id, PeriodConfig period) {
    switch (period.type) {
        case PeriodType::Day:
            return SyncDate::PushDays(std::move(key), id, period.duration);
        case PeriodType::Week:
            return SyncDate::PushWeek(std::move(key), id, period.duration);
        case PeriodType::Month:
            return SyncDate::PushMonth(std::move(key), id, period.duration);
        // Seconds leave the switch and share the final return, which also gives a result for a
        // value outside the four cases.
        case PeriodType::Second:
            break;
    }
    return SyncDate::PushSeconds(std::move(key), id, period.duration);
}

// The path is taken by value so that the coroutine owns the string while it is suspended. A
// request that yields nothing gives a null Value.
Task<Value> AskGameService(std::string path) {
    co_return (co_await GameServiceAPI::Get<Value>(path)).value_or(Value());
}

} // namespace

void InstallServices() {
    platform::LocalBackend::Serve();
    platform::PhonePlugins::ProvideStandIns();
    remotedata::RemoteDataManager::KeepUnsentWrites();

    tracking::AppsFlyerTracking::ForwardAdRevenue();
    AnalyticsHooks::onEarnCurrency = {App, TrackingManager::OnEarnCurrency};
    AnalyticsHooks::onSpendCurrency = {App, TrackingManager::OnSpendCurrency};
    AnalyticsHooks::setUserProperty = {App, TrackingManager::SetUserProperty};
    // A lambda, because lifeTime is a plain static variable with no setter to bind. Route reads it
    // for the events it sends.
    AnalyticsHooks::setLifeTime = {App, [](double seconds) { TrackingManager::lifeTime = seconds; }};
    AnalyticsHooks::onFirstLoginDay = {App, TrackingManager::OnFirstLoginDay};

    ApplicationHelper::askGameService = AskGameService;
    CloudHooks::upload = {App, remotedata::RemoteDataManager::Update};
    CloudHooks::pushDeadline = PushDeadline;
    CloudHooks::getDeadline = SyncDate::Get;
    CloudHooks::getDeadlines = SyncDate::Gets;
}

} // namespace zelto
