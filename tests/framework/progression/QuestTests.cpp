/*
 * Drives quests from catalogue text to paid rewards: an action or a stat moves a quest on, a claim
 * pays cash and adds points to its group, and points open the group's own rewards. Several tests
 * then restart the game through EarlierRun, with or without an orderly Loop::Quit, or merge with
 * the cloud document, and check that progress and claims come through. A catalogue has to be set
 * before it is first read.
 */
#include "engine/loop/Loop.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/progression/quests/widgets/QuestProgressDrawer.h"
#include "framework/progression/quests/widgets/UIQuestPointProgress.h"
#include "framework/progression/quests/widgets/UIQuestPointReward.h"
#include "platform/storage/DiskWriter.h"
#include "tests/framework/progression/ProgressionWorld.h"

namespace zelto {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Quests : public ProgressionWorld {
protected:
    static std::shared_ptr<Quest> Find(int id) { return UserQuest::Ins()->Find(id); }
    static std::vector<int> Held(int groupId) {
        return ListExt::Map(UserQuest::Ins()->FindByGroup(groupId), &Quest::DetailId);
    }
    static void WinGames(int count) { CoreHandler::DoAction({Win}, count); }

    // Quest 1 follows wins and quest 3 the Xp stat. Claiming quest 1 brings 5 points, enough for
    // the first mark but not for the one at 50, so HavePointReward turns false again once the
    // first is claimed.
    static void UseDailyGroup() {
        SetCatalogue("QuestAsset", R"(
groups: [{id: 100, refreshConfig: {type: OnTime}, pointEnabled: true, pointRewards: [{point: 5}, {point: 50}]}]
datas:
  - {id: 1, groupId: 100, require: {action: {id: 30}, count: 3}, reward: PAY(7), point: 5}
  - {id: 2, groupId: 100, require: {action: {id: 2004625552}, count: 2}}
  - {id: 3, groupId: 100, statRequire: {statId: 20, value: 10}})");
    }
};

TEST_F(Quests, AClaimPaysOnceAndTheNextDayRefillsTheGroup) {
    UseDailyGroup();
    LogIn();
    EXPECT_EQ(Find(2)->Progress().value, 1);
    const auto quest = Find(1);
    WinGames(2);
    UserQuest::DoClaim(quest);
    EXPECT_FALSE(quest->Claimed());
    WinGames(1);
    EXPECT_TRUE(UserQuest::Ins()->HaveReward(100));
    // The factor 2 doubles the prize of 7 to 14, and the repeated call must add nothing.
    UserQuest::DoClaim(quest, 2);
    UserQuest::DoClaim(quest, 2);
    EXPECT_EQ(Balance(), 14);
    EXPECT_TRUE(UserQuest::Ins()->HavePointReward(100));
    quest->QuestGroup()->DoClaim(5);
    EXPECT_FALSE(UserQuest::Ins()->HavePointReward(100));

    PassTime(Day);
    LogIn();
    EXPECT_FALSE(Find(1)->Claimed());
    EXPECT_EQ(Find(1)->QuestGroup()->Point(), 0);
    // Half a day is left right after the login, so the deadline isn't simply one day later.
    EXPECT_NEAR(Find(1)->QuestGroup()->LastSeconds(), Day / 2, 5);
}

// A game's own catalogue makes quests like the app's, but the app's catalogue doesn't list them.
TEST_F(Quests, AGamesOwnQuestsCountAndPayOutsideTheAppCatalogue) {
    SetCatalogue("QuestAsset", "groups: [{id: 100}]\ndatas: [{id: 1, groupId: 100, require: {action: {id: 30}}}]");
    SetCatalogue("GameQuestAsset", R"(
groups: [{id: 200, refreshConfig: {type: OnCompleted}}]
datas: [{id: 7, groupId: 200, require: {action: {id: 2004625552}, count: 1}, reward: PAY(9)}])");
    LogIn();
    ASSERT_TRUE(Find(7));
    EXPECT_TRUE(UserQuest::Ins()->HaveReward(200));
    UserQuest::DoClaim(Find(7));
    EXPECT_EQ(Balance(), 9);
    EXPECT_FALSE(QuestAsset::Ins()->FindGroup(200));
    EXPECT_EQ(QuestAsset::Ins()->Groups().size(), 1u);
    EXPECT_EQ(Find(1)->QuestGroup()->Id(), 100);
}

TEST_F(Quests, ClaimsOutlastAKill) {
    UseDailyGroup();
    // This run ends without Loop::Quit, so the next start can't count on a save made while
    // closing.
    EarlierRun([] {
        LogIn();
        WinGames(3);
        UserQuest::DoClaim(Find(1));
        Find(1)->QuestGroup()->DoClaim(5);
    });
    LogIn();
    WinGames(3);
    // Three more wins must not make the claimed quest pay again, so the balance stays 7 and
    // doesn't reach 14.
    UserQuest::DoClaim(Find(1));
    EXPECT_EQ(Balance(), 7);
    EXPECT_FALSE(UserQuest::Ins()->HavePointReward(100));
    EXPECT_EQ(Find(2)->Progress().value, 1);
}

TEST_F(Quests, APointRewardIsPaidOnlyWithItsClaim) {
    SetCatalogue("QuestAsset", R"(
groups: [{id: 100, pointEnabled: true, pointRewards: [{point: 5, reward: PAY(4)}]}]
datas: [{id: 1, groupId: 100, require: {action: {id: 30}, count: 1}, point: 5}])");
    EarlierRun([] {
        LogIn();
        WinGames(1);
        UserQuest::DoClaim(Find(1), 0);
        const auto bar = Build("{use: framework/progression/quest-point-bar}")->Get<UIQuestPointProgress>();
        bar->SetQuestGroup(Find(1)->QuestGroup());
        bar->SetValue(5);
        // Writes still queued from the login and the quest claim must land first, or the counter
        // below would take them for the claim's.
        platform::DiskWriter::Drain();
        // The kill strikes before the second write that the claim makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            // _exit runs no destructors or exit handlers, so nothing more is flushed on the way
            // out.
            if (++jobs == 2) _exit(0);
        };
        bar->DoClaimReward(*bar->GetNode().GetInChildren<UIQuestPointReward>(), 1);
    });
    LogIn();
    // Either outcome is right as long as both halves agree: the mark is still open and no cash
    // came, or it is claimed and 4 was paid.
    EXPECT_EQ(Balance(), UserQuest::Ins()->HavePointReward(100) ? 0 : 4);
}

