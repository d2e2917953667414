// The tray's slots laid out from the remote value, scaled to the basket, and one unlocked by an ad.
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/mode/GameEventController.h"
#include "games/tilematch/pile/Tray.h"
#include "games/tilematch/widgets/RewardAdsButton.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"
#include "tests/support/StandInAds.h"

namespace Match3 {
namespace {

const char* const kTray = R"(
children:
  - name: Basket
    Match3.BasketSetEdge: {leftEdge: "@Left", rightEdge: "@Right", leftPoint: "@LeftPoint", rightPoint: "@RightPoint"}
    children:
      - {name: Left, at: [-3, 0, 0]}
      - {name: Right, at: [3, 0, 0]}
      - {name: LeftPoint, at: [-4, 5, 0]}
      - {name: RightPoint, at: [4, 5, 0]}
  - name: Tray
    Match3.BoxManager: {boxFrame: "@Frame"}
    children:
      - {name: Frame}
      - name: Slot
        Match3.SlotController: {line: "@Line", adsButton: "@Ads"}
        children:
          - {name: Line}
          - {name: Ads, Image: {}, Match3.RewardAdsButton: {}}
)";

TEST(TileMatchTrayNodes, SlotsFromTheRemoteValueFitTheBasket) {
    FetchRemoteValues({{"slot_mahjong_default", "10-0"}});
    const Ref<Node> root = Build(kTray);
    RunFrames(1);
    // The walls stand at their points: 8 apart.
    EXPECT_FLOAT_EQ(BasketSetEdge::GetBasketWidth(), 8);
    const Ref<BoxManager> tray = root->FindChild("Tray")->Get<BoxManager>();
    tray->Init();
    EXPECT_EQ(tray->TotalAmount(), 10);
    EXPECT_EQ(tray->SlotAmount(), 10);
    EXPECT_FLOAT_EQ(tray->GetNode().LocalScale().x, 8 / 15.5f);
    // The frame, drawn round seven slots, widens round ten.
    EXPECT_FLOAT_EQ(tray->boxFrame->LocalScale().x, 17.1f / 12.6f);
    EXPECT_FLOAT_EQ(tray->GetSlot(0)->GetNode().LocalPosition().x, -6.75f);
    EXPECT_FALSE(tray->GetSlot(0)->line->IsActiveSelf());
    EXPECT_TRUE(tray->GetSlot(1)->line->IsActiveSelf());
    EXPECT_EQ(tray->GetSlotPos(99), tray->GetSlot(9)->GetNode().Position());
    EXPECT_FALSE(tray->GetSlot(10));
    EXPECT_FALSE(tray->GetSlot(-1));
}

TEST(TileMatchTrayNodes, AnAdOpensTheLockedSlotForTheLevel) {
    const Ref<Node> root = Build(kTray);
    RunFrames(1);
    const Ref<BoxManager> tray = root->FindChild("Tray")->Get<BoxManager>();
    tray->Init();
    // "7-1" by default: seven slots, the last behind an ad.
    ASSERT_EQ(tray->SlotAmount(), 6);
    int changes = 0;
    GameEventController::OnMahjongBoxChanged.Add(root, [&] { ++changes; });
    EXPECT_FALSE(tray->GetSlot(6)->isUnlock);
    tray->GetSlot(6)->UnlockASlot();
    EXPECT_EQ(tray->SlotAmount(), 7);
    EXPECT_TRUE(tray->GetSlot(6)->isUnlock);
    EXPECT_FALSE(tray->GetSlot(6)->adsButton->IsActiveSelf());
    EXPECT_EQ(changes, 1);
    // Nothing left to unlock; the next level locks it again.
    tray->OnUnlockSlot();
    EXPECT_EQ(changes, 1);
    tray->Init();
    EXPECT_EQ(tray->SlotAmount(), 6);
    EXPECT_FALSE(tray->GetSlot(6)->isUnlock);
}

// The locked slot's ad runs through its button, named for the extra slot: its sprite is away while the ad runs, a
// cancel only resumes the level, and a reward opens the slot.
TEST(TileMatchTrayNodes, TheLockedSlotsAdRunsThroughItsButtonAndOnlyARewardOpensIt) {
    StartStandInAds({"REWARDED"});
    const Ref<Node> root = Build(kTray);
    RunFrames(1);
    const Ref<BoxManager> tray = root->FindChild("Tray")->Get<BoxManager>();
    tray->Init();
    RunFrames(1);
    const Ref<SlotController> slot = tray->GetSlot(6);
    const Ref<RewardAdsButton> button = slot->adsButton->Get<RewardAdsButton>();
    ASSERT_TRUE(slot->adsButton->IsActive());
    EXPECT_EQ(button->adsPlacementName, "velmire_match_extra_slot");
    EXPECT_EQ(button->action, "velmire_match_extra_slot");

    slot->OnAdsButtonClick();
    RunSeconds(1);
    EXPECT_EQ(button->spriteRenderer->maskInteraction, MaskInteraction::VisibleInside);
    World::FindNode("CloseAd")->Get<Button>()->Click();
    RunSeconds(0.5f);
    EXPECT_EQ(button->spriteRenderer->maskInteraction, MaskInteraction::Default);
    EXPECT_FALSE(slot->isUnlock);
    EXPECT_EQ(tray->SlotAmount(), 6);

    button->onAdsRewarded();
    EXPECT_TRUE(slot->isUnlock);
    EXPECT_EQ(tray->SlotAmount(), 7);
    EXPECT_FALSE(tray->GetSlot(5)->adsButton->IsActiveSelf());
}

} // namespace
} // namespace Match3
