/*
 * Drives scroll views and recycled lists with drags, wheel notches and direct calls, then checks
 * offsets and where rows land on the screen. ShowList builds a list whose rows carry the index
 * they were bound with as their name, which lets a test find a row's node and tell whether it was
 * bound anew. Offsets grow as the view moves towards the end of the content, while screen heights
 * grow upwards, so a row pushed down has a smaller y.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/RecyclingList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class Scrolling : public UiFixture {
protected:
    Ref<RecyclingList> ShowList(int count) {
        const Ref<RecyclingList> list = Show(R"(
size: [600, 1000]
RectClip: {}
RecyclingList: {content: "@Content", rowTemplate: "@Row", spacing: 10}
children: [{name: Content}, {name: Row, size: [600, 90], Button: {}}]
)")
                                            ->Get<RecyclingList>();
        // A row of 90 and a spacing of 10 make a pitch of 100, so ten rows fill the 1000 high
        // view. The arithmetic in the tests below rests on this.
        list->onBindRow.Add(this, [](Node& row, int index) { row.SetName("Row" + std::to_string(index)); });
        list->ResetItems(count);
        RunFrames();
        return list;
    }
};

} // namespace

TEST_F(Scrolling, ADragTakesTheFingerFromAButtonAndCoastsToRest) {
    const Ref<RecyclingList> list = ShowList(100);
    Button::AnyAction.Add(this, [](Button&, ButtonAction action) { EXPECT_NE(action, ButtonAction::Click); });
    // The exact middle is the top edge of row 5; 50 lower is well inside that row, so the finger
    // starts on a Button.
    Drag(middle - Vec2(0, 50), {0, 300});
    EXPECT_NEAR(list->Offset().y, 300, 0.1f);
    Finger(FingerAction::Up, middle + Vec2(0, 250));
    RunSeconds(4);
    EXPECT_GT(list->Offset().y, 700);
    // Added after the coasting, so a single further scroll in the next frames fails the test.
    list->onScrolled.Add(this, [] { FAIL(); });
    RunFrames(5);
}

TEST_F(Scrolling, ContentStretchesPastItsStartSpringsBackAndFollowsTheWheelToItsEnd) {
    const Ref<ScrollView> view = Show(R"(
size: [600, 1000]
ScrollView: {content: "@Content"}
children:
  - name: Content
    anchor: top-stretch
    VerticalLayout: {}
    SizeFitter: {verticalFit: PreferredSize}
    children: [{size: [100, 1400]}]
)")
                                     ->Get<ScrollView>();
    EXPECT_EQ(view->Offset().y, 0);
    Drag(middle, {0, -400});
    // A finger that moves 400 past the start shifts the content by less than 300, so the pull is
    // resisted.
    EXPECT_THAT(view->Offset().y, testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Finger(FingerAction::Up, middle - Vec2(0, 400));
    RunSeconds(1);
    EXPECT_NEAR(view->Offset().y, 0, 0.01f);

    for (int notch = 0; notch < 3; ++notch) {
        Input::Post(WheelInput{{0, -1}});
        RunFrames();
    }
    RunSeconds(0.5f);
    // The content is 1400 high in a view of 1000, which leaves 400 of travel. Three notches reach
    // that end and stop there.
    EXPECT_NEAR(view->Offset().y, 400, 0.01f);
}

TEST_F(Scrolling, TheVerticalFractionRunsFromTheBottomToTheTopAndIsZeroWithoutTravel) {
    const Ref<ScrollView> view = Show(R"(
size: [600, 1000]
ScrollView: {content: "@Content"}
children:
  - name: Content
    anchor: top-stretch
    VerticalLayout: {}
    SizeFitter: {verticalFit: PreferredSize}
    children: [{name: Tall, size: [100, 1400]}]
)")
                                     ->Get<ScrollView>();
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
    view->SetOffset(view->OffsetAtVerticalNormalized(0));
    EXPECT_NEAR(view->Offset().y, 400, 0.01f);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0);
    // The fraction counts from the bottom: (1 - 0.25) * 400 = 300. A fraction above 1, such as the
    // 7 below, is held to the top, at offset 0.
    view->SetOffset(view->OffsetAtVerticalNormalized(0.25f));
    EXPECT_NEAR(view->Offset().y, 300, 0.01f);
    EXPECT_NEAR(view->OffsetAtVerticalNormalized(7).y, 0, 0.01f);

    view->Content()->Child(0).SetSize({100, 600});
    // The content takes its new height, 600, in these frames. It is then shorter than the view, so
    // any fraction has to give the same offset.
    RunFrames();
    EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
    EXPECT_EQ(view->OffsetAtVerticalNormalized(0.5f).y, view->OffsetAtVerticalNormalized(1).y);
}

TEST_F(Scrolling, TenThousandRowsKeepAScreenfulOfNodes) {
    const Ref<RecyclingList> list = ShowList(10'000);
    std::vector<float> progress;
    // Half of the viewport against half of the row puts the middle of row 9000 in the middle of
    // the view. The end value 1 must be reported exactly once.
    list->SmoothScrollTo(9000, 1, {.viewport = 0.5f, .row = 0.5f}, Ease::OutQuad,
                         {this, [&](float now) { progress.push_back(now); }});
    RunSeconds(1.5f);
    EXPECT_EQ(std::ranges::count(progress, 1.0f), 1);
    EXPECT_NEAR(CentreOf("Row9000").y, middle.y, 0.2f);
    // With a row centred, the tops lie at -45, 55 and so on to 955, so eleven rows show, two of
    // them in part.
    EXPECT_LE(list->Content()->ChildCount(), 11);

    list->ResetItems(3);
    EXPECT_EQ(list->VisibleRows().size(), 3u);
    // The shorter list starts again from its top: 500 up to the edge of the view, less half a row
    // of 45.
    EXPECT_NEAR(CentreOf("Row0").y, middle.y + 455, 0.2f);
}

TEST_F(Scrolling, ChangesAboveTheViewLeaveItStillAndChangesInItPushRowsDown) {
    const Ref<RecyclingList> list = ShowList(100);
    list->ScrollTo(50);
    const Vec2 place = CentreOf("Row52");
    list->InsertItems(10, 5);
    list->SetRowSize(0, 300);
    list->RemoveItems(20, 2);
    EXPECT_EQ(CentreOf("Row52"), place);
    // The row was 52, moved to 57 by the insertion and to 55 by the removal. It keeps its old name
    // because it was not bound again.
    EXPECT_EQ(list->RowAt(55)->Name(), "Row52");

    // Row 54 is in view just above the watched one. It grows by 100, and the new row adds another
    // 90 + 10, hence 200 down.
    list->SetRowSize(54, 190);
    list->InsertItems(54, 1);
    EXPECT_EQ(CentreOf("Row52"), place - Vec2(0, 200));
}

struct MixedList : RecyclingList {
    // Odd rows come from the wide pattern, which has one child; even rows use the list's own
    // template, which has none. The test tells the kinds apart by that count.
    Ref<Node> RowTemplate(int index) const override {
        return index % 2 == 1 ? PatternOf("test/wide") : RecyclingList::RowTemplate(index);
    }
};
REGISTER_CLASS(MixedList);

TEST_F(Scrolling, RowsOfTwoKindsKeepTheirOwnNodesInAHorizontalList) {
    AddContent("test/wide.yaml", "{size: [300, 0], children: [{name: Wide}]}");
    const Ref<MixedList> list = Show(R"(
size: [600, 200]
MixedList: {content: "@Content", rowTemplate: "@Row", horizontal: true, padding: {left: 20, top: 40}}
children: [{name: Content}, {name: Row, size: [100, 0]}]
)")
                                    ->Get<MixedList>();
    list->ResetItems(100);
    list->ScrollTo(51);
    for (const auto& [index, node] : list->VisibleRows()) EXPECT_EQ(node->ChildCount(), index % 2);
    // Row 51 is 300 wide and starts at the view's left edge, 300 left of the middle, so row 52
    // runs from the middle to 100. The top padding of 40 lowers its upper edge from 100 to 60.
    const Rect shown = Canvas::ScreenRect(*list->RowAt(52));
    EXPECT_NEAR(glm::distance(shown.min, middle + Vec2(0, -100)), 0, 0.1f);
    EXPECT_NEAR(glm::distance(shown.max, middle + Vec2(100, 60)), 0, 0.1f);
}

TEST_F(Scrolling, BindingTheLastRowMayAppendAPage) {
    const Ref<RecyclingList> list = ShowList(0);
    list->onBindRow.Add(this, [&](Node&, int index) {
        // Adds rows while the list is still binding. Row 3 brings the count to 8 and row 7 to 12;
        // the view is full at row 9, so row 11 is not bound and the growth stops.
        if (index == list->ItemCount() - 1) list->InsertItems(list->ItemCount(), 4);
    });
    list->ResetItems(4);
    EXPECT_EQ(list->ItemCount(), 12);
    EXPECT_EQ(list->VisibleRows().size(), 10u);
}
