#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "games/deal/phases/ShowVKRLPhase.h"
#include "games/deal/topup/TopUpPhase.h"
#include "tests/support/Harness.h"

namespace {

TEST(CaseClips, AClosingClipCanHideTheCaseAtItsEnd) {
    const Ref<Node> node = Build(R"(
Animator: {states: {Close: {length: 0.5, events: {0.5: CaseAnimationEventCallback.OnCaseClose}}}}
CaseAnimationEventCallback: {}
)");
    node->Get<Animator>()->Play("Close");
    RunSeconds(0.3f);
    EXPECT_TRUE(node->IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(node->IsActiveSelf());
}

// The show writes on no bar that the board lacks, and a board without bars still ends it.
TEST(TopUpShow, ABoardShortOfBarsStillEndsItsShow) {
    Finish(Scenes::Load("Main"));
    RunFrames(2);
    for (const char* bars : {"[]", R"(["@Values16/Slots/Low1/Bar", "@Values16/Slots/High1/Bar"])"}) {
        const Ref<Node> node = Build(fmt::format(R"(
use: games/deal/topup/phase
TopUpPhase: {{board16: {{container: "@Values16", moneyBar: {}}}}}
)",
                                                 bars));
        int ends = 0;
        node->Get<TopUpPhase>()->ShowWithParams(Callback<>(App, [&] { ++ends; }));
        RunSeconds(4);
        EXPECT_EQ(ends, 1) << bars;
    }
}

// Unlike the other phases, it leaves its object as it found it.
TEST(Phases, TheQuietPhaseShowsAndHidesNothing) {
    for (const bool active : {false, true}) {
        const Ref<Node> node = Build("{}");
        node->SetActive(active);
        const Ref<ShowVKRLPhase> phase = node->Add<ShowVKRLPhase>();
        phase->Show();
        EXPECT_EQ(node->IsActiveSelf(), active);
        phase->Hide();
        EXPECT_EQ(node->IsActiveSelf(), active);
    }
}

} // namespace
