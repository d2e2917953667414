// Where the two rows of boosters stand, in screen pixels, given the room that the cases and the ads leave.
#pragma once

#include <optional>

#include "engine/core/maths/Rect.h"

inline namespace engine {
class Fields;
}

// In canvas units.
struct RowMeasures {
    float RowHeight() const;
    float CaseDoubleWidth() const { return caseDoubleHeight * caseDoubleAspect; }
    void Describe(Fields& f);

    float buttonSize = 170;
    float labelHeight = 46;
    float caseDoubleHeight = 170;
    float caseDoubleAspect = 1.3274853f;
    float buttonSpacing = 36;
    float gap = 16;
    float sideMargin = 20;
    float minScale = 0.55f;
};

struct RowRoom {
    Vec2 screen{0};
    // Pixels to a canvas unit.
    float k = 1;
    // The top of the ad that the row stands on.
    float floor = 0;
    // A square ad that the row has to keep clear of.
    std::optional<Rect> square;
};

// What the case screens' row tells the offer's, so that the two line up.
struct RowGeometry {
    Vec2 screen{0};
    // The height of the buttons' centres.
    float mid = 0;
    float button = 0;
    float centre = 0;
    float pitch = 0;

    float Top() const { return mid + button / 2; }
};

enum class CaseDoublePlace { Slotted, Empty, OnBoard };

struct CaseRowButtons {
    bool undo = true;
    bool hint = true;
    CaseDoublePlace caseDouble = CaseDoublePlace::Slotted;
};

struct CaseRowFit {
    float scale = 1;
    float bottom = 0;
    float top = 0;
    // The middle of the row; of its left group when it is split round a square ad.
    float centre = 0;
    std::optional<float> rightCentre;
};

struct CaseRowPlaces {
    Rect peek, undo, caseDouble, hint;
    RowGeometry geometry;
};

CaseRowFit FitCaseRow(const RowMeasures& measures, const RowRoom& room, float lowestCase, CaseDoublePlace caseDouble);
CaseRowPlaces PlaceCaseRow(const RowMeasures& measures, const RowRoom& room, const CaseRowFit& fit,
                           CaseRowButtons buttons);

// `caseRow` counts only if it was laid out for this screen size. With `onOwnFloor`, its height doesn't.
RowGeometry FitOfferRow(const RowMeasures& measures, const RowRoom& room, const RowGeometry& caseRow, bool onOwnFloor);
