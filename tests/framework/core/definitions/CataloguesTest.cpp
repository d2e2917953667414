/*
 * Loads small catalogues from inline YAML and checks the rules that tie their records together:
 * ids, groups, links between layers and progress steps, prices and unlocks. A test first adds the
 * asset under the path its class is loaded from, then reaches it through Ins. The Errand classes
 * are a minimal set of saved player data built on the quest catalogue, used to see how a load
 * reconciles saved objects with the records that still exist.
 */
#include "framework/core/definitions/actions/ActionRequire.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/definitions/groups/BaseDataGroup.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/progress/ArenaAsset.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/definitions/shop/PriceConfig.h"
#include "tests/support/Harness.h"

using namespace zelto;
using testing::ElementsAre;
using testing::IsEmpty;

// A record whose class adds a field, for the clone by run-time type.
struct ClonedPrize : BaseData {
    // The base describes its fields first, so id and name are handled together with the added
    // amount.
    void Describe(Fields& f) override {
        BaseData::Describe(f);
        f.Optional("amount", amount);
    }
    int amount = 0;
};

REGISTER_CLASS(ClonedPrize);

namespace {

// The name serves as both the file's name and its class. The fields are the inside of a YAML flow
// mapping, without the outer braces.
void AddAsset(const std::string& name, const std::string& fields) {
    AddContent("framework/core/" + name + ".asset.yaml", "{class: zelto." + name + ", " + fields + "}");
}

template <class Pointer>
std::vector<int> Ids(const std::vector<Pointer>& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
}

// Saved objects hold just the id of their detail and look the record up in the current asset at
// each call.
struct Errand : DataObject<QuestDetail> {
    using DataObject::DataObject;
    const QuestDetail* GetDetail() const override { return QuestAsset::Ins()->Find(detailId); }
};

struct ErrandGroup : GroupObject<QuestGroupDetail> {
    using GroupObject::GroupObject;
    const QuestGroupDetail* GetDetail() const override { return QuestAsset::Ins()->FindGroup(Id()); }
};

// Supplies the lookups and factories that the base group calls during a load. They go to the quest
// asset through the pointer below.
struct Errands : BaseDataGroup<Errand, QuestDetail, ErrandGroup, QuestGroupDetail> {
    using BaseDataGroup::Add;
    // Groups that aren't active on load get no group object of their own accord, which is what
    // leaves group 2 absent in the load test.
    bool AutoCreateNewGroup(const QuestGroupDetail& group) const override { return group.activeOnLoad; }
    std::shared_ptr<Errand> CreateNew(const QuestDetail& quest) override { return std::make_shared<Errand>(quest); }
    std::shared_ptr<ErrandGroup> CreateNewGroup(const QuestGroupDetail& group) override {
        return std::make_shared<ErrandGroup>(group);
    }
    const QuestDetail* FindDetail(int id) const override { return quests->Find(id); }
    std::vector<const QuestDetail*> FindDetailsByGroup(int id) const override { return quests->FindByGroup(id); }
    const QuestGroupDetail* FindGroupDetail(int id) const override { return quests->FindGroup(id); }
    const QuestGroupDetail* FindGroupDetail(const QuestDetail& quest) const override {
        return quests->FindGroup(quest.groupId);
    }
    std::vector<const QuestGroupDetail*> GroupDetails() const override { return quests->Groups(); }

    // Fetched when the object is made, so the quest asset has to be added before an Errands is
    // created.
    const QuestAsset* quests = QuestAsset::Ins();
};

// Two records are odd on purpose: group 2 isn't created on load, and record 91 names a group that
// doesn't exist.
constexpr const char* Quests = R"(groups: [{id: 1}, {id: 2, activeOnLoad: false}],
    datas: [{id: 11, groupId: 1}, {id: 21, groupId: 2}, {id: 12, groupId: 1}, {id: 91, groupId: 9}])";

} // namespace

TEST(GameDefinitions, BuiltInsHaveTheSameIdsAtEveryLoad) {
    AddAsset("GameDefinitionAsset",
             "currencyExchanges: [{srcCurrency: 7, destCurrency: 8, srcValue: 3, destValue: 2}]");
    // Kept as a plain value, so that the reload can't change what the second load is compared
    // with.
    const Value first = ToValue(*GameDefinitionAsset::Ins());
    GameDefinitionAsset::Reload();
    const GameDefinitionAsset& definitions = *GameDefinitionAsset::Ins();
    EXPECT_EQ(ToValue(definitions), first);
    EXPECT_THAT(Ids(definitions.FindCurrenciesByType(CurrencyType::Soft)), ElementsAre(CurrencyDefinition::kCoin));
    EXPECT_EQ(definitions.actions.size(), 6u);
    EXPECT_EQ(definitions.actions.back().name, "Gain Currency");
    // The rate is 3 of currency 7 for 2 of currency 8, so 5 of the latter cost 5 * 3 / 2 = 7.5,
    // given as 8. The reverse direction has no entry and returns the amount unchanged.
    EXPECT_EQ(definitions.GetExchangeValue(7, 8, 5), 8);
    EXPECT_EQ(definitions.GetExchangeValue(8, 7, 5), 5);
}

