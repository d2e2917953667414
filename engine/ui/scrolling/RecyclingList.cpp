/*
 * Shows the rows in view with a small stock of nodes. RowExtents knows where each row lies,
 * `shown` maps an index to the node in use, and `spare` holds nodes waiting to be used again.
 * Scrolling and edits both end in OnContentPlaced, which recycles the rows that have left the
 * view, then takes, places and binds the missing ones. An edit first changes the extents, then
 * renumbers the shown rows if indexes moved, then resizes the content and corrects the offset for
 * changes before the view.
 */
#include "engine/ui/scrolling/RecyclingList.h"

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"

inline namespace engine {

REGISTER_CLASS(RecyclingList);

void RecyclingList::Describe(Fields& f) {
    ScrollView::Describe(f);
    f.Required("rowTemplate", rowTemplate);
    f.Optional("spacing", spacing);
    f.Optional("padding", padding);
}

void RecyclingList::OnCreate() {
    ScrollView::OnCreate();
    rowTemplate->SetActive(false);
    FitContent();
}

void RecyclingList::ResetItems(int count) {
    // An empty span keeps nothing, so the rows in view are bound again even if their indexes
    // survive.
    Recycle({});
    extents.Remove(0, ItemCount());
    AddExtents(0, count);
    FitContent();
    const float offset = Offset()[Along()];
    const float furthest = std::max(extents.Length() - Viewport()->Size()[Along()], 0.0f);
    // A list that got shorter is pulled back to its new end: at offset 900, with length 1000 and a
    // viewport of 400, this shifts by -300.
    if (offset > furthest) Shift(AlongOnly(furthest - offset));
    OnContentPlaced();
}

void RecyclingList::InsertItems(int index, int count) {
    // Read before the extents change. A row inserted exactly at the viewport's edge counts as in
    // view, and appending has no row whose start could be asked.
    const bool beforeView = index < ItemCount() && extents.Start(index) < Offset()[Along()];
    AddExtents(index, count);
    Renumber(index, count);
    Refit(beforeView);
}

void RecyclingList::RemoveItems(int index, int count) {
    // Needs the old extents, so it comes before the removal.
    const bool beforeView = index + count <= RowsInView().first;
    extents.Remove(index, count);
    for (int removed = index; removed < index + count; ++removed) RecycleRow(removed);
    // The removed rows have left `shown` by now, so the lowered indexes can't collide: with 5 and
    // 6 gone, 7 becomes 5.
    Renumber(index, -count);
    Refit(beforeView);
}

void RecyclingList::SetRowSize(int index, float size) {
    if (extents.Size(index) == size) return;
    const bool beforeView = extents.Start(index) < Offset()[Along()];
    extents.Resize(index, size);
    Refit(beforeView);
}

void RecyclingList::ScrollTo(int index, RowAlignment alignment) {
    SetOffset(OffsetOf(index, alignment));
}

void RecyclingList::SmoothScrollTo(int index, float seconds, RowAlignment alignment, Ease ease,
                                   Callback<float> onProgress) {
    GlideTo(OffsetOf(index, alignment), seconds, ease, std::move(onProgress));
}

std::vector<RecyclingList::VisibleRow> RecyclingList::VisibleRows() const {
    std::vector<VisibleRow> rows;
    for (const auto& [index, row] : shown) rows.push_back({index, row.node});
    return rows;
}

Ref<Node> RecyclingList::RowAt(int index) const {
    const auto found = shown.find(index);
    return found == shown.end() ? nullptr : found->second.node;
}

float RecyclingList::DefaultRowSize() const {
    return rowTemplate->Size()[Along()];
}

Ref<Node> RecyclingList::PatternOf(const std::string& templateId) const {
    for (Node* child : GetNode().Children()) {
        if (child->Name() == templateId) return child;
    }
    const Ref<Node> pattern = Instantiate(templateId, GetNode(), Activation::Inactive);
    // The name is what the search above finds; without it each call would make another instance.
    pattern->SetName(templateId);
    return pattern;
}

float RecyclingList::RowSize(int index) const {
    return RowTemplate(index)->Size()[Along()];
}

// Binding a row can change the list, so what is missing is worked out anew after each.
void RecyclingList::OnContentPlaced() {
    // An edit made while a row is being bound comes back here through Refit. It returns, and the
    // loop below picks up the new extents.
    if (binding) return;
    binding = true;
    Recycle(RowsInView());
    RunGuarded(this, [this] {
        while (const std::optional<int> index = FirstMissingRow()) Show(*index);
    });
    // Spares are switched off only after the loop, so a node that is reused at once stays active
    // throughout.
    for (const Row& row : spare) row.node->SetActive(false);
    binding = false;
    // Both flags are cleared before the event, so a listener can edit the list and start a new
    // pass.
    if (std::exchange(rowsChanged, false)) onVisibleRowsChanged();
}

Vec2 RecyclingList::AlongOnly(float distance) const {
    return horizontal ? Vec2(distance, 0) : Vec2(0, distance);
}

Vec2 RecyclingList::OffsetOf(int index, RowAlignment alignment) const {
    if (ItemCount() == 0) return {};
    index = Clamp(index, 0, ItemCount() - 1);
    // With alignments of 0.5, a row at 500 of size 100 and a viewport of 400 give 550 - 200 = 350.
    // The callers' SetOffset and GlideTo do the clamping.
    const float point = extents.Start(index) + extents.Size(index) * alignment.row;
    return AlongOnly(point - Viewport()->Size()[Along()] * alignment.viewport);
}

RowSpan RecyclingList::RowsInView() const {
    const float offset = Offset()[Along()];
    return extents.Within(offset, offset + Viewport()->Size()[Along()]);
}

std::optional<int> RecyclingList::FirstMissingRow() const {
    const RowSpan span = RowsInView();
    for (int index = span.first; index < span.end; ++index) {
        if (!shown.contains(index)) return index;
    }
    return std::nullopt;
}

void RecyclingList::AddExtents(int index, int count) {
    std::vector<float> sizes;
    for (int added = index; added < index + count; ++added) sizes.push_back(RowSize(added));
    extents.Insert(index, sizes);
}

void RecyclingList::Renumber(int from, int by) {
    // Works from the emptied map's old entries, so that a moved row can't overwrite one not yet
    // visited.
    for (auto& [index, row] : std::exchange(shown, {})) shown[index < from ? index : index + by] = row;
}

// The content hangs from the viewport's top left corner and fills it across.
void RecyclingList::FitContent() {
    vertical = !horizontal;
    extents.SetGaps(padding.Before(Direction()), spacing, padding.After(Direction()));
    Node& rows = *Content();
    rows.SetPivot({0, 1});
    // A vertical list gets anchors (0, 1) to (1, 1), the top edge; a horizontal one (0, 0) to (0,
    // 1), the left edge.
    rows.SetAnchors({0, horizontal ? 0 : 1}, {horizontal ? 0 : 1, 1});
    rows.SetSizeDelta(AlongOnly(extents.Length()));
    rows.SetAnchoredPosition(AlongOnly(rows.AnchoredPosition()[Along()]));
}

void RecyclingList::Refit(bool changedBeforeView) {
    // The content still has its old size here, so this must precede FitContent. Growing from 1000
    // to 1080 gives 80, and shifting by it keeps the view still.
    const float growth = extents.Length() - Content()->Size()[Along()];
    FitContent();
    if (changedBeforeView) Shift(AlongOnly(growth));
    for (const auto& [index, row] : shown) Place(*row.node, index);
    OnContentPlaced();
}

void RecyclingList::Recycle(RowSpan kept) {
    for (auto row = shown.begin(); row != shown.end();) {
        // The iterator moves on first, because RecycleRow extracts the entry that it pointed to.
        const int index = (row++)->first;
        if (!kept.Contains(index)) RecycleRow(index);
    }
}

void RecyclingList::RecycleRow(int index) {
    const auto entry = shown.extract(index);
    if (!entry) return;
    spare.push_back(entry.mapped());
    rowsChanged = true;
}

void RecyclingList::Show(int index) {
    const Row row = TakeRow(RowTemplate(index));
    // Entered before binding, so that an edit made by BindRow renumbers this row too and
    // FirstMissingRow doesn't return it again.
    shown[index] = row;
    rowsChanged = true;
    Place(*row.node, index);
    row.node->SetActive(true);
    BindRow(*row.node, index);
}

// The longest spare comes first, so that a reset gives most rows the node that they had.
RecyclingList::Row RecyclingList::TakeRow(const Ref<Node>& source) {
    const auto found = std::ranges::find(spare, source, &Row::source);
    if (found == spare.end()) return {Clone(source, Content(), Activation::Inactive), source};
    const Row row = *found;
    spare.erase(found);
    return row;
}

void RecyclingList::Place(Node& row, int index) const {
    const Vec2 start = horizontal ? Vec2(extents.Start(index), padding.top) : Vec2(padding.left, extents.Start(index));
    const Vec2 size = horizontal ? Vec2(extents.Size(index), -padding.Along(Axis::Vertical))
                                 : Vec2(-padding.Along(Axis::Horizontal), extents.Size(index));
    // With the content's own anchors the row stretches across it, which is why Place gives the
    // size across as a negative inset.
    row.SetAnchors(Content()->AnchorMin(), Content()->AnchorMax());
    row.SetSizeDelta(size);
    // Starts count downwards but positions upwards, and the position is that of the pivot: start
    // 200, size 100 and a pivot at 0.5 give y = -250.
    row.SetAnchoredPosition({start.x + size.x * row.Pivot().x, -start.y - size.y * (1 - row.Pivot().y)});
}

} // namespace engine
