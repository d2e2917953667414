/*
 * Shows a track's steps as rows and draws the player's value onto the visible ones. OnStart
 * resolves the track, reads the stat, fills the list and only then scrolls to the current step;
 * OnEnable repeats the reading and scrolling for a list that has already started. Scrolling and
 * changes of the visible rows lead to UpdateWindow, which has TrackGeometry place the value among
 * those rows and then sets the bar, the cursor and the focus button.
 */
#include "framework/progression/tracks/widgets/ProgressTrackList.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/tracks/UserProgress.h"
#include "framework/progression/tracks/widgets/UIStatProgress.h"

namespace zelto {
namespace {

using TrackGeometry::Side;

constexpr float FocusSeconds = 0.5f;

struct FillDirection {
    int axis;
    float sign;
};

// Gives the axis along which the steps advance and their sense on it. Top yields axis 1 with sign
// -1, as later steps then lie further down. Any fill but the four sides throws.
FillDirection DirectionOf(Image::Fill from) {
    switch (from) {
        case Image::Fill::Left:
            return {0, 1};
        case Image::Fill::Right:
            return {0, -1};
        case Image::Fill::Bottom:
            return {1, 1};
        case Image::Fill::Top:
            return {1, -1};
        default:
            throw std::invalid_argument(fmt::format("Fill Method {} is not supported!!", EnumName(from)));
    }
}

} // namespace

void ProgressTrackList::Describe(Fields& f) {
    RecyclingList::Describe(f);
    f.Optional("stat", stat);
    f.Optional("currentValueText", currentValueText);
    f.Optional("fillBar", fillBar);
    f.Optional("fillFrom", fillFrom);
    f.Optional("cursor", cursor);
    f.Optional("focusButton", focusButton);
}

void ProgressTrackList::OnCreate() {
    RecyclingList::OnCreate();
    // The call through this member pointer is virtual, so a derived list's own UpdateWindow is
    // what runs.
    onScrolled.Add(this, &ProgressTrackList::UpdateWindow);
    onVisibleRowsChanged.Add(this, &ProgressTrackList::UpdateWindow);
    if (fillBar) fillBar->SetFill(fillFrom);
    if (!focusButton) return;
    // Stays hidden until UpdateWindow finds the value out of view, and for good in a list without
    // a fill bar.
    focusButton->SetActive(false);
    focusButton->onClick.Add(this, [this] { FocusCurrent(FocusSeconds); });
}

void ProgressTrackList::OnStart() {
    UpdateProgresses();
    // The stat first, or the list would open on the first step, not on the player's own.
    ReadValue();
    // FocusCurrent searches up to ItemCount, so the rows have to be set before it is called.
    ResetItems(static_cast<int>(groupDetail->progresses.size()));
    FocusCurrent(0);
}

void ProgressTrackList::OnEnable() {
    // The first enabling can come before OnStart has resolved the track; OnStart then does this
    // work itself.
    if (!groupDetail) return;
    ReadValue();
    for (const VisibleRow& row : VisibleRows()) row.node->Get<UIStatProgress>()->UpdateUI();
    FocusCurrent(0);
}

void ProgressTrackList::UpdateProgresses() {
    if (stat == NoId) throw std::invalid_argument("Stat == -1");
    const StatProgressGroupDetail* track = StatProgressAsset::Ins()->FindGroup(stat);
    if (!track) throw std::invalid_argument("Stat " + stat.ToString() + " has no track");
    // A linked track replaces the one found, so the steps, the stat that is read and the player's
    // group all belong to the same track.
    groupDetail = track->LinkedGroup() ? track->LinkedGroup() : track;
    group = UserProgress::Ins()->FindGroup(groupDetail->id);
}

void ProgressTrackList::ReadValue() {
    if (groupDetail) currentValue = UserData::Stat(groupDetail->statId).AsInt();
}

const ProgressDetail& ProgressTrackList::Step(int index) const {
    return groupDetail->progresses.at(static_cast<size_t>(index));
}

// Picks the last step whose requirement is met: with requirements 0, 100 and 250 and a value of
// 180, that is index 1. A value below every requirement still picks the first step.
void ProgressTrackList::FocusCurrent(float duration) {
    int index = 0;
    while (index + 1 < ItemCount() && Step(index + 1).requireValue <= currentValue) ++index;
    const RowAlignment alignment{.viewport = 0.5f, .row = focusInset};
    if (duration > 0) return SmoothScrollTo(index, duration, alignment, focusEase);
    ScrollTo(index, alignment);
    // The bar and cursor are set here directly, so they don't depend on the jump raising a scroll
    // event.
    UpdateWindow();
}

Ref<Node> ProgressTrackList::RowTemplate(int index) const {
    const Template<>& custom = Step(index).customPrefab;
    return custom ? PatternOf(custom.id) : RecyclingList::RowTemplate(index);
}

// Rows are reused while scrolling, so the same step can be bound many times. The insertion
// succeeds only for an id that is new to the set, which keeps the animation from replaying.
void ProgressTrackList::BindRow(Node& row, int index) {
    const Ref<UIStatProgress> view = row.Get<UIStatProgress>();
    view->SetData(group, Step(index));
    if (Animateds().insert(Step(index).id).second) view->PlayShowAnimation();
}

void ProgressTrackList::UpdateWindow() {
    if (!fillBar) return;
    const std::vector<VisibleRow> visible = VisibleRows();
    std::vector<TrackGeometry::Row> rows;
    for (const auto& [index, node] : visible) {
        // One entry for each visible row in the same order, so that point.row below is an index
        // into both vectors.
        rows.push_back({Step(index).requireValue, Step(index).StepToNext(), node->Size()[DirectionOf(fillFrom).axis]});
    }

    const Side side = TrackGeometry::SideOf(rows, currentValue);
    if (focusButton) focusButton->SetActive(side != Side::Within);
    if (cursor) cursor->SetActive(side == Side::Within);
    // Out of view, the bar is simply full or empty, and the value's text keeps what it last
    // showed.
    if (side != Side::Within) return fillBar->SetFillAmount(side == Side::Past ? 1 : 0);
    // PointOf needs a row, which Within guarantees, as SideOf reports Before for an empty window.
    const TrackGeometry::Point point = TrackGeometry::PointOf(rows, currentValue);
    UpdateFillBar(*visible[point.row].node, point.distance);
}

void ProgressTrackList::UpdateFillBar(const Node& row, float distance) {
    const auto [axis, sign] = DirectionOf(fillFrom);
    Vec3 inRow(0);
    inRow[axis] = distance * sign;
    // The offset is taken through world space because the row and the bar each have their own
    // local space.
    const Vec3 point = row.LocalToWorld(inRow);

    const Node& bar = fillBar->GetNode();
    // Measured from the bar's own edges, so a bar filled from its far end is right whatever its pivot.
    const float fromLowEnd = bar.WorldToLocal(point)[axis] / bar.Size()[axis] + bar.Pivot()[axis];
    // The share is measured from the low end, so a bar filled from the high end needs the rest.
    // Filled from Top with size 400, pivot 0.5 and a local y of 100, the share is 0.75 and the
    // fill 0.25.
    fillBar->SetFillAmount(sign > 0 ? fromLowEnd : 1 - fromLowEnd);
    if (currentValueText) currentValueText->SetText(std::to_string(currentValue));
    if (!cursor) return;
    Vec3 position = cursor->Position();
    position[axis] = point[axis];
    cursor->SetPosition(position);
}

REGISTER_CLASS(UIUserProgressorOSA);
REGISTER_CLASS(UIUserProgressorScroller);

void UIUserProgressorOSA::Describe(Fields& f) {
    ProgressTrackList::Describe(f);
    f.Optional("focusInset", focusInset);
}

void UIUserProgressorOSA::UpdateWindow() {
    // Must precede the base call, which places the bar by the stored value.
    ReadValue();
    ProgressTrackList::UpdateWindow();
}

std::set<int>& UIUserProgressorOSA::Animateds() {
    // Shared by all lists of this class and kept when one is destroyed, so a reopened list doesn't
    // animate the same steps again.
    static std::set<int> animateds;
    return animateds;
}

} // namespace zelto