TEST(GlobalConfig, ProfilesSwitchServicesAndCheats) {
    GlobalConfig& config = *GlobalConfig::Ins();
    const auto switches = [&] {
        return std::vector{config.StoreRemoteData(), config.SyncDate(), config.CheatEnabled(), config.DebugLog()};
    };
    EXPECT_THAT(switches(), ElementsAre(false, false, true, true));
    EXPECT_FALSE(config.ChooseProfile("nonsense"));
    // With the unknown name refused, selecting turns all four switches off, including the cheats
    // and the debug log that were on at the start.
    config.SelectProfile();
    EXPECT_THAT(switches(), ElementsAre(false, false, false, false));
    ASSERT_TRUE(config.ChooseProfile("services"));
    config.SelectProfile();
    EXPECT_THAT(switches(), ElementsAre(true, true, false, false));
}

TEST(GroupAsset, ListsRecordsUnderExistingGroupsOnly) {
    AddAsset("QuestAsset", Quests);
    QuestAsset& quests = *QuestAsset::Ins();
    EXPECT_THAT(Ids(quests.FindByGroup(1)), ElementsAre(11, 12));
    // A record whose group is missing can still be found by its id, but no group lists it.
    EXPECT_TRUE(quests.Find(91));
    EXPECT_THAT(quests.FindByGroup(9), IsEmpty());

    quests.DoSwap(*quests.Find(11), *quests.Find(12));
    EXPECT_THAT(Ids(quests.FindByGroup(1)), ElementsAre(12, 11));
    // The first given now stands second.
    quests.DoSwap(*quests.Find(11), *quests.Find(12));
    EXPECT_THAT(Ids(quests.FindByGroup(1)), ElementsAre(11, 12));
    // Removing a group takes its records 11 and 12 with it. Once 21 is removed as well, only the
    // record without a group is left.
    quests.RemoveGroup(1);
    quests.Remove(*quests.Find(21));
    EXPECT_THAT(Ids(quests.Quests()), ElementsAre(91));
    EXPECT_FALSE(quests.Find(11));
}

TEST(DataGroup, ALoadDropsWhatLeftTheCatalogueAndCreatesWhatIsNew) {
    AddAsset("QuestAsset", Quests);
    // The keys of datas are detail ids, while an object may have an id of its own, such as 5 for
    // detail 12. Detail 13 isn't in the catalogue, and 91 and group 9 have no group record.
    auto errands = FromValue<Errands>(Yaml(R"({groups: {1: {id: 1}, 9: {id: 9}}, datas: {12: {id: 5, detailId: 12},
        13: {detailId: 13}, 91: {detailId: 91}, 21: {detailId: 21}}})"));
    errands.OnLoad();
    ASSERT_EQ(errands.FindByGroup(1).size(), 2u);
    // The saved object for detail 12 comes first, and the one created for the new detail 11
    // follows it.
    EXPECT_EQ(errands.FindByGroup(1)[0]->Id(), 5);
    EXPECT_EQ(errands.FindByGroup(1)[1]->DetailId(), 11);
    EXPECT_FALSE(errands.Contains(13) || errands.Contains(91) || errands.FindGroup(9));
    // Object 21 survives because its detail and group record both exist. Its group object doesn't,
    // so asking for that group's list throws.
    EXPECT_TRUE(errands.Contains(21));
    EXPECT_THROW(errands.FindByGroup(2), std::invalid_argument);

    // A new object of a detail takes the old one's place in its group's list; one whose group is absent changes
    // nothing.
    const auto again = std::make_shared<Errand>(*QuestAsset::Ins()->Find(12));
    errands.Add(again);
    EXPECT_EQ(errands.FindByGroup(1).size(), 2u);
    // The list still holds two objects. The old object of detail 12 stood first; its replacement
    // stands last.
    EXPECT_EQ(errands.FindByGroup(1)[1], again);
    const std::shared_ptr<Errand> loaded = errands.Find(21);
    EXPECT_THROW(errands.Add(std::make_shared<Errand>(*QuestAsset::Ins()->Find(21))), std::invalid_argument);
    // The group is checked before anything is stored, so the failed call leaves the loaded object
    // in place.
    EXPECT_EQ(errands.Find(21), loaded);

    errands.RemoveGroup(1);
    EXPECT_FALSE(errands.Contains(11) || errands.FindGroup(1));
}

