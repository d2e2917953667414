/*
 * Checks which daily quests a date brings, how results of play advance them, and what is kept,
 * logged and reset. Most tests fix the date through StartOn, feed results to DailyQuestService and
 * compare the progress of the day's quests in their listed order. EarlierRun stands for a previous
 * session, whose saved choices and counters the next one must take up. The last two tests leave
 * the service aside and check the fallback flags and the built-in week directly.
 */
#include "app/features/dailyquests/DailyQuestAsset.h"
#include "app/features/dailyquests/DailyQuestCatalog.h"
#include "app/features/dailyquests/DailyQuestRules.h"
#include "app/features/dailyquests/DailyQuestSaveData.h"
#include "app/features/dailyquests/DailyQuestService.h"
#include "engine/core/Random.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/progression/InstallProgression.h"
#include "framework/progression/quests/UserQuest.h"
#include "tests/support/Harness.h"

namespace Feature::DailyQuest {
namespace {

using testing::ElementsAre;

// Without remote values the triples are off, which takes out Thursday, Saturday and Sunday.
const DateTime Monday(2026, 1, 5, 12);
const DateTime Thursday = Monday.AddDays(3);
const DateTime Saturday = Monday.AddDays(5);

// The clock is set before the progression is installed and the service first asked for, so that
// both begin on the given day.
void StartOn(DateTime day) {
    Calendar::SetUtcNow(day);
    zelto::InstallProgression();
    DailyQuestService::Ins();
}

std::vector<int64_t> TodaysProgress() {
    std::vector<int64_t> progress;
    for (const auto& quest : DailyQuestService::AllTodayQuests()) progress.push_back(quest->Progress().value);
    return progress;
}

// Expects the day to have at least one quest, as at() throws on an empty list.
int TodaysGroup() {
    return DailyQuestService::GetTodayQuests().at(0).group->Id();
}

TEST(DailyQuests, AResultCountsOnceForItsOwnModeAndOnceForAny) {
    StartOn(Monday);
    EXPECT_THAT(TodaysProgress(), ElementsAre(0, 0, 0));
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Deal, 0);
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Deal, 7);
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::WaterSort, 0);
    DailyQuestService::RecordCasesOpened(GameModeEnum::Deal, 1, 5);
    // The first quest takes both Deal rounds, whatever their mode. The third takes only one of
    // them, which has then counted for two quests but once for each. The five opened cases go to
    // the second quest.
    EXPECT_THAT(TodaysProgress(), ElementsAre(2, 5, 1));
}

TEST(DailyQuests, AFallbackGroupCountsOnAnotherDayAndLastsThatDay) {
    EarlierRun([] {
        StartOn(Thursday);
        // Asking for the quests picks the fallback group, and the save below is what carries the
        // choice and its progress into the next run.
        DailyQuestService::GetTodayQuests();
        DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Deal, 1);
        zelto::UserQuest::Ins()->Save();
    });
    StartOn(Thursday);
    for (int seed = 0; seed < 8; ++seed) {
        // A new seed and an empty cache would let a fresh draw land on another group. Progress 1
        // under all eight seeds shows that the saved choice is used instead.
        Random::Seed(seed);
        DailyQuestService::ClearQuestCache();
        EXPECT_EQ(TodaysProgress().at(0), 1);
    }
}

TEST(DailyQuests, YesterdaysFallbackGroupIsAvoided) {
    StartOn(Saturday);
    // The draw is random, so one weekend could pass by luck. Saturday's group is asked for before
    // the clock moves on, so that Sunday has a choice to avoid.
    for (int week = 0; week < 6; ++week) {
        Calendar::SetUtcNow(Saturday.AddDays(7 * week));
        const int saturdays = TodaysGroup();
        Calendar::SetUtcNow(Saturday.AddDays(7 * week + 1));
        EXPECT_NE(TodaysGroup(), saturdays);
    }
}

TEST(DailyQuests, ReportEachStepOnceAndNoDurationWithoutAStart) {
    StartOn(Monday);
    const auto first = DailyQuestService::AllTodayQuests().at(0);
    // The capture begins after the quests have started, so the counts below cover only what the
    // test itself records.
    const LogCapture log;
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Deal, 1, 3);
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Deal, 1);
    EXPECT_EQ(
        log.Count(
            "daily_task_progress | quest_id: answer_3_offers | quest_type: round_completed | game_mode: deal_any"),
        2);
    EXPECT_EQ(log.Count("daily_task_complete"), 1);
    EXPECT_TRUE(log.Has("time_to_complete_min: 0.0 |"));

    zelto::UserQuest::DoClaim(first);
    // The amounts are far above what the quests need, and the second pass repeats them on finished
    // quests. Neither may log a claim or a completed day again.
    for (int twice = 0; twice < 2; ++twice) {
        DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Deal, 0, 9);
        DailyQuestService::RecordCasesOpened(GameModeEnum::Deal, 0, 20);
    }
    // Only the first quest is claimed, yet the day counts as complete below: finishing the quests
    // is enough for that.
    EXPECT_EQ(log.Count("daily_task_reward_claim"), 1);
    EXPECT_EQ(log.Count("daily_task_all_complete | day_id: 2026_01_05 | quest_count: 3 | total_reward_value: 450000"),
              1);
}

