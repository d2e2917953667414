#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "tests/support/Harness.h"

namespace {

// The menu's column in small: a head whose crest grows upwards from its foot, a table as wide as the column, and a
// part with nothing to show.
constexpr const char* Column = R"(
size: [1080, 1000]
VerticalLayout: {spacing: 36}
MenuSpread: {growing: ["@Crest", "@Table"], mostGrowth: 1.5, easySpacing: 100, maxSpacing: 180, fill: 0.9}
children:
  - name: Head
    size: [1080, 400]
    children:
      - {name: Crest, pivot: bottom, at: [0, -150], size: [200, 300]}
      - {name: Side, at: [420, 100], size: [120, 120]}
  - {name: Table, size: [1000, 300]}
  - {name: Empty, size: [1000, 0], LayoutElement: {}}
)";

struct Span {
    float bottom;
    float top;
};

Span Extent(const Node& node) {
    Span span{1e9f, -1e9f};
    for (const Vec3& corner : node.WorldCorners()) {
        span.bottom = std::min(span.bottom, corner.y);
        span.top = std::max(span.top, corner.y);
    }
    return span;
}

Node& Child(const Ref<Node>& column, int index) {
    return *column->Children()[static_cast<size_t>(index)];
}

TEST(MenuSpread, PartsGrowWithinTheirLimitsBeforeTheGapsAndTheColumnFitsTheRoom) {
    struct Case {
        float room;
        float crest; // its scale
        float table;
        float gap; // seen between the head's crest and the table, and so between the parts
    };
    // Short: nothing grows. Tall: the crest grows while the gaps stay easy, the table no wider than the column allows.
    // Very tall: both at their limits, and the gap at its most.
    const Case cases[] = {{800, 1, 1, 36}, {1000, 0, 1.026f, 0}, {4000, 1.5f, 1.026f, 180}};
    for (const Case& wanted : cases) {
        const Ref<Node> column = Build(Column);
        column->SetSize({1080, wanted.room});
        RunFrames(3);
        Node& head = Child(column, 0);
        Node& crest = *head.Children()[0];
        Node& side = *head.Children()[1];
        Node& table = Child(column, 1);
        const Span headSpan = Extent(head);
        const Span crestSpan = Extent(crest);
        const Span tableSpan = Extent(table);
        const float gap = headSpan.bottom - tableSpan.top;
        if (wanted.crest > 0) {
            EXPECT_NEAR(crest.LocalScale().x, wanted.crest, 0.011f) << wanted.room;
        } else {
            EXPECT_GT(crest.LocalScale().x, 1.05f) << wanted.room;
            EXPECT_LT(crest.LocalScale().x, 1.5f) << wanted.room;
            EXPECT_GE(gap, 99) << wanted.room;
        }
        EXPECT_NEAR(table.LocalScale().x, wanted.table, 0.002f) << wanted.room;
        if (wanted.gap > 0) EXPECT_NEAR(gap, wanted.gap, 1) << wanted.room;
        // The crest grows inside its head, which stays clear of the table; the side button keeps beside it.
        EXPECT_LE(crestSpan.top, headSpan.top + 0.5f) << wanted.room;
        EXPECT_GE(crestSpan.bottom, headSpan.bottom - 0.5f) << wanted.room;
        EXPECT_LT(Extent(side).bottom, crestSpan.top) << wanted.room;
        EXPECT_GT(Extent(side).top, crestSpan.bottom) << wanted.room;
        EXPECT_LE(headSpan.top - tableSpan.bottom, std::max(wanted.room * 0.9f, 1000.0f) + 1) << wanted.room;
        // The empty part takes no gap until it has a height.
        EXPECT_TRUE(LayoutElement::On(Child(column, 2))->IgnoresLayout());
        Child(column, 2).SetSize({1000, 100});
        RunFrames(3);
        EXPECT_FALSE(LayoutElement::On(Child(column, 2))->IgnoresLayout());
        EXPECT_GT(Extent(Child(column, 1)).bottom, Extent(Child(column, 2)).top) << wanted.room;
    }
}

} // namespace
