// Hold to peek: a press shorter than the hold hides nothing; a held press fades the groups out and hides the ad slot
// until the release.
#include "engine/render/CanvasGroup.h"
#include "games/watersort/widgets/HoldDetector.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

TEST(WaterSortHold, OnlyAFullHoldHidesAndTheReleaseBringsBack) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Area, CoreKavo.HoldDetector: {objHold: ["@Hud"], nativeAds: "@Ad"}}
  - {name: Hud, CanvasGroup: {}}
  - {name: Ad}
)");
    HoldDetector& hold = *root->FindChild("Area")->Get<HoldDetector>();
    const Ref<CanvasGroup> hud = root->FindChild("Hud")->Get<CanvasGroup>();
    const Ref<Node> ad = root->FindChild("Ad");
    PointerEvent press;

    hold.OnPointerDown(press);
    RunSeconds(1.4f);
    hold.OnPointerUp(press);
    RunSeconds(0.5f);
    EXPECT_FALSE(hold.IsHidden());
    EXPECT_TRUE(ad->IsActiveSelf());
    EXPECT_FLOAT_EQ(hud->GetColor().a, 1);

    hold.OnPointerDown(press);
    RunSeconds(1.55f);
    EXPECT_TRUE(hold.IsHidden());
    EXPECT_FALSE(ad->IsActiveSelf());
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(hud->GetColor().a, 0);
    hold.OnPointerUp(press);
    RunSeconds(0.1f);
    EXPECT_FALSE(ad->IsActiveSelf());
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(hud->GetColor().a, 1);
    EXPECT_TRUE(ad->IsActiveSelf());
}

} // namespace
} // namespace CoreKavo
