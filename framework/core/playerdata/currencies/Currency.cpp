/*
 * Holds the amount of one currency, keeps it within its limits and pays its refills. SetValue and
 * AddValue both clamp the amount, mirror it and notify through UserCurrency, but only AddValue
 * reports the change. Dropping below the refill cap starts a period in growTime; UpdateGrow
 * notices when that has run out and has Refill pay. Both kinds of work go through RunGrowWork,
 * which counts what is running and sets the time of the next attempt after a failure.
 */
#include "framework/core/playerdata/currencies/Currency.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/hooks/AnalyticsHooks.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

// Seconds between attempts while the deadline server is failing: at each of the hub's ticks, every refilling currency
// would ask it twice a second.
constexpr double GrowRetryDelay = 5;

} // namespace

Currency::Currency(const CurrencyDefinition& definition)
    : id(definition.id),
      name(definition.name),
      safeValue(definition.initialValue),
      lastValue(definition.initialValue),
      growTime(definition.id) {}

// The modifier, the count of running work and the retry time are left out, so they aren't saved.
void Currency::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("name", name);
    f.Optional("safeValue", safeValue);
    f.Optional("lastValue", lastValue);
    f.Optional("growTime", growTime);
    f.Optional("NewValueChanged", newValueChanged);
}

const CurrencyDefinition* Currency::Definition() const {
    return GameDefinitionAsset::Ins()->FindCurrency(id);
}

const std::string& Currency::Name() const {
    // This and the getters below dereference the definition, so the currency must still be in the
    // catalogue.
    return Definition()->name;
}

const Sprite& Currency::Icon() const {
    return Definition()->icon;
}

double Currency::MaxValue() const {
    return Definition()->maxValue;
}

int Currency::GrowValue() const {
    return Definition()->growValue;
}

int Currency::GrowMaxValue() const {
    return Definition()->growMaxValue;
}

bool Currency::GrowOverTime() const {
    return Definition()->growOverTime;
}

std::string Currency::ValueString() const {
    return fmt::format("{}", safeValue);
}

double Currency::Clamped(double value) const {
    // With a maximum of 100, 130 becomes 100 and -5 becomes 0.
    return std::max(0.0, std::min(value, MaxValue()));
}

void Currency::Assign(double value) {
    // Both amounts become equal and the modifier zero, so no earlier change still shows.
    lastValue = safeValue = Clamped(value);
    modifier = 0;
}

void Currency::SetValue(double value) {
    Assign(value);
    UserCurrency::Ins()->Mirror(*this);
    DirtyAndNotify();
}

void Currency::AddValue(double value, bool forceSave, const std::string& source, const std::string& sourceContent) {
    if (value == 0) return;
    lastValue = safeValue;
    // The change is measured after clamping: adding 20 to 90 with a maximum of 100 counts as 10.
    safeValue = Clamped(lastValue + value);
    newValueChanged = true;
    // An observer may change the amount again before this change has been reported.
    const double change = modifier = safeValue - lastValue;
    // At the maximum a gain changes nothing, so there is nothing to mirror, though observers are
    // still notified.
    if (change != 0) UserCurrency::Ins()->Mirror(*this);

    // With a cap of 5, going from 5 to 4 starts a period, but 4 to 3 doesn't, as that would put
    // off the deadline already running.
    const bool fellBelowRefillCap = GrowOverTime() && lastValue >= GrowMaxValue() && safeValue < GrowMaxValue();
    if (fellBelowRefillCap) RunGrowWork(&Currency::StartRefillPeriod);
    DirtyAndNotify();
    Report(change, source, sourceContent);
    if (forceSave) UserCurrency::Ins()->Save();
}