TEST_F(Quests, AStatQuestCatchesUpAndNeverFalls) {
    UseDailyGroup();
    // The stat is set before the login, so the quest has to start from the stat's value and not
    // just from later changes.
    UserData::SetStat(Xp, 9);
    LogIn();
    EXPECT_EQ(Find(3)->Progress().value, 9);
    EXPECT_FALSE(Find(3)->CanClaim());
    UserData::SetStat(Xp, 10);
    // Progress stays at the 10 it reached, so the fall to 2 doesn't take the claim back.
    UserData::SetStat(Xp, 2);
    EXPECT_TRUE(Find(3)->CanClaim());
}

TEST_F(Quests, GroupsAreFilledBySlotOrUpToTheirLimit) {
    SetCatalogue("QuestAsset", R"(
groups:
  - {id: 100, type: Slot, refreshConfig: {type: OnTime}}
  - {id: 200, refreshConfig: {type: OnTime, maxQuest: 2}}
datas: [{id: 1, groupId: 100, slot: 2}, {id: 2, groupId: 100, slot: 1}, {id: 3, groupId: 100, slot: 2},
        {id: 4, groupId: 200}, {id: 5, groupId: 200}, {id: 6, groupId: 200, showAlways: true}])");
    EXPECT_FALSE(UserQuest::Ins()->FindGroup(100));
    UserQuest::Ins()->UpdateLogin();
    // A slot gets one quest: 1 or 3 for slot 2, then 2 for slot 1, in the order the catalogue
    // first names the slots. In the other group quest 6 takes one of the two places because of
    // showAlways, and 4 or 5 gets the other.
    EXPECT_THAT(Held(100), ElementsAre(AnyOf(1, 3), 2));
    EXPECT_THAT(Held(200), ElementsAre(6, AnyOf(4, 5)));
}

