/*
 * Checks the life of an unlockable feature: when its timetable refreshes, how its config is looked
 * up, which stat opens it, and how its record starts, ends and becomes active again. AddFeatures
 * supplies feature 7, which the button and record tests open by raising MatchCount. The clock, the
 * content and the stats belong to the whole run, so a test sets what it needs before it reads
 * them. The last test stands apart and covers rank ranges and random reward bundles.
 */
#include <gtest/gtest.h>

#include "app/shell/player/UserProperty.h"
#include "app/shell/unlocks/BaseFeatureAsset.h"
#include "app/shell/unlocks/FeatureConfigs.h"
#include "app/shell/unlocks/FeatureLoader.h"
#include "app/shell/unlocks/FeatureRewards.h"
#include "app/shell/unlocks/UserFeatureDatas.h"
#include "engine/core/time/Calendar.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "tests/app/shell/RemoteValues.h"

namespace {

constexpr int Hour = 3600;

// 5 January 2026 is a Monday, and the DayOfWeek cases below count their hours from it.
void SetMondayAt(int hour) {
    Calendar::SetUtcNow(Calendar::ToUtc({2026, 1, 5, hour}));
}

// Call this before reading FeatureConfigs. The lives entry has no plain integer default, so what
// an int or a bool falls back on has to come from 2.9 and "2".
void AddFeatures() {
    AddContent("app/shell/FeatureConfigs.asset.yaml", R"(
class: FeatureConfigs
customFeatures:
  - id: 7
    name: Weekly Race
    unlockConfig: {enabled: true, requireId: 1721073981, value: 5}
    timingConfig: {enabled: true, refreshEnabled: true, durationType: Second, duration: 600}
remoteConfigs: [{key: lives, defaultDoubleValue: 2.9, defaultBoolValue: "2"}])");
}

struct Race : FeatureDataObject {
    const BaseFeatureDetail* Detail() const override { return FeatureConfigs::Ins()->GetCustomFeatureDetail(Id()); }
};

// Keeps one record for each id and counts the unlock callbacks, so that a test can tell one unlock
// from a repeated one.
struct Races : UserFeatureDatas<Race> {
    void CreateIfNotExist() override {
        if (!datas.empty()) return;
        // Only 7 has a config. 8 is here to show what becomes of a record without one.
        for (const int id : {7, 8}) datas.emplace_back(std::make_shared<Race>())->Init(id);
    }
    void OnUnlockCallback(Race&) override { ++unlocks; }