void Currency::Report(double change, const std::string& source, const std::string& sourceContent) {
    AnalyticsHooks::setUserProperty("balance_" + name, std::to_string(RoundToInt<int64_t>(safeValue)));
    if (change < 0) {
        UserCurrency::Ins()->onCurrencyUsed(*this);
        // Spending is reported as a positive amount, hence the changed sign.
        AnalyticsHooks::onSpendCurrency(Saturate<int64_t>(-change), name, source, sourceContent);
    } else if (change > 0) {
        UserCurrency::Ins()->onCurrencyAdded(*this);
        AnalyticsHooks::onEarnCurrency(Saturate<int64_t>(change), name, source, sourceContent);
    }
}

void Currency::Subscribe(IObserver* observer, bool first) const {
    UserCurrency::Ins()->Subscribe(observer, first, {name});
}

void Currency::Unsubscribe(const IObserver* observer) const {
    // An observer may let go after the wallet is gone, and then there is nothing to leave.
    if (const Ref<UserCurrency> wallet = UserCurrency::Ins()) wallet->Unsubscribe(observer);
}

void Currency::DirtyAndNotify() const {
    UserCurrency::Ins()->DirtyAndNotify({name});
}

void Currency::UpdateLogin() {
    growTime.GetTime(UserData::UserId()).IgnoreFailure();
}

void Currency::UpdateGrow() {
    if (runningGrowWork > 0 || safeValue >= GrowMaxValue() || Time::PreciseUnscaledNow() < growRetryTime) return;
    // A deadline that still awaits its push starts the work too, even before it has passed; Refill
    // then pays nothing.
    if (LastSeconds() <= 0 || growTime.AwaitsPush()) RunGrowWork(&Currency::Refill);
}

Task<> Currency::RunGrowWork(Task<> (Currency::*work)()) {
    // A counter, not a flag: AddValue can start a period while a refill is still waiting, and the
    // first to end must not clear the way for UpdateGrow.
    ++runningGrowWork;
    bool hasFailed = false;
    try {
        co_await (this->*work)();
    } catch (const std::exception& error) {
        Log::Warning("The refill of {} will be tried again: {}", name, error.what());
        hasFailed = true;
    }
    if (hasFailed || growTime.AwaitsPush()) growRetryTime = Time::PreciseUnscaledNow() + GrowRetryDelay;
    // Lowered before the notification, so an observer that calls UpdateGrow isn't turned away by
    // work that has ended.
    --runningGrowWork;
    DirtyAndNotify();
}

Task<> Currency::StartRefillPeriod() {
    return growTime.Advance(UserData::UserId(), {PeriodType::Second, Definition()->growPeriod});
}

Task<> Currency::Refill() {
    const DateTime deadline = co_await growTime.GetTime(UserData::UserId());
    const double overdue = Calendar::Now().SecondsSince(deadline);
    // The player may have gained some while the server was asked.
    if (overdue <= 0 || safeValue >= GrowMaxValue()) co_return;

    // A period of 0 counts as one second, since the steps below divide by it.
    const int period = std::max(1, Definition()->growPeriod);
    // With a period of 60, being 20 seconds over floors to 0 and is raised to 1 unit, while 150
    // seconds give 2.
    const double units = std::max(1.0, std::floor(overdue / period));
    const double remainder = overdue < period ? 0 : std::fmod(overdue, period);
    const int delay = remainder == 0 ? period : Saturate<int>(remainder);
    // The refill stops at its own cap: 9 plus 3 units of 1 gives 10 when the cap is 10.
    const double refilled = std::min<double>(safeValue + units * GrowValue(), GrowMaxValue());

    // The deadline moves first, so that nothing an observer does can have these units paid twice.
    const bool isFull = refilled >= GrowMaxValue();
    // A full currency needs no deadline; AddValue starts the next period once the amount falls
    // below the cap.
    const Task<> push = isFull ? CompletedTask() : growTime.Advance(UserData::UserId(), {PeriodType::Second, delay});
    SetValue(refilled);
    // Awaited only after paying, so the player doesn't wait for the server, and a failed push
    // still reaches RunGrowWork, which sets the retry time.
    co_await push;
}

} // namespace zelto