TEST_F(Quests, ClaimsLeadToFollowUpQuestsAndGroups) {
    SetCatalogue("QuestAsset", R"(
groups:
  - {id: 100, removeOnCompleted: true, activeOnCompleteds: [999, 200]}
  - {id: 200, activeOnLoad: false, refreshConfig: {type: OnCompleted}}
datas:
  - {id: 1, groupId: 100, require: {action: {id: 30}}, removeOnClaimed: true, activeOnCompleteds: [-1, 2, 3]}
  - {id: 2, groupId: 100, require: {action: {id: 30}}}
  - {id: 3, groupId: 100, require: {action: {id: 245162442}}, activeOnLoad: false}
  - {id: 4, groupId: 200, require: {action: {id: 2004625552}}})");
    // Must exist before the claims below, since completing group 100 is what logs the message.
    const LogCapture log;
    WinGames(1);
    UserQuest::DoClaim(Find(1));
    // The claim drops quest 1 and adds quest 3. Quest 2 is held already and isn't added twice, and
    // the -1 adds nothing.
    EXPECT_THAT(Held(100), ElementsAre(2, 3));
    UserQuest::DoClaim(Find(2));
    UserQuest::DoClaim(Find(3));
    EXPECT_TRUE(UserQuest::Ins()->FindGroup(100)->Removed());
    EXPECT_TRUE(log.Has("Can not active quest group id 999 because group id not exists!"));

    ASSERT_TRUE(Find(4)->CanClaim());
    UserQuest::DoClaim(Find(4));
    // Quest 4 is the whole of its group, so claiming it completes the group, and OnCompleted
    // refills it at once with progress back at 0.
    EXPECT_EQ(Find(4)->Progress().value, 0);
    EXPECT_FALSE(UserQuest::Ins()->FindGroup(200)->Completed());
}

TEST_F(Quests, AnAutomaticClaimGivesPointsOnly) {
    SetCatalogue("QuestAsset", R"(
groups: [{id: 100, pointEnabled: true, pointAutoClaimed: true}]
datas: [{id: 1, groupId: 100, require: {action: {id: 30}}, reward: PAY(7), point: 4, pointEnabled: true}])");
    WinGames(1);
    // Comes after the automatic claim and must not add another 4 points.
    WinGames(1);
    EXPECT_TRUE(Find(1)->Claimed());
    EXPECT_EQ(Find(1)->QuestGroup()->Point(), 4);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Quests, TheDrawerShowsEachPieceOfNewsOnce) {
    SetCatalogue("QuestAsset", R"(
groups: [{id: 100}]
datas:
  - {id: 1, groupId: 100, displayName: Short, require: {action: {id: 30}}}
  - {id: 2, groupId: 100, displayName: Silent, require: {action: {id: 30}, count: 9}, silent: true}
  - {id: 3, groupId: 100, displayName: Long, require: {action: {id: 30}, count: 9}})");
    const Ref<Node> node = Build("use: framework/progression/quest-drawer");
    std::vector<std::string> titles;
    node->Get<Drawer>()->onShowFinish.Add(
        App, [&] { titles.push_back(node->FindDescendant("DrawerTitle")->Get<Label>()->Text()); });
    QuestProgressDrawer::Init();
    QuestProgressDrawer::Init();
    WinGames(1);
    WinGames(1);
    RunSeconds(20);
    // The first win completes Short and moves Long on; the second moves Long again, while Short
    // has no more news. Silent shows nothing, and the second Init must not double the titles.
    EXPECT_THAT(titles, ElementsAre("Short", "Long", "Long"));
}