TEST(Rewards, ABundleListsChestsFirstAndShowsAmounts) {
    // The YAML names stats first, but the list runs chests, currencies, stats. A currency amount
    // is shortened with six whole digits allowed, a range shows both ends, and a stat's value is
    // printed in full.
    const auto bundle = FromValue<RewardDetail>(Yaml(R"({id: 4, stats: [{value: 2500000}], chests: [{}],
        currencies: [{contentId: 1001, amount: 2500000}, {amount: [1.5, 3], useRange: true}]})"));
    std::vector<std::string> amounts;
    for (const RewardObject& reward : bundle.Rewards()) amounts.push_back(reward.AmountString());
    EXPECT_THAT(amounts, ElementsAre("1", "2,500K", "1.5~3", "2500000"));
    EXPECT_EQ(bundle.Rewards()[1].DisplayName(), "Cash");
    EXPECT_TRUE(bundle.Rewards()[1].Icon());
    EXPECT_FALSE(bundle.Rewards()[0].Icon());
    EXPECT_NE(Clone(bundle).id, bundle.id);
}

TEST(Records, ACloneByTypeKeepsWhatTheRecordsOwnClassAdds) {
    ClonedPrize prize;
    prize.id = 7;
    prize.name = "Prize";
    prize.amount = 5;
    // The copy is asked for through a reference to the base, so the added field survives only if
    // the run-time type is used. The copy gets an id of its own.
    const BaseData& base = prize;
    const std::shared_ptr<BaseData> copy = CloneByType(base);
    const auto* typed = dynamic_cast<const ClonedPrize*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->name, "Prize");
    EXPECT_EQ(typed->amount, 5);
    EXPECT_NE(typed->id, 7);
    // A class that content can't name has no clone.
    EXPECT_FALSE(CloneByType(FromValue<RewardDetail>(Yaml("{id: 4}"))));
}

TEST(Actions, IdsHaveAWildcardAndNumbersAreMinimums) {
    // The empty third parameter demands nothing, so it is met below although two parameters are
    // given.
    const auto require = FromValue<ActionRequire>(
        Yaml("{action: {actionParams: [{type: Currency, content: 7}, {type: IntValue, content: 3}, {}]}}"));
    EXPECT_TRUE(require.Satify({0, 7, 3}));
    // NoId stands for whichever currency, and 10 meets the minimum of 3. For a number NoId is no
    // wildcard, so the last of these calls fails.
    EXPECT_TRUE(require.Satify({0, NoId, 10}));
    EXPECT_FALSE(require.Satify({0, 8, 3}));
    EXPECT_FALSE(require.Satify({0, 7, NoId}));
    // A list without requirements is not satisfied, unlike the usual reading of "all of none".
    EXPECT_FALSE(ActionRequires().Satify({}));
}

TEST(Prices, RoundHalvesToEven) {
    // The products are 2.5, 3.5 and -1.5. Each goes to the even neighbour: 2, 4 and -2.
    EXPECT_EQ((PriceConfig{0, 5} * 0.5f).value, 2);
    EXPECT_EQ((PriceConfig{0, 7} * 0.5f).value, 4);
    EXPECT_EQ((PriceConfig{0, 3} * -0.5f).value, -2);
}

TEST(Packages, AreFoundByEitherProductIdButNeverByAnEmptyOne) {
    AddAsset("IAPPackageAsset",
             "datas: [{id: 1, productId: small}, {id: 2, productId: big, promotionProductId: sale}]");
    EXPECT_EQ(IAPPackageAsset::Ins()->Find("small")->id, 1);
    EXPECT_EQ(IAPPackageAsset::Ins()->Find("sale")->id, 2);
    // Package 1 has no promotion id, so comparing without a check for the empty string would find
    // it here.
    EXPECT_FALSE(IAPPackageAsset::Ins()->Find(""));
}

TEST(Layers, ALinkIsFollowedOnce) {
    AddAsset("LayerAsset", R"(groups: [{id: 5}], datas: [
        {id: 1, groupId: 5, arenaLinkedLayer: 2, battlePassLevels: [{level: 3, reward: {name: first}}]},
        {id: 2, groupId: 5, arenaLinkedLayer: 9, battlePassLevels: [{level: 3, reward: {name: second}}]}])");
    AddAsset("ArenaAsset", "layerEnabled: true, layerGroupId: 5");
    const ArenaAsset& arena = *ArenaAsset::Ins();
    // Layer 1 links to 2, so level 3 is read there. Layer 2's own link to 9 isn't followed from
    // here, or nothing would be found.
    EXPECT_EQ(arena.GetLevelLayer(arena.GetLayerById(1), 3)->reward.name, "second");
    // Asked directly, layer 2 goes to the missing layer 9 and finds nothing. It doesn't fall back
    // to its own level 3.
    EXPECT_FALSE(arena.GetLevelLayer(arena.GetLayerById(2), 3));
}

