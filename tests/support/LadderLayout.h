// What a player sees of a ladder popup over its mode's menu, measured on the screen: the empty bands between the
// panel and its rungs, whether the bar above the panel covers anything of the menu's own bar or title, and whether a
// rung climbing into the ladder is drawn over its panel.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace tests {

struct LadderLayout {
    int rows = 0;
    // One rung's height on the screen.
    float rung = 0;
    // From the highest rung's top to the title plate's bottom edge, and from the panel's bottom edge to the lowest
    // rung's bottom; below 0 when they overlap.
    float bandAbove = 0;
    float bandBelow = 0;
    // The first thing of the ladder's bar found over a thing of the menu's, "" when none is.
    std::string barCovers;
};

// `bar` names the popup's nodes above its panel; `rows` the container whose rows are shown (the intro has its own);
// `menu` what of the menu under the popup the bar must leave in sight.
inline LadderLayout MeasureLadder(Node& popup, const std::vector<Node*>& menu, const std::vector<std::string>& bar,
                                  const std::string& rows = "Rows") {
    const Rect frame = Canvas::ScreenRect(*popup.FindDescendant("Frame"));
    const Rect plate = Canvas::ScreenRect(*popup.FindDescendant("Frame/Plate"));
    // Heights measured upwards, whichever way the screen's y runs.
    const float up = plate.Centre().y > frame.Centre().y ? 1.0f : -1.0f;
    const auto top = [up](const Rect& r) { return up > 0 ? r.max.y : -r.min.y; };
    const auto bottom = [up](const Rect& r) { return up > 0 ? r.min.y : -r.max.y; };

    LadderLayout layout;
    std::optional<Rect> highest, lowest;
    for (Node* row : popup.FindDescendant(rows)->Children()) {
        if (!row->IsActiveSelf()) continue;
        ++layout.rows;
        const Rect rect = Canvas::ScreenRect(*row);
        if (!highest || top(rect) > top(*highest)) highest = rect;
        if (!lowest || bottom(rect) < bottom(*lowest)) lowest = rect;
    }
    if (!highest) return layout;
    layout.rung = top(*highest) - bottom(*highest);
    layout.bandAbove = bottom(plate) - top(*highest);
    layout.bandBelow = bottom(*lowest) - bottom(frame);

    // What can be seen of a bar: its pictures and its words.
    const auto drawn = [](Node& root) {
        std::vector<Node*> nodes;
        const auto visit = [&nodes](Node& node, const auto& self) -> void {
            if (!node.IsActiveSelf()) return;
            if (node.Get<Image>() || node.Get<Label>()) nodes.push_back(&node);
            for (Node* child : node.Children()) self(*child, self);
        };
        visit(root, visit);
        return nodes;
    };
    std::vector<Node*> theirs;
    for (Node* part : menu) std::ranges::copy(drawn(*part), std::back_inserter(theirs));
    for (const std::string& name : bar) {
        for (Node* mine : drawn(*popup.FindDescendant(name))) {
            for (Node* shown : theirs) {
                if (Canvas::ScreenRect(*mine).Overlaps(Canvas::ScreenRect(*shown))) {
                    layout.barCovers = mine->Name() + " over " + shown->Name();
                    return layout;
                }
            }
        }
    }
    return layout;
}

inline LadderLayout MeasureLadder(Node& popup, Node& menuBar, const std::vector<std::string>& bar,
                                  const std::string& rows = "Rows") {
    return MeasureLadder(popup, std::vector<Node*>{&menuBar}, bar, rows);
}

// The ladder shows `rows` rungs, its panel holds them with no empty band above or below, and its bar leaves the menu's
// bar in sight.
inline void ExpectFitted(const LadderLayout& look, int rows, const std::string& where) {
    EXPECT_EQ(look.rows, rows) << where;
    EXPECT_GE(look.bandAbove, 0) << where << ": the title covers the top rung";
    EXPECT_LT(look.bandAbove, look.rung) << where << ": an empty band above the rungs";
    EXPECT_LT(look.bandBelow, look.rung) << where << ": an empty band below the rungs";
    EXPECT_EQ(look.barCovers, "") << where;
}

// How `tier` is drawn against the ladder's panel in the frame drawn last, where the screen shows both: "over" it,
// "apart" from it (no part of the tier shows where the panel does), or the first part of the tier that the panel
// covers.
inline std::string AgainstPanel(Node& popup, const Node& tier) {
    const Ref<Graphic> panel = popup.FindDescendant("Frame")->Get<Graphic>();
    const std::span<const DrawnGraphic> drawn = DrawList::Current().Graphics();
    const auto atPanel = std::ranges::find(drawn, panel.Get(), &DrawnGraphic::graphic);
    if (atPanel == drawn.end() || !atPanel->OnScreen()) return "apart";
    std::string found = "apart";
    for (auto each = drawn.begin(); each != drawn.end(); ++each) {
        if (!each->OnScreen() || !each->graphic->GetNode().IsWithin(tier) ||
            !each->VisibleBounds().Overlaps(atPanel->VisibleBounds()))
            continue;
        if (each < atPanel) return each->graphic->GetNode().Name();
        found = "over";
    }
    return found;
}

} // namespace tests
