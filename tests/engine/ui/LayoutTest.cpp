/*
 * Checks where layouts put their children and what sizes they give them. Templates are shown
 * through the fixture, and Box turns a node's place into numbers counted from its parent's top
 * left corner. After a change from code the layout is brought up to date either at once with
 * Layout::RebuildNow or by running frames, before the boxes are read.
 */
#include "engine/text/Label.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using LayoutTest = UiFixture;

// Left, top, width and height, from the parent's top left corner.
Vec4 Box(const Node& node) {
    // Positions grow upwards, so the vertical distance is negated to count downwards. Scale and
    // rotation are left out. In the result y is the top and w the height.
    const Vec2 corner =
        Vec2(node.LocalPosition()) + node.LocalRect().At({0, 1}) - node.Parent()->LocalRect().At({0, 1});
    return {corner.x, -corner.y, node.Size()};
}

// Gives the length of the line itself as the one to align by, so that a line with fewer cells is
// placed on its own.
class CentredGrid : public GridLayout {
    int AlignedLength(int cellsInLine, int) const override { return cellsInLine; }
};

} // namespace

TEST_F(LayoutTest, ARowSharesItsRoomByMinimumPreferenceAndFlexibility) {
    const Ref<Node> row = Show(R"(
size: [600, 100]
HorizontalLayout: {spacing: 20, padding: {left: 10, right: 10, top: 5}, controlWidth: true, controlHeight: true, expandHeight: true}
children:
  - {name: A, LayoutElement: {minWidth: 100, preferredWidth: 200}}
  - {name: Hidden, active: false, LayoutElement: {minWidth: 500}}
  - {name: Badge, size: [30, 30], LayoutElement: {ignoreLayout: true}}
  - {name: B, LayoutElement: {preferredWidth: 100, flexibleWidth: 1}}
)");
    // Padding and one gap leave 600 - 20 - 20 = 560. Preferences take 200 and 100, and the
    // remaining 260 goes to B, the flexible one, making 360. The hidden child takes neither room
    // nor a gap, and Badge stays centred where it was.
    EXPECT_EQ(Box(Find("A")), Vec4(10, 5, 200, 95));
    EXPECT_EQ(Box(Find("B")), Vec4(230, 5, 360, 95));
    EXPECT_EQ(Box(Find("Badge")), Vec4(285, 35, 30, 30));

    // Now 200 is left, between the minimum of 100 and the preferred 300 in total. Both children
    // get half the way from minimum to preference: A 100 + 50, B 0 + 50.
    row->SetSize({240, 100});
    Layout::RebuildNow(*row);
    EXPECT_EQ(Box(Find("A")), Vec4(10, 5, 150, 95));
    EXPECT_EQ(Box(Find("B")), Vec4(180, 5, 50, 95));
}

TEST_F(LayoutTest, AMinimumSetFromCodeMovesItsNeighboursAndZeroCollapsesIt) {
    const Ref<Node> column = Show(R"(
size: [300, 400]
VerticalLayout: {spacing: 10, controlWidth: true, controlHeight: true}
children:
  - {name: Slot, LayoutElement: {}}
  - {name: Below, LayoutElement: {minHeight: 50}}
)");
    const Ref<LayoutElement> slot = Find("Slot").Get<LayoutElement>();
    EXPECT_FALSE(slot->MinHeight());
    slot->SetMinSize({200, 120});
    Layout::RebuildNow(*column);
    EXPECT_EQ(slot->MinWidth(), 200.0f);
    EXPECT_EQ(Box(Find("Slot")).w, 120.0f);
    EXPECT_EQ(Box(Find("Below")).y - Box(Find("Slot")).y, 130.0f);
    // Zero is a minimum like any other and not the same as none. The slot shrinks to nothing but
    // stays in the column, so the gap of 10 remains.
    slot->SetMinSize({0, 0});
    Layout::RebuildNow(*column);
    EXPECT_EQ(Box(Find("Slot")).w, 0.0f);
    EXPECT_EQ(Box(Find("Below")).y - Box(Find("Slot")).y, 10.0f);
}

