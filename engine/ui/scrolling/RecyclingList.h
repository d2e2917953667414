// A scrolled list of any length that keeps nodes only for the rows in view. Subclass it, or listen to onBindRow.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/layout/Padding.h"
#include "engine/ui/scrolling/RowExtents.h"
#include "engine/ui/scrolling/ScrollView.h"

inline namespace engine {

// Which point of a row is brought to which point of the viewport, each from 0 (top or left) to 1.
struct RowAlignment {
    float viewport = 0;
    float row = 0;
};

class RecyclingList : public ScrollView {
public:
    struct VisibleRow {
        int index;
        Ref<Node> node;
    };

    Event<Node&, int> onBindRow;
    Event<> onVisibleRowsChanged;

    int ItemCount() const { return extents.Count(); }
    // Binds every row afresh; the list stays where it is scrolled to, as far as it still reaches.
    void ResetItems(int count);
    // What is in view stays in place, and goes on moving if it is. All three may be called while a row is being bound.
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);
    void SetRowSize(int index, float size);

    void ScrollTo(int index, RowAlignment alignment = {});
    void SmoothScrollTo(int index, float seconds, RowAlignment alignment = {}, Ease ease = Ease::OutQuad,
                        Callback<float> onProgress = {});

    // In the order of their indexes.
    std::vector<VisibleRow> VisibleRows() const;
    // Empty when the row is out of view.
    Ref<Node> RowAt(int index) const;

    float DefaultRowSize() const;
    float Spacing() const { return spacing; }

    void Describe(Fields& f) override;

protected:
    // The node that the row is a copy of. Copies are reused among the rows of one template.
    virtual Ref<Node> RowTemplate(int index) const { return rowTemplate; }
    // An inactive instance of a content template, made once, for RowTemplate to give.
    Ref<Node> PatternOf(const std::string& templateId) const;
    // Its template's size unless overridden. Asked once, when the row is added.
    virtual float RowSize(int index) const;
    // Fills an active row that is coming into view.
    virtual void BindRow(Node& row, int index) { onBindRow(row, index); }

    void OnCreate() override;

private:
    struct Row {
        Ref<Node> node;
        Ref<Node> source;
    };

    void OnContentPlaced() override;

    Axis Direction() const { return horizontal ? Axis::Horizontal : Axis::Vertical; }
    int Along() const { return IndexOf(Direction()); }
    Vec2 AlongOnly(float distance) const;
    Vec2 OffsetOf(int index, RowAlignment alignment) const;
    RowSpan RowsInView() const;
    std::optional<int> FirstMissingRow() const;

    void AddExtents(int index, int count);
    void Renumber(int from, int by);
    void FitContent();
    void Refit(bool changedBeforeView);
    void Recycle(RowSpan kept);
    void RecycleRow(int index);
    void Show(int index);
    Row TakeRow(const Ref<Node>& source);
    void Place(Node& row, int index) const;

    Ref<Node> rowTemplate;
    float spacing = 0;
    Padding padding;

    RowExtents extents;
    std::map<int, Row> shown;
    std::vector<Row> spare;
    bool binding = false;
    bool rowsChanged = false;
};

} // namespace engine
