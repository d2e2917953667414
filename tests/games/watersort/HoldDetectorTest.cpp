// Hold to peek: a press shorter than the hold hides nothing; a held press fades the groups out and hides the ad slot
// until the release, when the slot takes its room again and its ad follows.
#include "engine/render/CanvasGroup.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/widgets/HoldDetector.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

TEST(WaterSortHold, OnlyAFullHoldHidesAndTheReleaseBringsBack) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Area, CoreKavo.HoldDetector: {objHold: ["@Hud"], nativeAds: "@Ad"}}
  - {name: Hud, CanvasGroup: {}}
  - {name: Ad, use: games/watersort/ads/native-slot}
)");
    HoldDetector& hold = *root->FindChild("Area")->Get<HoldDetector>();
    const Ref<CanvasGroup> hud = root->FindChild("Hud")->Get<CanvasGroup>();
    const Ref<AdsNativeHandler> slot = root->FindChild("Ad")->Get<AdsNativeHandler>();
    const Vec2 shown = AdsExtConfig::Ins()->GetNativeSize(slot->AdsType);
    slot->Show();
    RunSeconds(0.7f);
    ASSERT_TRUE(slot->IsAdRevealed());
    EXPECT_EQ(slot->GetNode().Size(), shown);
    PointerEvent press;

    hold.OnPointerDown(press);
    RunSeconds(1.4f);
    hold.OnPointerUp(press);
    RunSeconds(0.5f);
    EXPECT_FALSE(hold.IsHidden());
    EXPECT_TRUE(slot->IsAdRevealed());
    EXPECT_FLOAT_EQ(hud->GetColor().a, 1);

    hold.OnPointerDown(press);
    RunSeconds(1.55f);
    EXPECT_TRUE(hold.IsHidden());
    // Collapsed: it takes no room while the groups are away.
    EXPECT_FALSE(slot->IsAdRevealed());
    EXPECT_EQ(slot->GetNode().Size(), Vec2(0));
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(hud->GetColor().a, 0);
    hold.OnPointerUp(press);
    RunSeconds(0.1f);
    EXPECT_FALSE(slot->IsAdRevealed());
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(hud->GetColor().a, 1);
    // Sized again at once, the ad itself half a second later.
    RunFrames(2);
    EXPECT_EQ(slot->GetNode().Size(), shown);
    EXPECT_FALSE(slot->IsAdRevealed());
    RunSeconds(0.6f);
    EXPECT_TRUE(slot->IsAdRevealed());
    // A release while the groups fade out stops that fade: they come back and stay.
    hold.OnPointerDown(press);
    RunSeconds(1.55f);
    ASSERT_TRUE(hold.IsHidden());
    hold.OnPointerUp(press);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(hud->GetColor().a, 1);
}

} // namespace
} // namespace CoreKavo
