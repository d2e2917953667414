// Visibility by block reason: the last reason to block an object owns it.
#include "games/watersort/widgets/UIVisibilityByReason.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

TEST(WaterSortVisibility, TheLastReasonOwnsTheObject) {
    const Ref<Node> root = Build(R"(
CoreKavo.UIVisibilityByReason:
  groups:
    - {reason: Tutorial, action: HideWhenBlocked, targets: ["@Both", "@Tip"]}
    - {reason: Shuffle, action: ShowWhenBlocked, targets: ["@Both"]}
    - {reason: EndGame, action: HideWhenBlocked, targets: ["@Bar"]}
children: [{name: Both}, {name: Tip}, {name: Bar}]
)");
    UIVisibilityByReason& visibility = *root->Get<UIVisibilityByReason>();
    Node& both = *root->FindChild("Both");
    Node& bar = *root->FindChild("Bar");
    visibility.Unblock(UIBlockReason::Popup);
    EXPECT_TRUE(both.IsActiveSelf());
    visibility.Block(UIBlockReason::Tutorial);
    EXPECT_FALSE(both.IsActiveSelf());
    visibility.Block(UIBlockReason::Shuffle);
    EXPECT_TRUE(both.IsActiveSelf());
    visibility.Unblock(UIBlockReason::Tutorial);
    EXPECT_TRUE(both.IsActiveSelf()) << "the shuffle holds it";
    EXPECT_TRUE(root->FindChild("Tip")->IsActiveSelf());
    visibility.Unblock(UIBlockReason::Shuffle);
    EXPECT_FALSE(both.IsActiveSelf()) << "the opposite of shown";
    EXPECT_FALSE(visibility.IsLocked(both));
    visibility.Unblock(UIBlockReason::Tutorial);
    EXPECT_FALSE(both.IsActiveSelf());

    visibility.Block(UIBlockReason::EndGame);
    EXPECT_TRUE(visibility.IsLocked(bar));
    visibility.Clear();
    visibility.Unblock(UIBlockReason::EndGame);
    EXPECT_FALSE(bar.IsActiveSelf()) << "a cleared lock no longer restores";
}

} // namespace
} // namespace CoreKavo