TEST_F(LayoutTest, NestedFittersFollowTheirTextInOneFrameAndThenRest) {
    const Ref<Node> column = Show(R"(
size: [400, 0]
VerticalLayout: {spacing: 10}
SizeFitter: {verticalFit: PreferredSize}
children:
  - name: Inner
    size: [400, 0]
    VerticalLayout: {controlWidth: true, controlHeight: true, expandWidth: true}
    SizeFitter: {verticalFit: PreferredSize}
    children: [{name: Text, Label: {text: One, wrap: true}}]
  - {name: Last, size: [100, 50]}
)");
    const float oneLine = Find("Text").Size().y;
    // The gap of 10 and Last's height of 50 come on top of the text.
    EXPECT_FLOAT_EQ(column->Size().y, oneLine + 60);

    Find("Text").Get<Label>()->SetText("Far too many words to fit into a single line of this column");
    // One frame must do for the whole chain: the text's height depends on the width it wraps at,
    // the inner column follows the text, and the outer one follows the inner.
    RunFrames();
    EXPECT_GT(Find("Text").Size().y, oneLine * 1.5f);
    EXPECT_NEAR(Box(Find("Last")).y, Find("Text").Size().y + 10, 0.01f);

    // Moving the column changes no size, so nothing may be laid out again; fitters that kept
    // waking each other would show here too.
    const int rebuilds = Layout::RebuildCount();
    column->SetAnchoredPosition({5, 5});
    RunFrames(5);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

TEST_F(LayoutTest, AGridPlacesItsLastCell) {
    // Cells of 100 with gaps of 10 lie 110 apart, and 320 holds three in a line. The fifth is thus
    // second in the second line, at 110, 110. With two columns it opens the third line; filling
    // downwards in two rows, it opens the third column. From the bottom right it opens the second
    // line: 320 - 100 = 220 and 400 - 100 - 110 = 190.
    const std::pair<std::string, Vec2> cases[] = {
        {"align: TopLeft", {110, 110}},
        {"align: TopLeft, columns: 2", {0, 220}},
        {"align: TopLeft, rows: 2, startAxis: Vertical", {220, 0}},
        {"align: BottomRight, columns: 4, startCorner: BottomRight", {220, 190}},
    };
    for (const auto& [fields, corner] : cases) {
        const Ref<Node> grid =
            Show("{size: [320, 400], GridLayout: {spacing: 10, " + fields + "}, children: [{}, {}, {}, {}, {}]}");
        EXPECT_EQ(Box(grid->Child(4)), Vec4(corner, 100, 100)) << fields;
    }
}

// Nine cells where six fit: the grid is centred on the two lines that fit, and the third overflows below.
TEST_F(LayoutTest, AGridThatFitsItsRoomAlignsOnTheLinesThatFit) {
    const Ref<Node> grid =
        Show("{size: [320, 220], GridLayout: {spacing: 10}, children: [{}, {}, {}, {}, {}, {}, {}, {}, {}]}");
    // Two lines take 210 of the 220, which leaves 5 above them; the third line begins at 5 + 2 *
    // 110 = 225.
    EXPECT_EQ(Box(grid->Child(0)), Vec4(0, 5, 100, 100));
    EXPECT_EQ(Box(grid->Child(8)), Vec4(220, 225, 100, 100));
}

TEST_F(LayoutTest, ASubclassCentresAShortLine) {
    const Ref<Node> grid = Show("{size: [300, 200], children: [{}, {}, {}, {}]}");
    grid->Add<CentredGrid>();
    RunFrames();
    // Three cells fill the first line of 300 and the fourth is alone in the second, so it is
    // centred at (300 - 100) / 2 = 100.
    EXPECT_EQ(Box(grid->Child(3)), Vec4(100, 100, 100, 100));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
    const Ref<Node> frame = Show("{size: [400, 100], children: [{name: Picture, AspectFitter: {ratio: 2}}]}");
    // The picture takes the largest size of its ratio that fits in the parent: here the height of
    // 100 binds, and after the change the width does, giving 100 by 50.
    EXPECT_EQ(Find("Picture").Size(), Vec2(200, 100));
    frame->SetSize({100, 100});
    RunFrames();
    EXPECT_EQ(Find("Picture").Size(), Vec2(100, 50));
}
