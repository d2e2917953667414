/*
 * Tests what hangs on the clock: counting login days, deadlines kept locally or by a server, and a
 * currency that refills over time. The clock is moved by hand with SetUtcNow or PassTime,
 * RunSeconds and RunFrames let the loop work, and EarlierRun plays a previous launch whose saved
 * data the next one finds. The aliases give PlayerWorld a separate suite name for each subject.
 */
#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "framework/core/hooks/ProgressionHooks.h"
#include "framework/core/hub/CoreHandler.h"
#include "tests/framework/core/playerdata/PlayerWorld.h"

namespace zelto {
namespace {

using Login = PlayerWorld;
using Deadlines = PlayerWorld;
using Refills = PlayerWorld;

constexpr double Day = 24 * 60 * 60;

void LogIn() {
    Finish(CoreHandler::Ins()->DoLogin());
}

TEST_F(Login, CountsEachDayOnceAndWakesAtMidnight) {
    EarlierRun(LogIn);
    std::vector<bool> logins;
    CoreHandler::onLoginEvent.Add(App, [&](bool newDay) { logins.push_back(newDay); });
    // The earlier run has already counted this day, so logging in again reports false and the
    // count stays at 1.
    Calendar::SetUtcNow(DateTime(2026, 1, 5, 23, 59, 58));
    LogIn();
    EXPECT_EQ(UserData::LoginDay(), 1);
    EXPECT_FALSE(UserData::FirstLoginDay());

    // Midnight is two seconds away. The day must change while the game runs, with no further call
    // to LogIn.
    RunSeconds(4);
    EXPECT_EQ(UserData::LoginDay(), 2);
    EXPECT_EQ(UserData::OfflineDay(), 0);

    Loop::SetPaused(true);
    // Four days pass while paused, from the 6th to the 10th. The 7th, 8th and 9th were missed,
    // hence 3 offline days.
    PassTime(4 * Day);
    Loop::SetPaused(false);
    EXPECT_EQ(UserData::OfflineDay(), 3);
    EXPECT_THAT(logins, testing::ElementsAre(false, true, true));
}

TEST_F(Login, AResumeBeforeInitLeavesTheDayAndTheQuestsRefreshBeforeItIsReported) {
    Callback<> finishRefresh;
    int reports = 0;
    // Keeps the callback instead of calling it, so the test decides when the quest refresh ends.
    // The counted action may be reported only after that.
    ProgressionHooks::updateQuestNewDayLogin = {App, [&](Callback<> done) { finishRefresh = done; }};
    CoreHandler::onGameActionEvent.Add(App, [&](ActionData action) { reports += action.id == 2004625552; });
    // Creates the handler, so that it is there for the pause and resume that follow. Without a
    // login, they must not count a day.
    CoreHandler::Ins();
    RunFrames();
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    EXPECT_EQ(UserData::LoginDay(), 0);

    LogIn();
    EXPECT_EQ(reports, 0);
    finishRefresh();
    EXPECT_EQ(reports, 1);
}

TEST_F(Login, NeitherOverlapNorAFailedPushNorAnOfflineLaunchCountsTwice) {
    TurnServicesOn();
    EarlierRun([&] {
        takesPushes = false;
        // Left running on purpose so that the next login overlaps it. Both meet a server that
        // refuses pushes; a third attempt must still get through, and the three together count one
        // day.
        CoreHandler::Ins()->DoLogin().IgnoreFailure();
        EXPECT_ANY_THROW(LogIn());
        LogIn();
        EXPECT_EQ(UserData::LoginDay(), 1);
    });
    EarlierRun([&] {
        LogIn();
        EXPECT_EQ(UserData::LoginDay(), 1);
        // The login asks for a deadline one day on, which the fake server puts at the coming
        // midnight. The two seconds allow for time spent running.
        EXPECT_NEAR(serverDeadlines[1].SecondsSince(DateTime(2026, 1, 6)), 0, 2);
        Loop::Quit();
    });
    isServerUp = false;
    // With the server down, the login still has to succeed and recognise the day from saved data.
    LogIn();
    EXPECT_EQ(UserData::LoginDay(), 1);
}

TEST_F(Deadlines, LocalPeriodsCountFromMidnightAndSecondsExtend) {
    Calendar::SetUtcNow(DateTime(2026, 1, 31, 15, 30));
    SynchronizableTime deadline(5);
    // Periods count from midnight of the 31st, not from 15:30. One month on would be 31 February,
    // so it stops at the 28th.
    const std::pair<PeriodConfig, DateTime> cases[] = {{{PeriodType::Day, 1}, {2026, 2, 1}},
                                                       {{PeriodType::Week, 2}, {2026, 2, 14}},
                                                       {{PeriodType::Month, 1}, {2026, 2, 28}}};
    for (const auto& [period, expected] : cases) {
        deadline.UpdateTime("", period);
        EXPECT_EQ(deadline.LocalTime(), expected);
    }
    // An unknown period type leaves the deadline as the last case set it, for both calls.
    deadline.UpdateTime("", {static_cast<PeriodType>(7), 1});
    deadline.Advance("", {static_cast<PeriodType>(7), 1});
    EXPECT_EQ(deadline.LocalTime(), cases[2].second);
    // With 30.7 seconds left, 60 more make 90.7, read as 90. A deadline already 10 seconds past
    // counts from now, giving 60 and not 50.
    for (const auto& [left, expected] : {std::pair{30.7, 90}, {-10, 60}}) {
        deadline.SetLocalTime(Calendar::Now().AddSeconds(left));
        deadline.AddTimeBySecond("", 60);
        EXPECT_EQ(deadline.DiffSeconds(), expected);
    }
}

TEST_F(Deadlines, ServerAnswersAreCachedForFiveSecondsAndFailuresChangeNothing) {
    TurnServicesOn();
    SynchronizableTime deadline(5);
    EXPECT_EQ(Finish(deadline.GetTime("")), Calendar::Today());
    Finish(deadline.UpdateTimeBySecond("", 100));
    // The push fills the cache at second 0. The reads come at seconds 2, 6, 8 and 12: 6 is past
    // the five-second limit and asks the server, 8 uses that answer, and 12 asks again.
    for (const auto& [wait, expectedGets] : {std::pair{2, 0}, {4, 1}, {2, 1}, {4, 2}}) {
        PassTime(wait);
        Finish(deadline.GetTime(""));
        EXPECT_EQ(serverGets, expectedGets);
    }
    isServerUp = false;
    EXPECT_ANY_THROW(Finish(deadline.UpdateTimeByDay("", 1)));
    // Twelve of the 100 seconds have passed. The failed push for a day must not replace what is
    // left.
    EXPECT_NEAR(deadline.DiffSeconds(), 88, 1);
}

TEST_F(Refills, PayByTheTimeOverdue) {
    struct Case {
        int amount, overdue, expectedAmount, expectedWait;
    };
    const Ref<Currency> lives = UserCurrency::Get(Lives);
    // The period is 600. At 100 overdue one life is paid and a full wait begins. At 1500 two are
    // paid, and the 300 left over shorten the next wait to 300; 1200 divides evenly and leaves
    // 600. From 19 the refill stops at growMaxValue, 20, and the old deadline stays 5000 seconds
    // past.
    for (const Case& refill :
         {Case{5, -1, 5, 1}, {5, 100, 6, 600}, {5, 1500, 7, 300}, {5, 1200, 7, 600}, {19, 5000, 20, -5000}}) {
        // Filling up to 20 first makes the drop in the next line start a fresh wait of 600
        // seconds.
        lives->SetValue(20);
        lives->AddValue(refill.amount - 20);
        PassTime(600 + refill.overdue);
        lives->UpdateGrow();
        EXPECT_EQ(lives->Value(), refill.expectedAmount) << refill.overdue;
        EXPECT_EQ(lives->LastSeconds(), refill.expectedWait) << refill.overdue;
    }
}

TEST_F(Refills, AFailedPushIsRetriedWithoutPayingAgain) {
    TurnServicesOn();
    LogIn();
    const Ref<Currency> lives = UserCurrency::Get(Lives);
    lives->AddValue(-10);
    // Gives the first push time to reach the server before pushes are refused.
    RunSeconds(1);
    takesPushes = false;
    PassTime(610);
    RunSeconds(20);
    // One life was due and is paid, 10 to 11. The retries during these 20 seconds must not pay it
    // again.
    EXPECT_EQ(lives->Value(), 11);

    takesPushes = true;
    RunSeconds(10);
    EXPECT_EQ(lives->Value(), 11);
    // About 30 seconds have run since the payment, so 570 of 600 remain. The retry has to push the
    // time left, not a new full period.
    EXPECT_NEAR(serverDeadlines[Lives].SecondsSince(Calendar::Now()), 570, 3);
}

} // namespace
} // namespace zelto
