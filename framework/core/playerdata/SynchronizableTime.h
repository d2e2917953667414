// A saved deadline. With server dates on the server keeps it, and this holds the last known copy.
#pragma once

#include <string>

#include "engine/content/Record.h"
#include "engine/core/async/Task.h"
#include "engine/core/time/DateTime.h"
#include "framework/core/definitions/records/PeriodConfig.h"

namespace zelto {

// Ids are shared by the whole app, and `key` is the user id. With server dates off every task is done at once.
class SynchronizableTime : public Record {
public:
    SynchronizableTime() = default;
    // Due at once.
    explicit SynchronizableTime(int id);

    // Fetches all of the player's deadlines in one call. When that fails the stored local times stand in.
    static Task<> CacheTimes(std::string key);

    int Id() const { return id; }
    DateTime LocalTime() const { return localTime; }
    // Negative once passed.
    double DiffSeconds() const;
    // Does nothing with server dates on.
    void SetLocalTime(DateTime time);

    Task<DateTime> GetTime(std::string key);

    // Seconds count from now, the others from today's midnight. A failed server call changes nothing.
    Task<> UpdateTime(std::string key, PeriodConfig period);
    Task<> UpdateTimeBySecond(std::string key, int seconds);
    Task<> UpdateTimeByDay(std::string key, int day);
    Task<> UpdateTimeByWeek(std::string key, int week);
    Task<> UpdateTimeByMonth(std::string key, int month);
    // A passed deadline restarts from now.
    Task<> AddTimeBySecond(std::string key, int seconds);

    // UpdateTime for a deadline that has just been paid for: it moves at once and stays moved if the server call
    // fails, so that nothing pays twice. GetTime then sends it again.
    Task<> Advance(std::string key, PeriodConfig period);
    bool AwaitsPush() const { return unpushed; }

    void Describe(Fields& f) override;

private:
    Task<> PushAdvance(std::string key, PeriodConfig period);
    Task<> PushAgain(std::string key);
    void TakeAnswer(double seconds);

    int id = 0;
    DateTime localTime;
    // The local time is newer than the server's.
    bool unpushed = false;
    Task<> push;
};

} // namespace zelto
