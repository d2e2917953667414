/*
 * Drives the chain gauge of the play screen and the chain counter through short frame runs.
 * UpdateChainGauge moves the fill one frame's step towards the chain's share of ten, so it has to
 * be called every frame, while SetChain with zero and ResetChainGauge start an emptying that runs
 * by itself as time passes. The counter keeps its own number and announces each counted increase
 * through the broker.
 */
#include "engine/render/Image.h"
#include "games/colourchain/screens/GameBroker.h"
#include "games/colourchain/ui/ChainLinkController.h"
#include "games/colourchain/ui/IngameView.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

TEST(ChainGauge, ItFollowsTheChainInItsColourAndEmptiesInAQuarterSecond) {
    const Ref<Node> hud = Build("{use: games/colourchain/ingame}");
    RunFrames(1);
    const Ref<IngameView> view = hud->Get<IngameView>();
    const Ref<Image> left = hud->FindDescendant("ChainGaugeLeft")->FindChild("Fill")->Get<Image>();
    const Ref<Image> right = hud->FindDescendant("ChainGaugeRight")->FindChild("Fill")->Get<Image>();
    // Five of ten: each frame closes a fifth of the gap (12 a second at 60 frames).
    view->UpdateChainGauge(5, ChessColorEnum::RED);
    // The goal is 5 / 10 = 0.5, and a fifth of that gap is 0.1.
    EXPECT_NEAR(left->FillAmount(), 0.1f, 1e-4f);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        view->UpdateChainGauge(5, ChessColorEnum::RED);
    }
    EXPECT_NEAR(left->FillAmount(), 0.5f, 1e-3f);
    EXPECT_EQ(right->FillAmount(), left->FillAmount());
    EXPECT_NE(left->GetColor(), Color(1, 1, 1, 1)) << "the red of the colour table";
    // No frames run between these calls: each call takes a step itself. A chain of 25 would ask
    // for 2.5, which is held at 1.
    for (int frame = 0; frame < 200; ++frame) view->UpdateChainGauge(25, ChessColorEnum::RED);
    EXPECT_NEAR(view->GaugeFill(), 1, 1e-3f) << "a chain past ten stays full";

    view->SetChain(0, ChessColorEnum::NONE);
    RunSeconds(0.125f);
    EXPECT_GT(left->FillAmount(), 0.3f);
    EXPECT_LT(left->FillAmount(), 0.7f);
    RunSeconds(0.15f);
    EXPECT_EQ(left->FillAmount(), 0);
    EXPECT_EQ(left->GetColor(), Color(1, 1, 1, 1));

    // A drag frame in the middle of the emptying takes it up from what it shows.
    for (int frame = 0; frame < 100; ++frame) view->UpdateChainGauge(10, ChessColorEnum::BLUE);
    view->ResetChainGauge();
    RunSeconds(0.1f);
    const float shown = left->FillAmount();
    // The emptying must give way here. From 0.6, for example, one step towards 1 gives 0.6 + 0.2 x
    // 0.4 = 0.68.
    view->UpdateChainGauge(10, ChessColorEnum::BLUE);
    EXPECT_GT(left->FillAmount(), shown);
}

TEST(ChainLink, EachPieceAddedCountsWithAPulseATakeBackNeverGoesBelowNoneAndAResetHoldsTheCount) {
    const Ref<Node> node = Build("{ZMR.ChainLinkController: {}}");
    ChainLinkController& link = *node->Get<ChainLinkController>();
    int pulses = 0;
    GameBroker::Subscribe("DoVibrate", node, [&] { ++pulses; });
    link.IncreaseChain(1);
    link.IncreaseChain(1);
    EXPECT_EQ(link.currentChain, 2);
    EXPECT_EQ(pulses, 2);
    // Taking 5 from 2 stops at 0, not -3.
    link.DecreaseChain(5);
    EXPECT_EQ(link.currentChain, 0);
    link.DecreaseChain(1);
    EXPECT_EQ(link.currentChain, 0);
    // While this is set, an increase is dropped whole, both the count and its pulse.
    link.isResetting = true;
    link.IncreaseChain(1);
    EXPECT_EQ(link.currentChain, 0) << "nothing counts while it resets";
    EXPECT_EQ(pulses, 2);
    link.isResetting = false;
    link.IncreaseChain(3);
    link.ResetChainAnim();
    EXPECT_EQ(link.currentChain, 3) << "letting go keeps the count";
}

} // namespace
} // namespace ZMR
