/*
 * Checks that the ads manager comes and goes with the scene that holds it, and that a popup which
 * covers an ad slot gives it back on closing.
 */
#include <gtest/gtest.h>

#include "app/shell/ads/AdsManager.h"
#include "app/shell/popups/ChangeNamePopup.h"
#include "engine/scene/Template.h"
#include "tests/support/Harness.h"

namespace {

TEST(AdSlots, EachLoadOfTheSceneHasItsOwnManager) {
    const Ref<Node> first = Instantiate("app/shell/ads/deal-slots");
    ASSERT_TRUE(AdsManager::Ins());
    first->Destroy();
    // The frame lets the destruction take effect before the instance is asked for again.
    RunFrames();
    EXPECT_FALSE(AdsManager::Ins());
    const Ref<Node> second = Instantiate("app/shell/ads/deal-slots");
    EXPECT_TRUE(AdsManager::Ins()->GetNode().IsWithin(*second));
}

TEST(AdSlots, TheRenamePopupPutsBackTheSlotThatItCovered) {
    Build(R"(
AdsManager: {nativeAds: ["@Native"], immersiveAds: ["@Square"], immersiveAdsGroup: "@Group"}
children: [{name: Native, active: false}, {name: Group, children: [{name: Square, active: false}]}])");
    AdsManager& ads = *AdsManager::Ins();
    ads.ShowNative(AdsManager::Placement::CaseTransition);
    RunSeconds(0.5f);
    const Ref<ChangeNamePopup> popup = ChangeNamePopup::Show();
    RunSeconds(1);
    EXPECT_EQ(ads.GetShowing().native, AdsManager::Placement::None);
    popup->Hide();
    RunSeconds(1);
    // The earlier placement is back without a new call to show it, and the square, which was not
    // showing before, stays off.
    EXPECT_EQ(ads.GetShowing().native, AdsManager::Placement::CaseTransition);
    EXPECT_EQ(ads.GetShowing().immersive, AdsManager::Placement::None);
}

} // namespace
