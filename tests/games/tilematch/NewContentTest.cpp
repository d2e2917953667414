// The pair mode's new tile packs: the next and previous pack for the level, remembered per level, and the popup that
// fills its bar towards the next pack, presents the pack once it is reached, and leads on to the level reward.
#include "app/shell/player/UserProperty.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/rewards/LevelRewardPopup.h"
#include "games/tilematch/rewards/NewContent.h"
#include "games/tilematch/widgets/UIKit.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

void UsePacks(std::vector<std::pair<int, int>> packs) {
    std::vector<UnlockTileConfig>& configs = MatchGameConfig::Ins()->unlockTileConfigs;
    configs.clear();
    for (const auto& [level, tiles] : packs) {
        UnlockTileConfig pack;
        pack.level = level;
        for (int i = 0; i < tiles; ++i) pack.tiles.push_back({i});
        configs.push_back(pack);
    }
}

int LevelOf(const UnlockTileConfig* pack) {
    return pack ? pack->level : -1;
}

std::string Percent() {
    return World::FindNode("Percent")->Get<Label>()->Text();
}

void Next() {
    World::FindNode("nextButton")->Get<Button>()->Click();
    RunSeconds(1);
}

int ShownTiles() {
    int shown = 0;
    for (const Node* element : World::FindNode("NewTiles")->Children()) shown += element->IsActiveSelf();
    return shown;
}

TEST(TileMatchNewContent, FindsTheNextAndPreviousPackOncePerLevel) {
    UsePacks({{0, 1}, {10, 1}, {20, 1}, {20, 2}});
    NewContentController& packs = *NewContentController::Ins();
    const std::tuple<int, int, int, bool> cases[] = {
        // level, next pack, previous pack, a pack ahead
        {12, 20, 10, true},
        {5, 10, 0, true},
        // Past every pack the last one found stays, and nothing lies ahead.
        {25, 10, 0, false},
    };
    for (const auto& [level, next, previous, ahead] : cases) {
        UserProperty::MatchLevel.Set(level);
        EXPECT_EQ(LevelOf(packs.GetUnlockTileConfig()), next) << level;
        EXPECT_EQ(LevelOf(packs.GetPreUnlockTileConfig()), previous) << level;
        EXPECT_EQ(packs.HaveTileUnlocked(), ahead) << level;
    }
    // Of two packs at one level the first is found.
    UserProperty::MatchLevel.Set(15);
    EXPECT_EQ(packs.GetUnlockTileConfig(), &MatchGameConfig::Ins()->unlockTileConfigs[2]);
    // The same level answers from memory: a nearer pack added since is not seen.
    MatchGameConfig::Ins()->unlockTileConfigs[3].level = 16;
    EXPECT_EQ(packs.GetUnlockTileConfig(), &MatchGameConfig::Ins()->unlockTileConfigs[2]);
}

TEST(TileMatchNewContent, TheLastLevelBeforeAPackFillsTheBarAndPresentsThePack) {
    UsePacks({{0, 8}, {10, 11}});
    UserProperty::MatchLevel.Set(9);
    NewContentPopup::Show(NewContentType::NewTilesProgress);
    RunSeconds(0.2f);
    EXPECT_EQ(Percent(), "88%");
    RunSeconds(1.5f);
    EXPECT_EQ(Percent(), "100%");
    Next();
    EXPECT_EQ(Popups::LastShownName(), "NewContent");
    // The claim view lists the pack's eleven tiles, copying elements as it needs them, each copy showing its own tile.
    EXPECT_EQ(ShownTiles(), 11);
    const std::vector<Ref<UIElement>> elements = World::FindNode("NewTiles")->GetAllInChildren<UIElement>();
    ASSERT_EQ(elements.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        const Ref<UIElement>& element = elements[static_cast<size_t>(i)];
        ASSERT_TRUE(element->elementIcon) << i;
        EXPECT_EQ(element->elementIcon->GetNode().Parent(), &element->GetNode()) << i;
        if (const TileConfig* tile = MatchGameConfig::Ins()->Tile(i); tile && tile->sprite)
            EXPECT_EQ(element->elementIcon->GetSprite(), tile->sprite) << i;
    }
    Next();
    EXPECT_TRUE(World::Find<Ziriz2::LevelRewardPopup>());
}

TEST(TileMatchNewContent, AnEarlierLevelMovesTheBarAndLeadsStraightToTheReward) {
    UsePacks({{0, 8}, {10, 8}});
    UserProperty::MatchLevel.Set(5);
    NewContentPopup::Show(NewContentType::NewTilesProgress);
    RunSeconds(0.2f);
    EXPECT_EQ(Percent(), "44%");
    RunSeconds(1.5f);
    EXPECT_EQ(Percent(), "55%");
    Next();
    // No claim view: the reward comes next.
    EXPECT_EQ(Popups::LastShownName(), "LevelReward");
    EXPECT_TRUE(World::Find<Ziriz2::LevelRewardPopup>());
}

// After a won level (the level stat already raised) the pack that the next level brings is shown for claiming, and its
// claim goes on with the run instead of the level reward; a next level with no pack shows nothing.
TEST(TileMatchNewContent, AWonLevelShowsThePackItsNextLevelBringsAndItsClaimGoesOnWithTheRun) {
    UsePacks({{0, 8}, {10, 11}, {20, 3}});
    ASSERT_TRUE(NewContentController::Ins());
    int goneOn = 0;
    UserProperty::MatchLevel.Set(9);
    EXPECT_FALSE(NewContentPopup::ShowPackOpened({App, [&goneOn] { ++goneOn; }}));
    RunSeconds(1);
    EXPECT_FALSE(World::Find<NewContentPopup>());
    UserProperty::MatchLevel.Set(10);
    EXPECT_TRUE(NewContentPopup::ShowPackOpened({App, [&goneOn] { ++goneOn; }}));
    RunSeconds(1);
    EXPECT_EQ(ShownTiles(), 11) << "the pack of level 10, not the one after it";
    EXPECT_EQ(goneOn, 0);
    Next();
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(World::Find<Ziriz2::LevelRewardPopup>());
    EXPECT_EQ(NewContentPopup::Level(), 10);
}

} // namespace
} // namespace Ziriz2
