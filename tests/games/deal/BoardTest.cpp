#include "engine/motion/Animator.h"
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

} // namespace