TEST_F(Quests, AClaimFromBeforeTheMirrorOutlastsEveryMerge) {
    UseDailyGroup();
    EarlierRun([] {
        LogIn();
        WinGames(3);
        UserQuest::DoClaim(Find(1));
        // The mirror goes on after the claim, so the merges have to keep a claim that was made
        // without it.
        Connect();
        UserData::SetStat(Xp, 6);
        Loop::Quit();
    });
    Connect();
    LogIn();
    EXPECT_TRUE(Find(1)->Claimed());
    EXPECT_EQ(Find(1)->QuestGroup()->Point(), 5);
    EXPECT_EQ(Find(3)->Progress().value, 6);
}

TEST_F(Quests, TheCloudGetsTheDeadlineOfTheNewQuests) {
    UseDailyGroup();
    EarlierRun([] {
        Connect();
        LogIn();
        Upload();
        Loop::Quit();
    });
    Connect();
    EXPECT_NEAR(UserQuest::Ins()->FindGroup(100)->LastSeconds(), Day / 2, 5);
    EXPECT_EQ(Find(2)->Progress().value, 1);
}

TEST_F(Quests, AMergeTakesTheCloudsWordExceptForUnsentChanges) {
    UseDailyGroup();
    LogIn();
    Connect();
    // These wins come after the first Connect, so they are the unsent change that beats the
    // cloud's progress of 1.
    WinGames(2);
    StoreDocument(Yaml(R"(
QuestGroups:
  "100": {Id: 100, Point: 9, Quests: {"1": {Id: 1, Progress: 1}, "2": {Id: 2, Progress: 2, Claimed: true}}}
  "999": {Id: 999})"));
    Connect();
    // Quest 3 is absent from the cloud's record and goes, while quest 2 and the 9 points are taken
    // as the cloud has them. Group 999 isn't in the catalogue, so its record leaves the stored
    // document.
    EXPECT_THAT(Held(100), ElementsAre(1, 2));
    EXPECT_EQ(Find(1)->Progress().value, 2);
    EXPECT_TRUE(Find(2)->Claimed());
    EXPECT_EQ(Find(1)->QuestGroup()->Point(), 9);
    EXPECT_EQ(StoredDocument()["QuestGroups"].Members().size(), 1u);
}

TEST_F(Quests, AnUpdatedQuestWhoseGroupIsNotActiveLeavesTheCloudRecordOfThatGroupAlone) {
    SetCatalogue("QuestAsset", "groups: [{id: 100, activeOnLoad: true}]\ndatas: [{id: 1, groupId: 100}]");
    EarlierRun([] {
        LogIn();
        ASSERT_TRUE(Find(1));
        Loop::Quit();
    });
    // Since then the quest has moved to a group that isn't active, of which the cloud holds a record without it.
    SetCatalogue(
        "QuestAsset",
        "groups: [{id: 100, activeOnLoad: true}, {id: 200, activeOnLoad: false}]\ndatas: [{id: 1, groupId: 200}]");
    ASSERT_TRUE(Find(1));
    ASSERT_FALSE(UserQuest::Ins()->FindGroup(200));
    Connect();
    auto& document = *remotedata::RemoteDocument<remotedata::FirestoreUserData>::Find();
    (*document.questGroups)["200"] = {.id = 200};
    UserQuest::Ins()->onQuestUpdated({Find(1)});
    // The record came without quests, and the update must not create them for a group that
    // UserQuest doesn't hold.
    EXPECT_FALSE(document.questGroups->Find("200")->quests);
    EXPECT_FALSE(UserQuest::Ins()->FindGroup(200));
}

} // namespace
} // namespace zelto
