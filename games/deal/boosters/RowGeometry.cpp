/*
 * Fits the booster rows between the ad below them, the cases above and a square ad that may stand
 * in the way. FitCaseRow picks a scale and centres, PlaceCaseRow turns that fit into button
 * rectangles, and FitOfferRow starts from the resulting geometry for the offer's row. Measures are
 * in canvas units and become pixels through k; the row's own scale also shrinks buttons, labels
 * and spacing, but not the gap or the side margin.
 */
#include "games/deal/boosters/RowGeometry.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"

namespace {

// A label may be this much wider than its button, on each side, in buttons.
constexpr float LabelOverhang = 0.3f;
// The offer's row leaves this many buttons' width to each of its buttons.
constexpr float OfferCell = 1.2f;
// Wins over the room beside a square ad: a narrower band doesn't shrink the offer's row below
// this.
constexpr float SmallestOfferScale = 0.4f;

float LabelledWidth(const RowMeasures& m) {
    return (1 + 2 * LabelOverhang) * m.buttonSize;
}

// Half the row in canvas units, measured from its middle: half the case double, two buttons with
// their spacings, and the outer label's overhang. The defaults give 112.8 + 412 + 51, about 576.
float HalfFullRow(const RowMeasures& m) {
    return LabelOverhang * m.buttonSize + m.CaseDoubleWidth() / 2 + 2 * (m.buttonSize + m.buttonSpacing);
}

// Splits the row round the square, or else moves it to the wider side. Gives the largest scale at which it then fits,
// or nothing when neither leaves enough room.
std::optional<float> AvoidSquare(CaseRowFit& fit, const RowMeasures& m, const RowRoom& room, bool withCaseDouble) {
    const float k = room.k;
    const float leftStart = m.sideMargin * k;
    const float leftWidth = room.square->min.x - m.gap * k - leftStart;
    const float rightStart = room.square->max.x + m.gap * k;
    const float rightWidth = room.screen.x - m.sideMargin * k - rightStart;

    // A labelled width covers one button and the overhang at both ends of the group. By default
    // the left pair needs 272 + 36 + 170 = 478 units.
    const float leftNeeds = LabelledWidth(m) + m.buttonSpacing + m.buttonSize;
    const float rightNeeds = LabelledWidth(m) + (withCaseDouble ? m.buttonSpacing + m.CaseDoubleWidth() : 0);
    const float splitScale = std::min(leftWidth / leftNeeds, rightWidth / rightNeeds) / k;
    // The fit is changed only on success, and rightCentre is set only here, which is how
    // PlaceCaseRow knows that the row is split.
    if (splitScale >= m.minScale) {
        fit.centre = leftStart + leftWidth / 2;
        fit.rightCentre = rightStart + rightWidth / 2;
        return splitScale;
    }

    // The undivided row is symmetric about its middle, so half of the wider side has to hold half
    // of the row.
    const float oneSideScale = std::max(leftWidth, rightWidth) / 2 / (k * HalfFullRow(m));
    if (oneSideScale < m.minScale) return std::nullopt;
    fit.centre = leftWidth >= rightWidth ? leftStart + leftWidth / 2 : rightStart + rightWidth / 2;
    return oneSideScale;
}

RowGeometry OfferRowAt(const RowMeasures& m, const RowRoom& room, float scale, float centre) {
    const float unit = room.k * scale;
    const float button = m.buttonSize * unit;
    return {.screen = room.screen,
            .mid = room.floor + m.gap * room.k + m.labelHeight * unit + button / 2,
            .button = button,
            .centre = centre,
            .pitch = OfferCell * button + m.buttonSpacing * unit};
}

} // namespace

float RowMeasures::RowHeight() const {
    return labelHeight + std::max(caseDoubleHeight, buttonSize);
}

void RowMeasures::Describe(Fields& f) {
    f.Optional("buttonSize", buttonSize);
    f.Optional("labelHeight", labelHeight);
    f.Optional("caseDoubleHeight", caseDoubleHeight);
    f.Optional("caseDoubleAspect", caseDoubleAspect);
    f.Optional("buttonSpacing", buttonSpacing);
    f.Optional("gap", gap);
    f.Optional("sideMargin", sideMargin);
    f.Optional("minScale", minScale);
}

