#include "engine/motion/Animator.h"
#include "games/deal/phases/ShowVKRLPhase.h"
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
