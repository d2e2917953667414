/*
 * Checks two results that depend on the player's state: draws from weighted item tables, and chest
 * contents that a stat-driven layer can replace. Each test writes its own catalogues with
 * AddContent before it first asks for them through Ins().
 */
#include <set>

#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/layers/LayerHelper.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"
#include "framework/core/definitions/rewards/ChestAsset.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "tests/support/Harness.h"

using namespace zelto;

namespace {

constexpr int MatchCount = 1721073981;

} // namespace

struct DrawnHat : Item {};
// The catalogue below names DrawnHat as text, so the class has to be registered under that name.
REGISTER_CLASS(DrawnHat);

TEST(RandomTables, YieldOnlyItemsAndResolveTheFallBack) {
    AddContent("framework/core/ItemAsset.asset.yaml", R"(
class: zelto.ItemAsset
definitions: [{id: 1, name: DrawnHat}]
items: [{id: 10, definitionId: 1}, {id: 11, definitionId: 1}, {id: 12, definitionId: 1}]
itemRandoms:
  - {id: 1, randoms: [{contentId: 10, weight: 10}, {contentId: 11, weight: 0}, {contentId: 12, weight: 30}, {contentId: 99}]}
  - {id: 2, randoms: [{type: SubRandom, contentId: 1, weight: 0}]}
  - {id: 3, randoms: [{type: SubRandom, contentId: 77, weight: 0}]}
)");
    for (const int id : {10, 11, 12}) UserInventory::FindOrCreate(id);

    // Table 2 has one entry, of weight 0, yet draws must still pass through it into table 1. There
    // 11 has weight 0 and 99 is no item, which leaves 10 and 12 at odds of 10 to 30. A hundred
    // draws miss the rarer one about three times in ten trillion runs.
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(ItemAsset::Ins()->FindRandomDetail(2)->DoRandom()->contentId);
    EXPECT_THAT(drawn, testing::ElementsAre(10, 12));
    // Table 77 doesn't exist, so the draw comes back empty instead of throwing.
    EXPECT_FALSE(ItemAsset::Ins()->FindRandomDetail(3)->DoRandom());
}

TEST(Layers, TheLastOneReachedOverridesAChest) {
    AddContent("framework/core/LayerAsset.asset.yaml", R"(
class: zelto.LayerAsset
groups: [{id: 1721073981, statId: 1721073981}]
datas:
  - {id: 1, groupId: 1721073981, requireValue: 20, chests: [{chestId: 5, content: {currencies: [{amount: 20}]}}]}
  - {id: 2, groupId: 1721073981, requireValue: 10, chests: [{chestId: 5, content: {currencies: [{amount: 10}]}}]}
)");
    AddContent("framework/core/ChestAsset.asset.yaml", R"(
class: zelto.ChestAsset
layerEnabled: true
layerGroupId: 1721073981
chests: [{id: 5, layerEnabled: true, content: {currencies: [{amount: 1}]}}]
)");
    const auto amountAfter = [](int matches) {
        UserData::SetStat(MatchCount, matches);
        LayerHelper::UpdateActiveLayer(MatchCount);
        return ChestAsset::Ins()->GetActualChestContent(*ChestAsset::Ins()->Find(5)).currencies.at(0).amount.min;
    };
    // At 25 both layers are reached, and the one listed last wins although it requires less: 10,
    // not 20. At 9 neither is reached, so the chest's own amount of 1 returns even though a layer
    // was active before.
    EXPECT_EQ(amountAfter(25), 10);
    EXPECT_EQ(amountAfter(9), 1);
}