    int unlocks = 0;
};

TEST(Unlocks, Timetables) {
    struct Case {
        const char* timing;
        int nowHour, hoursToRefresh, hoursLeft;
    };
    // All the refresh times fall on 08:00. From Monday 05:00, 27 hours lead to Tuesday 08:00; from
    // Monday 10:00, 166 lead to the next Monday, 22 to Tuesday and 142 to Sunday. The hours left
    // are zero outside the chosen day: at 10:00 Monday's own window has 22 hours to run, while
    // Tuesday's and Sunday's are not open.
    for (const Case& test : {
             Case{"{enabled: true}", 5, 0, 0},
             {"{refreshEnabled: true}", 5, 27, 27},
             {"{refreshEnabled: true, enabled: true}", 5, 27, 24},
             {"{refreshEnabled: true, enabled: true, refreshType: DayOfWeek, dayOfWeek: Monday}", 10, 166, 22},
             {"{refreshEnabled: true, enabled: true, refreshType: DayOfWeek, dayOfWeek: Tuesday}", 10, 22, 0},
             {"{refreshEnabled: true, enabled: true, refreshType: DayOfWeek, dayOfWeek: Sunday}", 10, 142, 0},
         }) {
        SetMondayAt(test.nowHour);
        const auto timing = FromValue<FeatureTimingConfig>(Yaml(test.timing));
        EXPECT_EQ(timing.GetSecondToRefresh(), test.hoursToRefresh * Hour) << test.timing;
        EXPECT_EQ(timing.GetRemainSecond(), test.hoursLeft * Hour) << test.timing;
    }
}

TEST(Unlocks, TypedValuesFallBackOnTheirEntries) {
    AddFeatures();
    const FeatureConfigs& configs = *FeatureConfigs::Ins();
    // 2.9 is cut to 2, not rounded to 3.
    EXPECT_EQ(configs.GetRemoteValue<int>("lives"), 2);
    EXPECT_TRUE(configs.GetRemoteValue<bool>("lives"));
    FetchRemoteValues({{"lives", "5"}, {"unlisted", "5"}});
    EXPECT_EQ(configs.GetRemoteValue<int>("lives"), 5);
    // A fetched value counts only if remoteConfigs lists its key; otherwise the type's zero comes
    // back.
    EXPECT_EQ(configs.GetRemoteValue<int>("unlisted"), 0);
}

TEST(Unlocks, TheLaterOfTwoConfigsHolds) {
    struct Catalogue : BaseFeatureAsset<Catalogue, zelto::BaseData> {
    } catalogue;
    catalogue.Add({1, "early"});
    catalogue.Add({1, "late"});
    catalogue.Add({2, "other"});
    EXPECT_EQ(catalogue.Find(1)->name, "late");
    // Its id goes from the look-ups with it, though the earlier config keeps that id and its own name.
    catalogue.Remove(*catalogue.Find("late"));
    EXPECT_FALSE(catalogue.Find(1));
    EXPECT_FALSE(catalogue.Find("late"));
    EXPECT_EQ(catalogue.Find("early")->id, 1);
    EXPECT_EQ(catalogue.Find(2)->name, "other");
    // Three were added and one removed: the early config still counts, though its id no longer
    // finds it.
    EXPECT_EQ(catalogue.Count(), 2);
}

TEST(Unlocks, AButtonOpensOnceWhenItsStatPassesTheThreshold) {
    AddFeatures();
    FeatureLoader::OnUpdateLogin();
    int announcements = 0;
    const Object listener;
    FeatureManager::Ins()->Subscribe("7", &listener, [&] { ++announcements; }, false);
    const Ref<Node> button = Build(R"(
Button: {}
UICustomFeatureButton: {customFeatureId: 7, container: "@", unlockRequireText: "@Need"}
children: [{name: Need, Label: {}}])");
    // The stat has to exceed the configured 5, so the label asks for 6. The space at the end is
    // part of the text.
    EXPECT_EQ(button->Child(0).Get<Label>()->Text(), "Level 6 ");

    UserProperty::MatchCount.Set(5);
    EXPECT_EQ(announcements, 0);
    UserProperty::MatchCount.Set(6);
    UserProperty::MatchCount.Set(7);
    EXPECT_EQ(announcements, 1);
    // The announcement comes at once, but the button accepts presses only after its opening has
    // played, within half a second.
    EXPECT_FALSE(button->Get<Button>()->Interactable());
    RunSeconds(0.5f);
    EXPECT_TRUE(button->Get<Button>()->Interactable());
    button->Get<Button>()->Click();
    EXPECT_FALSE(FeatureManager::Ins()->HaveUpdate());
}

TEST(Unlocks, ARecordRunsEndsAndRestartsWhenDue) {
    AddFeatures();
    SetMondayAt(12);
    Races races;
    races.UpdateLogin();
    races.UpdateLogin();
    // Two logins leave one record: the second adds no copies, and 8, having no config, is not
    // listed.
    ASSERT_EQ(races.GetAll().size(), 1u);
    Race& race = *races.Get("Race");
    // Starting a record that is still locked does nothing.
    races.DoStart(race);
    EXPECT_FALSE(race.IsStarted());

    UserProperty::MatchCount.Set(6);
    EXPECT_EQ(races.unlocks, 1);
    EXPECT_TRUE(race.IsActive());
    races.DoStart(race);
    EXPECT_NEAR(race.RemainSeconds(), 600, 1);
    races.DoEnd(race);
    EXPECT_FALSE(race.IsActive());
    // No call is made on the record here: the clock alone, moved an hour on and so past the 600
    // seconds, makes it active again.
    SetMondayAt(13);
    EXPECT_TRUE(race.IsActive());
}

TEST(FeatureRewards, ARankMatchesItsRangeOrItsOnePlaceAndARandomBundleDrawsDistinctRewards) {
    const auto rank = [](const std::string& yaml) { return FromValue<FeatureRewardDetail>(Yaml(yaml)); };
    const FeatureRewardDetail range = rank("{isRankRange: true, rankMin: 4, rankMax: 10}");
    // Without isRankRange the rankMax of 10 is ignored, and only place 1 matches.
    const FeatureRewardDetail first = rank("{rankMin: 1, rankMax: 10}");
    EXPECT_EQ(range.GetRankString(), "4 - 10");
    EXPECT_EQ(first.GetRankString(), "1");
    for (const auto& [place, inRange, isFirst] :
         {std::tuple{1, false, true}, {4, true, false}, {10, true, false}, {11, false, false}}) {
        EXPECT_EQ(range.Satify(place), inRange) << place;
        EXPECT_EQ(first.Satify(place), isFirst) << place;
    }

    // The three rewards share a content id and differ in amount, so the amount tells which entry
    // was drawn.
    const auto bundle = FromValue<RewardDetailExt>(Yaml(R"(
{requireValue: 3, randomRewardObject: true, randomRewardObjectAmount: 2,
 currencies: [{contentId: 1001, amount: 1}, {contentId: 1001, amount: 2}, {contentId: 1001, amount: 3}]})"));
    EXPECT_FALSE(bundle.Satify(2));
    EXPECT_TRUE(bundle.Satify(3));
    const std::vector<RewardObject> drawn = bundle.GetRandomRewards();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0].Currency()->amount, drawn[1].Currency()->amount);
}

} // namespace
