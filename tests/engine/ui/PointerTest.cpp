#include "engine/render/CanvasGroup.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using PointerTest = UiFixture;

struct Witness : Component, PressHandler, HoverHandler {
    void OnPointerDown(PointerEvent&) override { heard += "down "; }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnPointerClick(PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(PointerEvent&) override { heard += "exit "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

} // namespace

TEST_F(PointerTest, EventsBubbleAndAReleaseElsewhereIsNoClick) {
    const Ref<Witness> parent = Show("children: [{size: [200, 200], HitArea: {}}]")->Add<Witness>();
    Tap(middle);
    RunFrames();
    EXPECT_EQ(parent->Take(), "enter down up click exit ");

    Drag(middle, {300, 0});
    Finger(FingerAction::Up, middle + Vec2(300, 0));
    EXPECT_EQ(parent->Take(), "enter down exit up ");

    Finger(FingerAction::Down, middle);
    Finger(FingerAction::Cancel, middle);
    EXPECT_EQ(parent->Take(), "enter down up ");

    Finger(FingerAction::Down, middle);
    Input::Post(WindowInput::Minimised);
    Input::BeginFrame();
    RunFrames();
    EXPECT_EQ(parent->Take(), "down up exit ");
}

TEST_F(PointerTest, UiBlocksTheWorldUntilItsGroupLetsThePointerThrough) {
    Build("{at: [0, 0, -10], Camera: {}}");
    const Ref<Witness> box = Build("BoxCollider: {}")->Add<Witness>();
    const Ref<Node> cover = Show("{size: [200, 200], HitArea: {}, CanvasGroup: {}}");
    Tap(middle);
    EXPECT_TRUE(Pointers::IsOverUi());
    EXPECT_EQ(box->Take(), "");

    cover->Get<CanvasGroup>()->blocksRaycasts = false;
    RunFrames();
    Tap(middle);
    EXPECT_FALSE(Pointers::IsOverUi());
    EXPECT_EQ(box->Take(), "enter down up click ");
}

TEST_F(PointerTest, ANodeDestroyedUnderTheFingerIsForgotten) {
    const Ref<Node> node = Show("{size: [200, 200], Button: {}}");
    Finger(FingerAction::Down, middle);
    node->Destroy();
    RunSeconds(1);
    Finger(FingerAction::Up, middle);
    EXPECT_FALSE(HitTest::At(middle));
}
