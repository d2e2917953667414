/*
 * Keeps deadlines either by the local clock alone or with a server, as SyncDate decides. The
 * server speaks in seconds from now, which become local times and go into a cache by id that all
 * instances share, so GetTime can often answer without a call. Advance moves a deadline before the
 * server has confirmed it and marks it unpushed; until a push succeeds, the local time wins over
 * the cache.
 */
#include "framework/core/playerdata/SynchronizableTime.h"

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/hooks/CloudHooks.h"

namespace zelto {
namespace {

constexpr int DaysInWeek = 7;

// A server's answer, which is good for a few seconds.
struct CachedTime {
    static constexpr double Lifetime = 5;

    // An answer cached at second 100 is fresh until just before 105.
    bool IsFresh() const { return lastCached.AddSeconds(Lifetime) > Calendar::Now(); }

    DateTime time;
    DateTime lastCached = Calendar::Now();
};

std::map<int, CachedTime> cachedTimes;
// While the server's deadlines could not be read, each keeps its stored time: taken as today's midnight, every start
// without the server would count as a new day, and pay a new day's login again.
bool hasCachingFailed = false;

// A period of no known kind, as a file may hold by number, sets no deadline.
bool IsKnown(PeriodConfig period) {
    return !EnumName(period.type).empty();
}

bool UsesServer() {
    return GlobalConfig::Ins()->SyncDate();
}

// Days, weeks and months count from today's midnight, so one day set at 15:00 ends at the coming
// midnight, not at 15:00 tomorrow.
DateTime EndOf(PeriodConfig period) {
    switch (period.type) {
        case PeriodType::Day:
            return Calendar::Today().AddDays(period.duration);
        case PeriodType::Week:
            // Multiplied as a double, so that a large number of weeks can't overflow an int.
            return Calendar::Today().AddDays(double{DaysInWeek} * period.duration);
        case PeriodType::Month:
            return Calendar::Today().AddMonths(period.duration);
        case PeriodType::Second:
            break;
    }
    return Calendar::Now().AddSeconds(period.duration);
}

} // namespace

SynchronizableTime::SynchronizableTime(int id) : id(id), localTime(Calendar::Now()) {}

void SynchronizableTime::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("localTime", localTime);
    // Saved too, so that a deadline the server has not taken is sent again after a restart.
    f.Optional("unpushed", unpushed);
}

Task<> SynchronizableTime::CacheTimes(std::string key) {
    if (!UsesServer()) co_return;
    const std::optional<std::map<int, double>> answer = co_await CloudHooks::getDeadlines(key);
    hasCachingFailed = !answer;
    if (!answer) co_return;
    for (const auto& [deadlineId, seconds] : *answer) cachedTimes[deadlineId] = {Calendar::Now().AddSeconds(seconds)};
}

double SynchronizableTime::DiffSeconds() const {
    return localTime.SecondsSince(Calendar::Now());
}

void SynchronizableTime::SetLocalTime(DateTime time) {
    if (!UsesServer()) localTime = time;
}

Task<DateTime> SynchronizableTime::GetTime(std::string key) {
    if (!UsesServer()) co_return localTime;
    // PushAgain logs a failed push instead of throwing, so the mark is tested again below.
    if (unpushed) co_await PushAgain(key);
    if (unpushed || hasCachingFailed) co_return localTime;

    // A deadline that the server doesn't know has passed.
    const CachedTime& cached = cachedTimes.try_emplace(id, CachedTime{Calendar::Today()}).first->second;
    localTime = cached.time;
    if (cached.IsFresh()) co_return localTime;

    const double seconds = co_await CloudHooks::getDeadline(key, id);
    // Advance may have moved the deadline during the wait; this older answer would then undo the
    // move and clear its mark.
    if (!unpushed) TakeAnswer(seconds);
    co_return localTime;
}

Task<> SynchronizableTime::UpdateTime(std::string key, PeriodConfig period) {
    if (!IsKnown(period)) co_return;
    if (UsesServer()) {
        // If the call throws, TakeAnswer is not reached and the stored time stays.
        TakeAnswer(co_await CloudHooks::pushDeadline(key, id, period));
    } else {
        localTime = EndOf(period);
    }
}

Task<> SynchronizableTime::UpdateTimeBySecond(std::string key, int seconds) {
    return UpdateTime(std::move(key), {PeriodType::Second, seconds});
}

Task<> SynchronizableTime::UpdateTimeByDay(std::string key, int day) {
    return UpdateTime(std::move(key), {PeriodType::Day, day});
}

Task<> SynchronizableTime::UpdateTimeByWeek(std::string key, int week) {
    return UpdateTime(std::move(key), {PeriodType::Week, week});
}

Task<> SynchronizableTime::UpdateTimeByMonth(std::string key, int month) {
    return UpdateTime(std::move(key), {PeriodType::Month, month});
}

Task<> SynchronizableTime::AddTimeBySecond(std::string key, int seconds) {
    // With 90.7 seconds left, adding 30 gives 120; once the deadline has passed, it gives 30. The
    // sum is a double, and Saturate keeps it within an int.
    const double left = std::trunc(std::max(DiffSeconds(), 0.0));
    return UpdateTimeBySecond(std::move(key), Saturate<int>(seconds + left));
}

Task<> SynchronizableTime::Advance(std::string key, PeriodConfig period) {
    if (!IsKnown(period)) return CompletedTask();
    // The time and the mark are set before the push begins, so they hold whatever becomes of it.
    localTime = EndOf(period);
    unpushed = UsesServer();
    if (!unpushed) return CompletedTask();
    // Kept in the member so that PushAgain can tell that a push is still running and not send a
    // second one.
    return push = PushAdvance(std::move(key), period);
}

Task<> SynchronizableTime::PushAdvance(std::string key, PeriodConfig period) {
    const double seconds = co_await CloudHooks::pushDeadline(key, id, period);
    // Taking such an answer would make the deadline due again.
    if (seconds <= 0 && period.duration > 0) throw std::runtime_error("The server did not take the deadline");
    TakeAnswer(seconds);
}

Task<> SynchronizableTime::PushAgain(std::string key) {
    // A deadline that has passed is not sent: it stays marked, and GetTime goes on answering with
    // the local time.
    if (push.IsRunning() || DiffSeconds() <= 0) co_return;
    try {
        // Sends what is left now, not the original period, rounded up so that a fraction still
        // counts: 12.2 seconds go as 13, and 0.3 as 1.
        push = PushAdvance(key, {PeriodType::Second, CeilToInt(DiffSeconds())});
        co_await Task(push);
    } catch (const std::exception& error) {
        Log::Warning("Deadline {} has still not reached the server: {}", id, error.what());
    }
}

void SynchronizableTime::TakeAnswer(double seconds) {
    localTime = Calendar::Now().AddSeconds(seconds);
    // The new entry is stamped with the current time, so GetTime trusts it for the next few
    // seconds.
    cachedTimes[id] = {localTime};
    unpushed = false;
}

} // namespace zelto
