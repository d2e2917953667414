/*
 * Fits a vertical menu column to its room in each late update. OnCreate records the natural sizes
 * and positions once, and Spread works out grown nodes and the parts that hold them from those
 * records, so repeated passes do not add growth to growth. Spread lowers one common growth until
 * the parts and easy gaps fit, applies it, and shares what is left among the gaps.
 */
#include "games/deal/screens/MenuSpread.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"

namespace {

// What a grown node may take of the column's width.
constexpr float WidthShare = 0.95f;
constexpr float GrowthStep = 0.01f;

} // namespace

REGISTER_CLASS(MenuSpread);

void MenuSpread::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("growing", growing);
    f.Optional("minSpacing", minSpacing);
    f.Optional("maxSpacing", maxSpacing);
    f.Optional("easySpacing", easySpacing);
    f.Optional("mostGrowth", mostGrowth);
    f.Optional("fill", fill);
}

void MenuSpread::OnCreate() {
    layout = Get<VerticalLayout>();
    for (const Ref<Node>& node : growing) {
        // Climbs to the direct child of the column that holds the node. A node outside the column
        // ends at null and is skipped.
        Node* part = node.Get();
        while (part && part->Parent() != &GetNode()) part = part->Parent();
        if (!part) continue;
        grown.push_back({node, Ref<Node>(part), node->Size()});
        // A node that is itself a part gets no recorded height, since Spread scales it without
        // resizing it. A part that holds several growing nodes is recorded once.
        if (part == node.Get() ||
            std::ranges::any_of(partHeights, [&](const auto& held) { return held.first == part; }))
            continue;
        partHeights.emplace_back(Ref<Node>(part), part->Size().y);
        for (Node* child : part->Children()) placed.emplace_back(Ref<Node>(child), child->AnchoredPosition());
    }
}

void MenuSpread::OnLateUpdate() {
    if (layout) Spread();
}

// A part of height 300 holding a node of height 100 counts as 350 at a growth of 1.5.
float MenuSpread::PartsHeight(const std::vector<Ref<Node>>& parts, float growth) const {
    float height = 0;
    for (const Ref<Node>& part : parts) {
        const auto held = std::ranges::find_if(partHeights, [&](const auto& entry) { return entry.first == part; });
        height += held == partHeights.end() ? part->Size().y : held->second;
        for (const Grown& each : grown) {
            if (each.part == part) height += each.size.y * (GrowthOf(each, growth) - 1);
        }
    }
    return height;
}

void MenuSpread::Spread() {
    const Vec2 room = GetNode().Size();
    std::vector<Ref<Node>> parts;
    for (Node* child : GetNode().Children()) {
        if (!child->IsActiveSelf()) continue;
        // An empty part leaves the line, and comes back when it has something to show.
        if (const Ref<LayoutElement> element = LayoutElement::On(*child))
            element->SetIgnoreLayout(child->Size().y <= 0);
        const Ref<LayoutElement> element = LayoutElement::On(*child);
        if (!element || !element->IgnoresLayout()) parts.emplace_back(child);
    }
    const int gaps = static_cast<int>(parts.size()) - 1;
    // The spacing below is divided by the gaps, so a single part or none must stop here.
    if (gaps < 1) return;
    for (Grown& each : grown) {
        // In a room 1000 wide, a node 800 wide may grow to 950 / 800 = 1.1875. One without width
        // has only the common limit, which also avoids dividing by zero.
        each.most = each.size.x > 0 ? std::min(mostGrowth, room.x * WidthShare / each.size.x) : mostGrowth;
        // A node 1000 wide in that room would get 0.95; it keeps its own size instead of
        // shrinking.
        each.most = std::max(each.most, 1.0f);
    }
    const float column = room.y * fill;
    float growth = mostGrowth;
    while (growth > 1 && PartsHeight(parts, growth) + easySpacing * static_cast<float>(gaps) > column) {
        growth -= GrowthStep;
    }
    // The last step can land just under 1.
    growth = std::max(growth, 1.0f);

    // A grown part keeps its size in the line, so the gaps beside it make room for what it grows beyond it.
    float overlap = 0;
    for (const Grown& each : grown) {
        const float scale = GrowthOf(each, growth);
        if (each.node->LocalScale().x != scale) each.node->SetLocalScale(scale);
        const auto place = std::ranges::find(parts, each.part);
        if (each.part != each.node || place == parts.end()) continue;
        const int neighbours = (place != parts.begin()) + (place + 1 != parts.end());
        overlap += each.size.y * (scale - 1) / 2 * static_cast<float>(neighbours);
    }
    for (const auto& [part, natural] : partHeights) {
        float height = natural;
        // An extra 100 on a node with its pivot at the foot moves the children down by 50; with
        // the pivot at the head they move up by 50, and at the centre not at all.
        float shift = 0;
        for (const Grown& each : grown) {
            if (each.part != part) continue;
            const float extra = each.size.y * (GrowthOf(each, growth) - 1);
            height += extra;
            // What grows up from its foot makes room above it, and what hangs from its head below.
            shift += extra * (0.5f - each.node->Pivot().y);
        }
        if (part->Size().y != height) part->SetSize({part->Size().x, height});
        for (const auto& [child, at] : placed) {
            const Vec2 wanted{at.x, at.y - shift};
            // A child that has gone or moved to another parent is left alone.
            if (child && child->Parent() == part.Get() && child->AnchoredPosition() != wanted) {
                child->SetAnchoredPosition(wanted);
            }
        }
    }
    const float share = (column - PartsHeight(parts, growth)) / static_cast<float>(gaps);
    // The overlap is added after the clamp, because grown nodes cover that space and it does not
    // show as a gap.
    layout->SetSpacing(std::clamp(share, minSpacing, maxSpacing) + overlap / static_cast<float>(gaps));
}
