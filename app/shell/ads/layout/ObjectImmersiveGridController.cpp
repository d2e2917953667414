/*
 * Places the cases either at their authored positions, perhaps pulled towards the top of the
 * screen, or in a computed grid. Whichever layout ran last is kept in `generated` and
 * `tightenedA`, and ArrangeBoardSlots reads these to place the bonus slot in the same manner, so
 * it belongs after the setup. Authored positions are recorded before the first move, as later
 * layouts start from them.
 */
#include "app/shell/ads/layout/ObjectImmersiveGridController.h"

#include "app/shell/ads/layout/AdsRowLayout.h"
#include "engine/core/maths/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(ObjectImmersiveGridController);

// Empty entries are skipped, so a list of nothing but empty entries also gives no value.
std::optional<float> ObjectImmersiveGridController::TryGetLowestY() const {
    std::optional<float> lowest;
    for (const Ref<Node>& each : caseObjects) {
        if (each && (!lowest || each->Position().y < *lowest)) lowest = each->Position().y;
    }
    return lowest;
}

void ObjectImmersiveGridController::ArrangeBoardSlots(const Ref<Node>& bonusSlot) {
    // The authored place is taken once per slot, before this code moves it. Starting from it on
    // each call keeps repeated tightening from adding up.
    if (bonusSlot && bonusSlot != bonusSlotRef) {
        bonusSlotRef = bonusSlot;
        bonusAuthoredLocal = bonusSlot->LocalPosition();
    }
    // The whole grid is laid again, because a bonus case can change how the last row is centred.
    if (generated) return GenerateGrid(bonusSlot);
    if (!bonusSlot) return;
    bonusSlot->SetLocalPosition(bonusAuthoredLocal);
    if (tightenedA && Camera::Main()) Tighten(*bonusSlot);
}

void ObjectImmersiveGridController::Describe(Fields& f) {
    ObjectImmersiveLayoutController::Describe(f);
    f.Optional("caseObjects", caseObjects);
    f.Required("rows", rows);
    f.Required("columns", columns);
    f.Required("rowSpace", rowSpace);
    f.Required("columnSpace", columnSpace);
    f.Optional("scaleX", scaleX);
    f.Optional("scaleY", scaleY);
    f.Optional("unusedSlots", unusedSlots);
    f.Optional("rowTightenA", rowTightenA);
}

void ObjectImmersiveGridController::SetupUIWithImmersiveAds() {
    CaptureAuthoredPositions();
    generated = false;
    tightenedA = rowTightenA < 1 && Camera::Main() && AdsRowLayout::BigScreen(AdsPlacement());
    for (size_t i = 0; i < caseObjects.size(); ++i) {
        // Back to the authored place first, or each further setup would tighten an already
        // tightened position.
        caseObjects[i]->SetLocalPosition(caseObjectPositions[i]);
        if (tightenedA) Tighten(*caseObjects[i]);
    }
}

// On first use rather than at creation, because the row layout also reaches boards that have never been active.
void ObjectImmersiveGridController::CaptureAuthoredPositions() {
    if (!caseObjectPositions.empty()) return;
    for (const Ref<Node>& each : caseObjects) caseObjectPositions.push_back(each->LocalPosition());
}

void ObjectImmersiveGridController::GenerateGrid(const Ref<Node>& bonusSlot) {
    CaptureAuthoredPositions();
    generated = true;
    // Also keeps PlaceOf from dividing by zero columns.
    if (rows < 1 || columns < 1) return;

    const int count = CaseCount();
    // The bonus takes the cell after the last case, if there is one: 11 cases in 3 rows of 4 leave
    // index 11 for it, while 12 cases leave none.
    const bool withBonus = bonusSlot && rows * columns > count;
    // With a bonus, `unusedSlots` plays no part. Without one, 12 cases and 2 unused slots centre
    // the rows as if 10 were filled.
    const int filled = withBonus ? count + 1 : Clamp(count - unusedSlots, 0, count);
    // Cases beyond the grid's cells keep their position and scale.
    for (int index = 0; index < std::min(count, rows * columns); ++index) {
        caseObjects[index]->SetLocalPosition(PlaceOf(index, filled));
        caseObjects[index]->SetLocalScale({scaleX, scaleY, 1});
    }
    // Goes through world space, so the slot need not be a child of this node.
    if (withBonus) bonusSlot->SetPosition(GetNode().LocalToWorld(PlaceOf(count, filled)));
}

// Centres a partial row on its filled cells. With 4 columns and 10 filled, row 2 holds two, so
// indexes 8 and 9 land at -0.5 and 0.5 times `columnSpace`. A row with none filled is centred as a
// full one.
Vec3 ObjectImmersiveGridController::PlaceOf(int index, int filled) const {
    const int row = index / columns;
    const int inRow = Clamp(filled - columns * row, 0, columns);
    const int centred = inRow > 0 ? inRow : columns;
    const Vec2 cell = Vec2(index % columns, rows - row) - Vec2(centred - 1, rows - 1) / 2.0f;
    return {cell * Vec2(columnSpace, rowSpace), 0};
}

// Scales the distance from the top edge, so lower nodes rise further: with the top at 10 and a
// share of 0.88, a node at 0 moves to 1.2. Callers check for a main camera first.
void ObjectImmersiveGridController::Tighten(Node& node) const {
    const float top = Camera::Main()->ViewportToWorld({0.5f, 1, 0}).y;
    Vec3 position = node.Position();
    position.y = top - rowTightenA * (top - position.y);
    node.SetPosition(position);
}
