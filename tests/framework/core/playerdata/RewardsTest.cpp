/*
 * Checks how rewards, currencies, the inventory, stats, their widgets and the navigation and
 * tooltip requests behave on a small player profile. The fixture aliases below stand for one class
 * and only sort the tests by subject. Test data is YAML: Bundle turns it into a reward to grant,
 * while SetCatalogue replaces a catalogue before the test uses what is built from it. Where saving
 * matters, the work happens in EarlierRun and the records are then loaded again from disk. Hooks
 * and events append to local lists, so that the order of calls can be compared too.
 */
#include <tuple>

#include "engine/content/Fields.h"
#include "engine/loop/Loop.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/definitions/catalogue/GameEventTrigger.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/hooks/AnalyticsHooks.h"
#include "framework/core/hooks/ProgressionHooks.h"
#include "framework/core/hooks/StoreHooks.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/widgets/UICurrency.h"
#include "framework/core/playerdata/widgets/UIUnlockInfo.h"
#include "framework/core/requests/NavigationHandler.h"
#include "framework/core/requests/Tooltip.h"
#include "platform/storage/DiskWriter.h"
#include "tests/framework/core/playerdata/PlayerWorld.h"

namespace zelto {

// A second item class with no behaviour of its own. Item definitions name their class, so it has
// to be registered before a definition called Gizmo can produce items.
class Gizmo : public Item {};
REGISTER_CLASS(Gizmo);

namespace {

using testing::ElementsAre;

using Granting = PlayerWorld;
using Currencies = PlayerWorld;
using Inventory = PlayerWorld;
using Stats = PlayerWorld;
using Widgets = PlayerWorld;
using Requests = PlayerWorld;

RewardDetail Bundle(const std::string& yaml) {
    return FromValue<RewardDetail>(Yaml(yaml));
}

// The "@" in valueText is where the formatted amount goes, so a balance of 2029 reads "2,029" on
// the label.
Ref<Node> BuildCashWidget() {
    return Build(R"({Label: {}, zelto.UICurrency: {currencyId: 10, valueText: "@"}})");
}

// A result remembers what its own call paid, and consuming it pays that again under the source
// with "_x2" added. Keys are left out of the repeat, but what an opened chest held is part of it.
TEST_F(Granting, DoublingPaysItsOwnGrantAgainExceptTheKeys) {
    const Ref<Label> cashText = BuildCashWidget()->Get<Label>();
    std::vector<std::string> sources;
    AnalyticsHooks::onEarnCurrency = {App, [&](int64_t, auto, std::string source, auto) { sources.push_back(source); }};
    // The 2 multiplies each amount: 6 keys, 1,000 cash, 4 drills and 10 Xp. The chest without
    // useKey is opened twice instead, for 7 cash each time, which makes 1,014 cash.
    const RewardConsumer::Result first = RewardConsumer::ConsumeReward(Bundle(R"(
chests: [{contentId: 40, useKey: true, amount: 3}, {contentId: 40}]
currencies: [{contentId: 10, amount: 500}]
items: [{contentId: 31, amount: 2}]
stats: [{contentId: 21, value: 5}])"),
                                                                       2, "spin");
    // An unrelated grant in between: the doubling must repeat the result it is given, not
    // whichever grant came last. Without a source it reports as "reward".
    RewardConsumer::ConsumeReward(Bundle("currencies: [{contentId: 10, amount: 1}]"));
    RewardConsumer::ConsumeReward(*first);

    // 1,014 from the first grant, 1 from the one between and 1,014 from the doubling. Drills go 4
    // + 4 and Xp 10 + 10, while the keys stay at 6.
    EXPECT_EQ(cashText->Text(), "2,029");
    EXPECT_EQ(UserInventory::Find(Drill)->Amount(), 8);
    EXPECT_EQ(UserData::Stat(Xp), 20);
    EXPECT_EQ(UserInventory::FindChestKey(Box)->Amount(), 6);
    EXPECT_THAT(sources, ElementsAre("spin", "spin", "reward", "spin_x2", "spin_x2"));
}

TEST_F(Granting, WhatIsMissingIsSkippedAndTheRestIsSavedAtOnce) {
    // Nothing in this run saves, pauses or quits, so the values read after it show that
    // ConsumeReward wrote them itself.
    EarlierRun([] {
        LogCapture log;
        const RewardConsumer::Result result = RewardConsumer::ConsumeReward(Bundle(R"(
chests: [{contentId: 9}, {contentId: 9, useKey: true}]
currencies: [{contentId: 9}, {contentId: 10, amount: 5}]
items: [{contentId: 9}, {contentId: 9, type: Random}, {contentId: 32}]
stats: [{contentId: 9}, {contentId: 23, value: 2, applyType: Addition}])"));
        // Three entries can be paid: 5 cash, one sword and 2 Rank. The other six (two chests, a
        // currency, two items and a stat) log one line each.
        EXPECT_EQ(result->list.size(), 3u);
        EXPECT_EQ(log.Count("Can not"), 6);
    });
    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 5);
    EXPECT_EQ(UserInventory::Find(Sword)->Amount(), 1);
    EXPECT_EQ(UserData::Stat(Rank), 2);
    EXPECT_FALSE(RewardConsumer::ConsumeReward(Bundle("currencies: [{contentId: 10}]"), 0));
}

// A grant touches three records, and a kill must not leave the cash paid but the drills missing.
// Each grant therefore has to reach the disk as a single write, and the test kills the game before
// a chosen one.
TEST_F(Granting, AKillKeepsAGrantAndItsDoublingEachWholeOrNotAtAll) {
    // The write at which the kill strikes (none: after the last), and how many of the two grants survive it.
    for (const auto [killedAtWrite, landed] : {std::pair{0, 2}, {1, 0}, {2, 1}, {3, 2}}) {
        EarlierRun([killedAtWrite] {
            // Loads the three records and lets their writes finish, so that the counter below
            // starts at the grant and not at a write caused by loading.
            UserCurrency::Ins(), UserInventory::Ins(), UserData::Ins();
            platform::DiskWriter::Drain();
            // The hook runs before a write: a kill at write 1 leaves nothing, at 2 the first
            // grant, at 3 both. With 0 the count never matches, as it is raised to 1 before the
            // first comparison. _exit skips destructors and exit handlers, so no late save softens
            // the kill.
            platform::DiskWriter::beforeJob = [killedAtWrite, writes = 0]() mutable {
                if (++writes == killedAtWrite) _exit(0);
            };
            const RewardConsumer::Result first = RewardConsumer::ConsumeReward(Bundle(R"(
currencies: [{contentId: 10, amount: 5}]
items: [{contentId: 31, amount: 2}]
stats: [{contentId: 21, value: 3}])"));
            // Each grant's write is its own: left queued, the doubling's could join the grant's on a busy machine.
            platform::DiskWriter::Drain();
            RewardConsumer::ConsumeReward(*first);
        });
        // The restart, in a run of its own, so that the next case starts from no files.
        EarlierRun([killedAtWrite, landed] {
            EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 5 * landed) << killedAtWrite;
            const Ref<Item> drills = UserInventory::Find(Drill);
            // When no grant landed there may be no drill entry at all, which counts as 0.
            EXPECT_EQ(drills ? drills->Amount() : 0, 2 * landed) << killedAtWrite;
            EXPECT_EQ(UserData::Stat(Xp), 3 * landed) << killedAtWrite;
            LocalData::DeleteAll();
        });
    }
}

// A reward made of one chest gives a result that describes the chest: its source is "chest" in
// place of the "spin" passed in, followed by the chest's name and the 7 cash it held.
TEST_F(Granting, ALoneChestIsOpenedAndAGrantInsideItKeepsApart) {
    // Grants a sword in answer to the opening, so one ConsumeReward runs inside another. The sword
    // must reach the inventory without turning up in the outer result.
    CoreHandler::onGameActionEvent.Add(App, [](ActionData action) {
        if (action.id == ActionDefinition::kOpenChest)
            RewardConsumer::ConsumeReward(Bundle("items: [{contentId: 32}]"));
    });
    int openings = 0;
    RewardConsumer::onChestOpened.Add(App, [&] { ++openings; });
    const auto result = RewardConsumer::ConsumeReward(Bundle("chests: [{contentId: 40}]"), 1, "spin");
    EXPECT_EQ(result->source + " " + result->sourceContent + " " + result->ToString(), "chest Box Currency: Cash\t7\n");
    EXPECT_EQ(UserInventory::Find(Sword)->Amount(), 1);
    EXPECT_EQ(openings, 1);
}

TEST_F(Currencies, ReportTheChangeThatTheClampLeft) {
    std::vector<std::string> heard;
    AnalyticsHooks::setUserProperty = {App, [&](auto name, auto value) { heard.push_back(name + "=" + value); }};
    ProgressionHooks::doQuestAction = {
        App, [&](ActionData action, int64_t count) {
            heard.push_back(
                fmt::format("{} {}", action.id == ActionDefinition::kUseCurrency ? "used" : "gained", count));
        }};
    CoreHandler::Ins()->Init();
    const Ref<Currency> lives = UserCurrency::Get(Lives);
    lives->SetValue(98);
    // From 98, adding 0 is silent, 5 is cut to 2 by the maximum of 100, and 1 more gains nothing
    // yet still reports the balance. Taking 97.5 leaves 2.5, heard as a balance of 2 and 97 used;
    // taking 10 then uses up those 2.5, heard as 2.
    for (const double change : {0.0, 5.0, 1.0, -97.5, -10.0}) lives->AddValue(change);
    EXPECT_THAT(heard, ElementsAre("balance_Lives=100", "gained 2", "balance_Lives=100", "balance_Lives=2", "used 97",
                                   "balance_Lives=0", "used 2"));
}

TEST_F(Inventory, AmountsStayWithinTheCapacity) {
    std::vector<int> changes;
    UserInventory::Ins()->onItemAdded.Add(App, [&](Item&, int change) { changes.push_back(change); });
    UserInventory::Ins()->onItemRemoved.Add(App, [&](Item&, int change) { changes.push_back(change); });
    const Ref<Item> hammer = UserInventory::Find(Hammer);
    // The hammer starts at 8 of at most 10: 5 adds only 2, 1 adds nothing, -50 takes the 10 there
    // are, and 0 does nothing. Calls that leave the amount as it was raise no event.
    for (const int change : {5, 1, -50, 0}) hammer->AddAmount(change);
    EXPECT_THAT(changes, ElementsAre(2, -10));
    // An amount that the cloud left outside the range is summed as it stands, then brought within it.
    changes.clear();
    for (const auto [held, change, after] : {std::tuple{-3, 2, 0}, {-3, 5, 2}, {15, -2, 10}, {15, 0, 10}}) {
        // SetAmount stores the number as given, without clamping or an event. Then -3 + 2 is -1,
        // raised to 0 and reported as 3, and 15 - 2 is 13, lowered to 10 and reported as -5. Even
        // a change of 0 brings 15 back to 10.
        hammer->SetAmount(held);
        hammer->AddAmount(change);
        EXPECT_EQ(hammer->Amount(), after) << held << " + " << change;
    }
    EXPECT_THAT(changes, ElementsAre(3, 5, -5, -5));
    EXPECT_THROW(UserInventory::FindOrCreate(9), std::invalid_argument);
}

// Items of one id but with different values are separate entries, each with its own amount.
TEST_F(Inventory, DistinctItemsKeepTheirValuesAndClassAndRemovalIsSaved) {
    EarlierRun([] {
        UserInventory::FindOrCreate(Sword, {{Power, 1}})->AddAmount(4);
        UserInventory::FindOrCreate(Sword, {{Power, 2}});
        Loop::SetPaused(true);
    });
    EarlierRun([] {
        EXPECT_EQ(UserInventory::FindOrCreate<Gadget>(Sword, {{Power, 1}})->Amount(), 4);
        UserInventory::FindOrCreate(Sword, {{Power, 3}});
        // The three swords with a Power value, and two more Gadgets that the inventory holds
        // besides them.
        EXPECT_EQ(UserInventory::FindAll<Gadget>().size(), 5u);
        // With the earlier changes saved here, the pause below writes the inventory again only if
        // RemoveAll itself marks it as changed. Otherwise the next load would bring the swords
        // back.
        UserInventory::Ins()->Save();
        UserInventory::RemoveAll<Gadget>();
        Loop::SetPaused(true);
    });
    EXPECT_EQ(UserInventory::FindAll<Gadget>().size(), 2u);
}

TEST_F(Inventory, AConditionUnlocksItsItemsKindByKind) {
    SetCatalogue("ItemAsset", R"(
definitions: [{id: 1, name: Gadget, unlockedByProgress: true}, {id: 2, name: Gizmo, unlockedByProgress: true}]
items:
  - {id: 30, name: Hammer, definitionId: 1, unlockContentId: 80}
  - {id: 31, name: Drill, definitionId: 2, unlockContentId: 81, active: false}
  - {id: 32, name: Sword, definitionId: 1, unlockContentId: 82})");
    SetCatalogue("UnlockContentAsset", R"(
groups: [{id: 20, name: Level, statId: 20}]
datas: [{id: 70, name: Level five, groupId: 20, statId: 20, requireValue: 5}]
unlockContents: [{id: 80, conditionId: 70}, {id: 81, conditionId: 70}, {id: 82, conditionId: 70}])");
    const UnlockConditionDetail* levelFive = UnlockContentAsset::Ins()->FindCondition(70);
    // Drill's kind had no item at the load: one made later waits for its condition all the same. Making it leaves
    // the record as it was.
    UserInventory::Ins()->dirty = false;
    EXPECT_TRUE(UserInventory::FindOrCreate(Drill)->Locked());
    EXPECT_FALSE(UserInventory::Ins()->dirty);

    std::vector<int> unlocked;
    for (const Ref<Item>& item : UserInventory::Ins()->UnlockItems(levelFive)) unlocked.push_back(item->Id());
    // The items come back grouped by definition: Hammer and Sword of definition 1 precede Drill of
    // definition 2, although Drill's id lies between theirs.
    EXPECT_THAT(unlocked, ElementsAre(Hammer, Sword, Drill));
    EXPECT_FALSE(UserInventory::Find(Drill)->Locked());
    // A condition met a second time finds nothing left to unlock and must not mark the record for
    // saving.
    UserInventory::Ins()->dirty = false;
    EXPECT_TRUE(UserInventory::Ins()->UnlockItems(levelFive).empty());
    EXPECT_FALSE(UserInventory::Ins()->dirty);
}

// Rank is stat 23, so both scopes follow the same stat. The id's listener is heard before the
// name's, although the name subscribed first, and the general event comes last.
TEST_F(Stats, NotifyTheIdThenTheNameAndRefuseTheWrongKind) {
    std::vector<std::string> heard;
    // scope is captured by value because the callbacks run after the loop has ended.
    for (const char* scope : {"Rank", "23"})
        UserData::Ins()->Subscribe(scope, App, [&, scope] { heard.push_back(scope); }, false);
    UserData::Ins()->onSafeStatUpdated.Add(App, [&] { heard.push_back("event"); });
    EXPECT_TRUE(UserData::AddStat("Rank", 2));
    // A value of the wrong type throws, while an unknown name merely returns false. Neither
    // reaches the listeners.
    EXPECT_THROW(UserData::SetStat(Rank, 1.5f), InvalidCastError);
    EXPECT_FALSE(UserData::SetStat("Nothing", 1));
    EXPECT_THAT(heard, ElementsAre("23", "Rank", "event"));
}

TEST_F(Stats, ProgressClimbsLevelsWhichUnlockFeaturesAndItems) {
    SetCatalogue("StatProgressAsset", R"(
groups:
  - {id: 20, statId: 20, progressId: 21, progresses: [{id: 1, statValue: 4, requireValue: 100}, {id: 2, statValue: 5, requireValue: 200}]})");
    const Ref<Node> shop = Build(R"(
zelto.UIFeatureInfo: {featureId: 60, uiNode: "@Open", lockNode: "@Lock"}
children: [{name: Open}, {name: Lock}])");
    const auto isShown = [&](const char* name) { return shop->FindChild(name)->IsActive(); };
    UserData::SetStat(Level, 3);
    CoreHandler::Ins()->Init();
    // Exactly 100 does not yet climb the step that requires 100.
    UserData::SetStat(Xp, 100);
    EXPECT_EQ(UserData::Stat(Level), 3);
    EXPECT_TRUE(isShown("Lock") && !isShown("Open") && UserInventory::Find(Hammer)->Locked());

    // Xp is now 330: 100 is spent on level 4 and 200 on level 5 within the one call, and 30
    // remains.
    UserData::AddStat(Xp, 230);
    EXPECT_EQ(UserData::Stat(Level), 5);
    EXPECT_EQ(UserData::Stat(Xp), 30);
    EXPECT_TRUE(!isShown("Lock") && isShown("Open") && !UserInventory::Find(Hammer)->Locked());
    EXPECT_TRUE(UserInventory::Find(Sword)->Locked());
}

// On an accumulating track Xp is not spent on levels but compared with what each step requires.
TEST_F(Stats, AnAccumulatingTrackDropsOnlyFromDowngradableSteps) {
    SetCatalogue("StatProgressAsset", R"(
groups:
  - id: 20
    statId: 20
    progressId: 21
    premiumStatId: 23
    accumulatable: true
    progresses: [{id: 1}, {id: 2, statValue: 1, requireValue: 10, downgradable: false}, {id: 3, statValue: 2, requireValue: 20}])");
    size_t premiumSteps = 0;
    ProgressionHooks::unlockPremium = [](int) { return true; };
    ProgressionHooks::unlockPremiumProgresses = {App, [&](int, auto steps) { premiumSteps = steps.size(); }};
    CoreHandler::Ins()->Init();
    // 25 passes both steps and gives level 2. 15 is below 20, so the last step is lost again. 3
    // would lose the step before it too, but that one is not downgradable: the level stays 1 and
    // Xp is raised to the 10 it requires.
    for (const auto& [xp, level, keptXp] : {std::tuple{25, 2, 25}, {15, 1, 15}, {3, 1, 10}}) {
        UserData::SetStat(Xp, xp);
        EXPECT_EQ(UserData::Stat(Level), level);
        EXPECT_EQ(UserData::Stat(Xp), keptXp);
    }
    // Climbing alone handed over no premium steps. Once the premium stat is set, the two steps
    // reached at level 1 arrive, without the third.
    EXPECT_EQ(premiumSteps, 0u);
    UserData::SetStat(Rank, 1);
    EXPECT_EQ(premiumSteps, 2u);
}

TEST_F(Widgets, ACollectAnimationShowsGainsButNotLosses) {
    const Ref<Node> node = BuildCashWidget();
    const Ref<Label> text = node->Get<Label>();
    UserCurrency::Get(Cash)->SetValue(100);
    node->Get<UICurrency>()->collectHandlerListening = true;
    UserCurrency::Get(Cash)->AddValue(200);
    EXPECT_EQ(text->Text(), "100");
    // Half of the 200 gained, on top of the 100 still shown, gives 200.
    node->Get<UICurrency>()->ShowLastValueWithPercent(0.5f);
    EXPECT_EQ(text->Text(), "200");
    // A loss is not held back for the animation: the label goes straight to the real balance, 299.
    UserCurrency::Get(Cash)->AddValue(-1);
    EXPECT_EQ(text->Text(), "299");
}

TEST_F(Widgets, FollowTheProfileWhileEnabled) {
    const Ref<Node> stat = Build(R"({Label: {}, zelto.UIUserStat: {stat: 20, prefix: "Lv ", suffix: "!"}})");
    const Ref<Node> name = Build("{Label: {}, zelto.UIUserAttribute: {attribute: 2}}");
    const Ref<Node> id = Build("{Label: {}, zelto.UIProfileID: {}}");
    // A widget for an unknown currency, on a node without a label, has to build without failing.
    Build("{zelto.UICurrency: {currencyId: 9}}");
    UserData::SetStat(Level, 2);
    UserData::SetUserName("Ada");
    UserData::SetProfileId("ABC123");
    stat->SetActive(false);
    // The stat widget is switched off by now, so it keeps "Lv 2!" while the record moves on to 3.
    UserData::SetStat(Level, 3);
    EXPECT_EQ(stat->Get<Label>()->Text() + name->Get<Label>()->Text() + id->Get<Label>()->Text(), "Lv 2!AdaABC123");
}

TEST_F(Widgets, AnUnlockConditionIsShownByNameAndAnUnknownOneLeavesTheLabel) {
    SetCatalogue("UnlockContentAsset", "datas: [{id: 30, name: Rookie, statId: 1, requireValue: 2}]");
    const Ref<Node> node = Build(R"({Label: {text: before}, zelto.UIUnlockInfo: {prefix: "[", suffix: "]"}})");
    const auto info = node->Get<UIUnlockInfo>();
    // Id 9 is not in the catalogue, so the label keeps its text and does not even get the
    // brackets.
    info->SetUnlockId(9);
    EXPECT_EQ(node->Get<Label>()->Text(), "before");
    info->SetUnlockId(30);
    EXPECT_EQ(node->Get<Label>()->Text(), "[Rookie]");
}

TEST_F(Requests, ALocationIsEnteredWhenItsNodeIsAndATriggerSendsOnlyANamedEvent) {
    std::vector<int> entered;
    StoreHooks::onEnterLocation = {App, [&](int location) { entered.push_back(location); }};
    std::vector<std::string> sent;
    GameEventBus::onAny.Add(App, [&](const std::string& name) { sent.push_back(name); });

    const Ref<Node> node = Build(R"({zelto.UILocation: {location: 7}, zelto.GameEventTrigger: {gameEvent: GoToShop}})");
    // Building the node entered location 7 once, and switching it off and on enters it again. The
    // component built disabled below never reports its 8.
    node->SetActive(false);
    node->SetActive(true);
    Build("{zelto.UILocation: {location: 8, enabled: false}}");
    EXPECT_THAT(entered, ElementsAre(7, 7));
    const auto trigger = node->Get<GameEventTrigger>();
    trigger->Trigger();
    trigger->TriggerEvent("");
    trigger->TriggerEvent("GoToMap");
    EXPECT_THAT(sent, ElementsAre("GoToShop", "GoToMap"));
}

TEST_F(Requests, ANavigationSendsItsEventsInTurnAndSkipsUnknownOnes) {
    SetCatalogue("NavigationAsset", R"(
navigationDatas: [{id: 1, paths: [{gameEventId: 1}, {gameEventId: 9}, {gameEventId: 2, delayTime: 1.5}]}])");
    std::vector<std::string> sent;
    GameEventBus::onAny.Add(App, [&](const std::string& name) { sent.push_back(name); });
    NavigationHandler::Ins()->DoNavigate(9);
    NavigationHandler::Ins()->DoNavigate(1);
    // DoNavigate only starts the sequence: even an event without a delay waits for the loop to
    // run. Navigation 9 is unknown and sends nothing at all.
    EXPECT_TRUE(sent.empty());
    // 1.4 seconds fall short of the last event's delay of 1.5, and the 0.3 that follow pass it.
    RunSeconds(1.4f);
    EXPECT_THAT(sent, ElementsAre("GoToA"));
    RunSeconds(0.3f);
    EXPECT_THAT(sent, ElementsAre("GoToA", "GoToB"));
}

TEST_F(Requests, ATooltipIsAskedForOnlyWhatTheCataloguesKnow) {
    std::string shown;
    Tooltip::requestItemTooltip.Add(App, [&](const NodeRef&, const ItemDetail& item) { shown += item.name; });
    LogCapture log;
    // The hammer opens a tooltip, item 9 logs the one expected line, and the stat is passed over
    // in silence.
    for (const RewardObject& reward : Bundle("{items: [{contentId: 30}, {contentId: 9}], stats: [{}]}").Rewards()) {
        Tooltip::ShowReward({}, reward);
    }
    EXPECT_EQ(shown, "Hammer");
    EXPECT_THAT(log.lines, ElementsAre("Try Request show item tooltip but can not find item detail id 9"));
}

} // namespace
} // namespace zelto
