// The modes' small widgets: the staged reveal's timing, the swap of visibility, the pool of copies and the one mask.
#include "engine/render/Image.h"
#include "games/tilematch/widgets/UIKit.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

TEST(TileMatchWidgets, AStagedRevealShowsNothingBeforeItsDelayThenGrowsEachStepInTurn) {
    const Ref<Node> root = Build(R"(
name: Steps
active: false
Match3.UIShowSteps: {steps: ["@A", "@B", "@C"], delayTime: 0.5}
children: [{name: A, scale: 2}, {name: B}, {name: C}])");
    root->SetActive(true);
    Node& a = *root->FindDescendant("A");
    Node& b = *root->FindDescendant("B");
    Node& c = *root->FindDescendant("C");
    RunSeconds(0.65f);
    EXPECT_FALSE(a.IsActiveSelf() || b.IsActiveSelf() || c.IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_TRUE(a.IsActiveSelf());
    EXPECT_FALSE(b.IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(b.IsActiveSelf());
    EXPECT_FALSE(c.IsActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(c.IsActiveSelf());
    EXPECT_NEAR(a.LocalScale().x, 2, 1e-4);
    EXPECT_NEAR(c.LocalScale().x, 1, 1e-4);

    // Shown again, it starts over from nothing, and the remembered scale is the rest one.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(a.IsActiveSelf());
    RunSeconds(2);
    EXPECT_NEAR(a.LocalScale().x, 2, 1e-4);
}

TEST(TileMatchWidgets, VisibilitySwapsBothWaysAndThePoolAppendsTheTemplateAndItsCopies) {
    const Ref<Node> root = Build(R"(
name: Root
children:
  - name: Swap
    active: false
    Match3.HideWhenEnable: {objectsToHide: ["@Shown"], objectsToEnableTogether: ["@Hidden"]}
    children: [{name: Shown}, {name: Hidden, active: false}]
  - name: Pool
    Match3.UIPoolingObjects: {poolingTransform: "@Parent", objectPool: "@Template"}
    children: [{name: Parent}, {name: Template}]
)");
    Node& swap = *root->FindDescendant("Swap");
    swap.SetActive(true);
    EXPECT_FALSE(root->FindDescendant("Shown")->IsActiveSelf());
    EXPECT_TRUE(root->FindDescendant("Hidden")->IsActiveSelf());
    swap.SetActive(false);
    EXPECT_TRUE(root->FindDescendant("Shown")->IsActiveSelf());
    EXPECT_FALSE(root->FindDescendant("Hidden")->IsActiveSelf());

    const Ref<UIPoolingObjects> pool = root->FindDescendant("Pool")->Get<UIPoolingObjects>();
    pool->Pooling(3, 0.5f);
    ASSERT_EQ(pool->objectPools.size(), 4u);
    EXPECT_EQ(pool->objectPools[0]->Name(), "Template");
    for (int i = 1; i < 4; ++i) {
        const Node& copy = *pool->objectPools[size_t(i)];
        EXPECT_EQ(copy.Name(), fmt::format("Object - {}", i - 1));
        EXPECT_FALSE(copy.IsActiveSelf());
        EXPECT_EQ(copy.LocalScale(), Vec3(0.5f, 0.5f, 0));
        EXPECT_EQ(copy.Parent(), root->FindDescendant("Parent"));
    }
    EXPECT_FALSE(pool->objectPools[0]->IsActiveSelf());
    // A second call keeps the count and appends the set again.
    pool->Pooling(0, 1);
    EXPECT_EQ(pool->objectPools.size(), 8u);
}

TEST(TileMatchWidgets, TheFirstMaskStaysTheOneShown) {
    MaskRaycastHandler::SetMask(true);
    const Ref<Node> root = Build(R"(
name: Root
children:
  - {name: First, Match3.MaskRaycastHandler: {maskRaycastImg: "@Mask"}, children: [{name: Mask, active: false}]}
  - {name: Second, Match3.MaskRaycastHandler: {maskRaycastImg: "@Mask"}, children: [{name: Mask, active: false}]}
)");
    Node& first = *root->FindDescendant("First/Mask");
    Node& second = *root->FindDescendant("Second/Mask");
    MaskRaycastHandler::SetMask(true);
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_FALSE(second.IsActiveSelf());
    MaskRaycastHandler::SetMask(false);
    EXPECT_FALSE(first.IsActiveSelf());
}

} // namespace
} // namespace Match3
