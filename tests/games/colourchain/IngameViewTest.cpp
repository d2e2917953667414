#include "engine/motion/Tween.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

TEST(IngameViewClips, PartsComeInGoOffOnTheWinAndStandBackWhenTheLevelIsLeft) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    ASSERT_EQ(IngameView::Ins(), view.Get());
    const Ref<Node> goals = hud->FindChild("GoalPanel");
    const Ref<Node> boosters = hud->FindChild("Boosters");
    const Ref<Node> bonusCase = hud->FindChild("BonusCase");

    bonusCase->SetActive(true);
    view->InitIntroAnimators();
    EXPECT_FALSE(bonusCase->IsActiveSelf()) << "the case waits unseen";
    RunFrames(2);
    EXPECT_LT(boosters->LocalScale().x, 0.5f);
    RunSeconds(0.7f);
    EXPECT_NEAR(goals->LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(boosters->LocalScale().x, 1, 1e-3f);
    // The clip has let go: the parts' own tweens move them again.
    Tween::Scale(goals, 1.3f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_NEAR(goals->LocalScale().x, 1.3f, 1e-3f);
    goals->SetLocalScale(1.0f);

    view->QuitAnimators();
    RunSeconds(0.4f);
    EXPECT_NEAR(goals->LocalScale().x, 0, 1e-3f);
    view->ResetAnimators();
    RunSeconds(0.2f);
    EXPECT_NEAR(goals->LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(boosters->LocalScale().x, 1, 1e-3f);
}

TEST(IngameViewClips, TheBonusCaseOpensCountsItsMoneyOutAndCloses) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    view->InitIntroAnimators();
    float paid = 0;
    view->OpenCase(1000, [&](float share) { paid += share; });
    const Ref<Node> bonusCase = hud->FindChild("BonusCase");
    RunSeconds(0.5f);
    EXPECT_TRUE(bonusCase->IsActiveSelf());
    EXPECT_NEAR(bonusCase->FindChild("CaseIcon")->LocalScale().x, 1, 1e-3f) << "open after CaseUI_Init hid it";
    RunSeconds(3);
    EXPECT_NEAR(paid, 1000, 1e-2f);
    EXPECT_FALSE(bonusCase->IsActiveSelf());
}

} // namespace
} // namespace ZMR