TEST(ProgressTracks, GiveRangesAndCarryUnlocksToTheLinkedStep) {
    AddAsset("StatProgressAsset", R"(groups: [
        {id: 1, statId: 1, progressId: 2, linkedProgress: true, accumulatable: true, stepValue: 10, progresses: [
            {groupId: 1, statValue: 1}, {groupId: 1, statValue: 2, requireValue: 100}, {groupId: 1, statValue: 3, requireValue: 250}]},
        {id: 2, statId: 2, type: Active, progresses: [{id: 7, requireValue: 50, unlockContentIds: [40]},
            {id: 8, requireValue: 100}, {id: 9, requireValue: 250}]}])");
    AddAsset("UnlockContentAsset",
             "datas: [{id: 30, statId: 1, requireValue: 2}], unlockContents: [{id: 40, conditionId: 30}]");
    const StatProgressAsset& tracks = *StatProgressAsset::Ins();
    // A range runs from a step's requirement to that of the next, so step 2 has 100 to 250. The
    // last step has no successor and gets an empty range at 250.
    EXPECT_EQ(tracks.GetRange(1, 2), (Range{100, 250}));
    EXPECT_EQ(tracks.GetRange(1, 3), (Range{250, 250}));
    EXPECT_EQ(tracks.GetRange(2, 0), (Range{0, 100}));
    EXPECT_THROW(tracks.GetRange(3, 0), std::invalid_argument);
    // A progress of 120 falls in the step that starts at 100. The distance is counted from that
    // start, 250 - 100 = 150, not from 120.
    EXPECT_EQ(tracks.FindByRequire(1, 120)->StepToNext(), 150);
    // A negative progress is treated as the first loop, whose length is the step value of 10.
    EXPECT_EQ(tracks.FindGroup(1)->GetLoopRange(-7), (Range{0, 10}));
    // Step 2 covers 100 to 250 in the linked track. The step at 100 belongs to it, while the one
    // at 250 belongs to the next.
    EXPECT_THAT(Ids(tracks.FindGroup(1)->FindLinkedProgresses(2)), ElementsAre(8));

    // Content 40 hangs on condition 30, which asks for value 2 of stat 1. That step links to step
    // 8, so the id is taken off step 7, where the asset had put it, and added there.
    UnlockContentAsset::Ins()->UpdateLinkedProgress(*UnlockContentAsset::Ins()->FindContent(40));
    EXPECT_THAT(tracks.FindGroup(2)->Find(7)->unlockContentIds, IsEmpty());
    EXPECT_THAT(Ids(tracks.FindGroup(2)->Find(8)->UnlockContents()), ElementsAre(40));
}

TEST(Items, OrphansAreDroppedAndChoicesParse) {
    AddAsset("ItemAsset", R"(definitions: [{id: 1, name: Hat}],
        items: [{id: 10, definitionId: 1, enums: [{id: 3, name: Week}]}, {id: 11, definitionId: 2}])");
    // Item 11 names definition 2, which doesn't exist, so it is dropped on load.
    EXPECT_FALSE(ItemAsset::Ins()->Find(11));
    EXPECT_THAT(Ids(ItemAsset::Ins()->FindByDefinition("Hat")), ElementsAre(10));
    // The choice is stored as a name and parsed for the type asked for: "Week" reads as
    // PeriodType::Week, but as CurrencyType it comes out as Hard.
    EXPECT_EQ(ItemAsset::Ins()->Find(10)->Type<PeriodType>(3), PeriodType::Week);
    EXPECT_EQ(ItemAsset::Ins()->Find(10)->Type<CurrencyType>(3), CurrencyType::Hard);

    // A kind that progress doesn't unlock looks up no content, but gives back one that was set.
    ItemDetail hat = *ItemAsset::Ins()->Find(10);
    EXPECT_FALSE(hat.UnlockContent());
    UnlockContentDetail content;
    content.id = 90;
    // The item keeps the pointer itself, as the equal address shows, so the content has to outlive
    // its use through the item. The id is copied along with it.
    hat.SetUnlockContent(&content);
    EXPECT_EQ(hat.UnlockContent(), &content);
    EXPECT_EQ(hat.unlockContentId, 90);
}
