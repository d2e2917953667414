/*
 * Runs two popups through simulated time to check what they share: touches follow the show and
 * hide animations, and closing callbacks run once. The container's CanvasGroup shows whether
 * touches pass, and Popups::AnyVisible shows when a hide has ended.
 */
#include "engine/render/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "games/colourchain/boosters/BoosterShopPopup.h"
#include "games/colourchain/popups/LevelPopups.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

TEST(PopupBase, TouchesWaitWhileThePopupComesInAndStopAsTheHideBeginsAndTheCloseButtonClosesOnce) {
    const Ref<BoosterShopPopup> shop = BoosterShopPopup::Show(BoostType::BOMB, 3);
    ASSERT_TRUE(shop);
    const Ref<CanvasGroup> group = shop->Get<Popup>()->ContainerGroup();
    ASSERT_TRUE(group);
    RunFrames(2);
    EXPECT_FALSE(group->blocksRaycasts) << "no touch while it comes in";
    RunSeconds(1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(shop->IsAdsShowing()) << "no ad slot in this layout";
    int willHide = 0;
    shop->onWillHide = [&] { ++willHide; };
    const Ref<Button> close = shop->GetNode().FindDescendant("Close")->Get<Button>();
    close->Click();
    RunFrames(1);
    EXPECT_EQ(willHide, 1);
    EXPECT_FALSE(group->blocksRaycasts) << "no touch once it goes";
    // The hide runs to its end before the count is read again, so a second call made late would
    // show.
    RunSeconds(1);
    EXPECT_FALSE(Popups::AnyVisible());
    EXPECT_EQ(willHide, 1);
}

TEST(PopupBase, TheWavePopupsNextWaveRunsOnceHoweverThePopupGoes) {
    int nextWave = 0;
    LevelWaveWinPopup::Show(100, 5, [&] { ++nextWave; });
    RunSeconds(1);
    // No button is pressed here, so the callback has to come from the hide itself.
    Popups::HideAll();
    RunSeconds(1);
    EXPECT_EQ(nextWave, 1);
    EXPECT_FALSE(Popups::AnyVisible());
}

} // namespace
} // namespace ZMR
