// The row under the cases: the money board's toggle, undo, the case double and the hint.
#pragma once

#include "games/deal/boosters/BoosterRow.h"
#include "games/deal/boosters/DisabledLook.h"
#include "games/deal/rules/DealTypes.h"

inline namespace engine {
class Canvas;
}
class HintController;
class ShowMoneyBarPhase;

class CaseScreenLayout : public BoosterRow {
public:
    static Ref<CaseScreenLayout> Ins() { return instance; }
    static const RowGeometry& LastRow() { return lastRow; }

    // While the money board is open the boosters hide, and the board shrinks until it clears the row.
    void OnMoneyBoard(bool shown, const Ref<ShowMoneyBarPhase>& board);

    // Draws the undo button above the popup that this node belongs to.
    void UndoOnTopBegin(const Node& popup);
    void UndoOnTopEnd();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Fit();
    void LayOut();
    void ShowButtonStates();
    void ShowState(Node& button, bool visible, bool usable);
    CaseDoublePlace PlaceOfCaseDouble() const;
    void RestoreBoard();

    static inline Ref<CaseScreenLayout> instance;
    static inline RowGeometry lastRow;

    Ref<Node> undo, caseDouble, hint;
    Ref<HintController> hintCtl;

    Phase lastPhase = Phase::COUNT;
    double nextRefit = 0;
    CaseRowButtons buttons;
    RowRoom room;
    CaseRowFit fit;
    DisabledLook disabledLook;

    Ref<Node> openBoard;
    Placement boardPlacement;
};