CaseRowFit FitCaseRow(const RowMeasures& m, const RowRoom& room, float lowestCase, CaseDoublePlace caseDouble) {
    const float fullHeight = m.RowHeight() * room.k;
    CaseRowFit fit;
    fit.bottom = room.floor + m.gap * room.k;
    fit.centre = room.screen.x / 2;
    // The height under the lowest case sets the first scale. With k 1, floor 0 and a case at 200,
    // the default measures give (200 - 16 - 16) / 216, about 0.78.
    fit.scale = Clamp((lowestCase - m.gap * room.k - fit.bottom) / fullHeight, m.minScale, 1.0f);

    float widest = (room.screen.x / 2 - m.sideMargin * room.k) / (room.k * HalfFullRow(m));
    // The square matters only if it overlaps the row's height, judged before the width limit
    // shrinks the row. If AvoidSquare finds no room, the limit for a centred row stays.
    if (room.square && room.square->max.y > fit.bottom && room.square->min.y < fit.bottom + fullHeight * fit.scale) {
        widest = AvoidSquare(fit, m, room, caseDouble != CaseDoublePlace::OnBoard).value_or(widest);
    }
    fit.scale = std::min(fit.scale, widest);
    fit.top = fit.bottom + fullHeight * fit.scale;
    return fit;
}

CaseRowPlaces PlaceCaseRow(const RowMeasures& m, const RowRoom& room, const CaseRowFit& fit, CaseRowButtons buttons) {
    const float unit = room.k * fit.scale;
    const float side = m.buttonSize * unit;
    const float spacing = m.buttonSpacing * unit;
    const Vec2 doubleSize = Vec2(m.CaseDoubleWidth(), m.caseDoubleHeight) * unit;
    // Labels hang below the buttons, so the buttons' middle lies half a label above the middle of
    // the row.
    const float mid = (fit.bottom + fit.top + m.labelHeight * unit) / 2;

    // Without the undo, the toggle takes its place.
    const float peekToUndo = buttons.undo ? side + spacing : 0;
    const float halfDouble = buttons.caseDouble == CaseDoublePlace::OnBoard ? 0 : doubleSize.x / 2;
    float undoX = fit.centre - halfDouble - spacing - side / 2;
    float doubleX = fit.centre;
    float hintX = fit.centre + halfDouble + spacing + side / 2;
    if (fit.rightCentre) {
        const float doubleRoom = buttons.caseDouble == CaseDoublePlace::Slotted ? doubleSize.x + spacing : 0;
        // With both members and a unit of 1, the right group is 431.7 wide: it starts 215.8 left
        // of its centre, which puts the double at -103 and the hint at +130.8.
        const float start = *fit.rightCentre - (doubleRoom + (buttons.hint ? side : 0)) / 2;
        undoX = fit.centre + peekToUndo / 2;
        doubleX = start + doubleSize.x / 2;
        hintX = start + doubleRoom + side / 2;
    }

    const auto squareAt = [&](float x) { return Rect::FromCentre({x, mid}, Vec2(side)); };
    return {.peek = squareAt(undoX - peekToUndo),
            .undo = squareAt(undoX),
            .caseDouble = Rect::FromCentre({doubleX, mid}, doubleSize),
            .hint = squareAt(hintX),
            .geometry = {room.screen, mid, side, room.screen.x / 2, side / 2 + spacing + doubleSize.x / 2}};
}

RowGeometry FitOfferRow(const RowMeasures& m, const RowRoom& room, const RowGeometry& caseRow, bool onOwnFloor) {
    const float k = room.k;
    // A case row laid out for another screen size gives way to a centred row at full scale.
    RowGeometry row = caseRow.screen == room.screen ? caseRow : OfferRowAt(m, room, 1, room.screen.x / 2);
    if (onOwnFloor) row.mid = room.floor + (m.gap + m.labelHeight) * k + row.button / 2;
    if (!room.square) return row;

    // Beside a square the row is laid out afresh on its left, and only the button size carries
    // over, as a cap. With k 1 and a square starting at 612, the band is 576 and the scale at most
    // 576 / 752, about 0.77.
    const float band = room.square->min.x - (m.gap + m.sideMargin) * k;
    const float fullWidth = k * (LabelledWidth(m) + 2 * (OfferCell * m.buttonSize + m.buttonSpacing));
    const float scale = std::max(std::min(band / fullWidth, row.button / (k * m.buttonSize)), SmallestOfferScale);
    return OfferRowAt(m, room, scale, m.sideMargin * k + band / 2);
}