// A game's own quests, such as the tile match's calendar of login days, are the player's but no separate quests here.
TEST(DailyQuests, SeparateQuestsLeaveOutTheGamesOwnQuests) {
    StartOn(Monday);
    const auto gameGroups = zelto::GameQuestAsset::Ins()->Groups();
    // With no groups the loops below would check nothing and still pass.
    ASSERT_FALSE(gameGroups.empty());
    for (const zelto::QuestGroupDetail* group : gameGroups) {
        // A group that starts later, when its game first shows it, is started here.
        if (!group->activeOnLoad) Finish(zelto::UserQuest::Ins()->ActiveNewGroups({group->id}));
        // Makes sure that the player really holds the games' quests, without which their absence
        // from the separate ones would prove nothing.
        EXPECT_FALSE(zelto::UserQuest::Ins()->FindByGroup(group->id).empty()) << group->id;
    }
    for (const auto& quest : DailyQuestService::GetSeparateQuests())
        EXPECT_FALSE(zelto::GameQuestAsset::Ins()->Find(quest->DetailId()));
}

TEST(DailyQuests, TheirCountersTurnWithTheFirstLoadOfADay) {
    // Each pass is a session of its own on the same day, so the count kept on the disk goes from 1
    // to 2.
    for (int session = 1; session <= 2; ++session) {
        EarlierRun([session] {
            DailyQuestSaveData::Ins()->IncreaseOpenQuestPopupCount(1);
            EXPECT_EQ(DailyQuestSaveData::Ins()->TodaySessionCount(), session);
        });
    }
    // The date must change before this process first asks for the save data, because the counters
    // turn while it loads.
    Calendar::SetUtcNow(Thursday);
    EXPECT_EQ(DailyQuestSaveData::Ins()->TodaySessionCount(), 1);
    EXPECT_EQ(DailyQuestSaveData::Ins()->OpenQuestPopupCount(), 0);
}

// A group's flag is set where its first entry stands, and only a cleared flag takes that one entry away: a group
// authored twice keeps its second entry.
TEST(DailyQuests, AFallbackFlagChangesTheFirstEntryOfItsGroup) {
    AddContent("app/features/dailyquests/DailyQuestAsset.asset.yaml", R"(
class: Feature.DailyQuest.DailyQuestAsset
groups: [{groupId: 5, isFallback: true}, {groupId: 7}, {groupId: 5, isFallback: true}]
)");
    // The asset has to be read again to take in the content added above.
    DailyQuestAsset::Reload();
    DailyQuestAsset& asset = *DailyQuestAsset::Ins();
    // The entries go from 5, 7, 5 to 7, 5 and then to 7 alone, so group 5 is a fallback until the
    // second call.
    asset.SetFallbackGroup(5, false);
    EXPECT_TRUE(asset.IsFallbackGroup(5));
    asset.SetFallbackGroup(5, false);
    EXPECT_FALSE(asset.IsFallbackGroup(5));
    asset.SetFallbackGroup(7, true);
    EXPECT_TRUE(asset.IsFallbackGroup(7));
    // Clearing a group that has no entry changes nothing.
    asset.SetFallbackGroup(9, false);
    EXPECT_FALSE(asset.IsFallbackGroup(9));
}

TEST(DailyQuests, TheBuiltInWeekCapsProgressAtTheTarget) {
    EXPECT_EQ(DailyQuestCatalog::GetQuests(DayOfWeek::Sunday).at(2).id, "sunday_3");
    EXPECT_EQ(DailyQuestCatalog::GetQuests(Thursday).front().id, "thursday_1");
    const DailyQuestDefinition* quest = DailyQuestCatalog::Find("monday_1");
    EXPECT_TRUE(quest->Matches(QuestConditionType::RoundCompleted, GameModeEnum::Deal, DailyQuestMode::Paid099Mode));
    DailyQuestProgress progress;
    // Five steps towards a target of 3 stop at 3, and a progress equal to the target can already
    // be claimed.
    progress.AddProgress(5, quest->targetValue);
    EXPECT_EQ(progress.progress, 3);
    EXPECT_TRUE((DailyQuestSnapshot{quest, progress.progress}).CanClaim());
    // Letters become lower case and each space its own underscore, so two spaces give two. The dot
    // stays.
    EXPECT_EQ(FormatString("Win  1.5M total"), "win__1.5m_total");
}

} // namespace
} // namespace Feature::DailyQuest
