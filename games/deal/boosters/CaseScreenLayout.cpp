/*
 * While the game is on a case screen, Fit measures the cases and the ads, and each late update
 * places the buttons from that result and sets their looks. Fit runs on a phase change, on a new
 * screen size and at intervals, not on each frame. Opening the money board shrinks it to clear
 * this row, or the offer row if that one is up, and closing it puts the old placement back. Away
 * from the case screen the toggle goes home and the rest is skipped.
 */
#include "games/deal/boosters/CaseScreenLayout.h"

#include "engine/core/time/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/boosters/BankOfferBoosters.h"
#include "games/deal/boosters/HintController.h"
#include "games/deal/boosters/UIButtonUndo.h"
#include "games/deal/dialogs/CountdownPopup.h"
#include "games/deal/phases/ShowMoneyBarPhase.h"
#include "games/deal/topup/UICaseDoubleButton.h"

namespace {

constexpr double RefitInterval = 0.5;
constexpr float SmallestBoardScale = 0.5f;

// The screen height of the foot of the lowest case. Opened cases count, so that the row keeps its size all game.
float LowestCase(const GameManager& game) {
    // Starts at the top of the screen, which is also the result when there are no cases.
    float lowest = Screen::Size().y;
    for (const Ref<CaseInGame>& each : game.CurrentCaseList()) {
        const Node& node = each->GetNode();
        // Built from the game's case scale and not from the node's own, so a case that is scaled
        // for a moment does not shift the row.
        const Vec3 foot = node.LocalPosition() - Vec3(0, node.Size().y * game.caseScale.y / 2, 0);
        lowest = std::min(lowest, Canvas::WorldToScreen(node, node.Parent()->LocalToWorld(foot)).y);
    }
    return lowest;
}

// About the middle of its top edge, until its foot stands at that screen height.
void ShrinkAbove(Node& board, float limit) {
    const Rect bounds = Canvas::ScreenRect(board);
    // A board without height would make the division below fail.
    if (bounds.min.y >= limit || bounds.Height() <= 0) return;
    // A board from 200 to 1000 with a limit of 360 gets (1000 - 360) / 800 = 0.8, which brings its
    // foot to 360. The lower bound wins over the limit, so a board that needs less than half its
    // size still overlaps the row.
    const float factor = std::max((bounds.max.y - limit) / bounds.Height(), SmallestBoardScale);
    const Vec3 top = Canvas::ScreenToWorld(board, bounds.At({0.5f, 1}));
    // Scaling alone would move the top edge too. Drawing the position towards the top point by the
    // same factor holds that point still.
    board.SetPosition(top + (board.Position() - top) * factor);
    board.SetLocalScale(board.LocalScale() * factor);
}

} // namespace

REGISTER_CLASS(CaseScreenLayout);

void CaseScreenLayout::OnMoneyBoard(bool shown, const Ref<ShowMoneyBarPhase>& board) {
    // Must come before anything is measured: a board that is already shrunk would otherwise be
    // shrunk again, and its small placement saved as the one to restore.
    RestoreBoard();
    const float offerRowTop = BankOfferBoosters::RowTopScreen();
    if (!shown || (offerRowTop <= 0 && !GameManager::Ins()->IsOnCaseScreen())) return;
    openBoard = &board->GetNode();
    boardPlacement = openBoard->GetPlacement();
    ShrinkAbove(*openBoard, (offerRowTop > 0 ? offerRowTop : fit.top) + measures.gap * room.k);
}

void CaseScreenLayout::UndoOnTopBegin(const Node& popup) {
    const Ref<Canvas> nearest = popup.GetInParents<Canvas>();
    // A canvas that does not override sorting is drawn in its root's order, so the root's values
    // are the ones to go above.
    const Sorting below = (nearest->overrideSorting ? nearest : Canvas::RootOf(popup))->sorting;
    Canvas& canvas = *undo->GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sorting = {below.layer, below.order + 1};
}

void CaseScreenLayout::UndoOnTopEnd() {
    if (const Ref<Canvas> canvas = undo->Get<Canvas>()) canvas->overrideSorting = false;
}

void CaseScreenLayout::Describe(Fields& f) {
    BoosterRow::Describe(f);
    f.Required("undo", undo);
    f.Required("caseDouble", caseDouble);
    f.Required("hint", hint);
    f.Required("hintCtl", hintCtl);
}

void CaseScreenLayout::OnCreate() {
    BoosterRow::OnCreate();
    instance = this;
}

void CaseScreenLayout::OnLateUpdate() {
    const GameManager& game = *GameManager::Ins();
    // The phase is stored before the early return, so changes away from the case screen are
    // followed too.
    const bool phaseChanged = std::exchange(lastPhase, game.currentPhase) != game.currentPhase;
    SetRowShown(game.IsOnCaseScreen());
    if (!game.IsOnCaseScreen()) return ReturnPeek();

    TakePeek();
    // Read on a phase change only, so a button does not come or go in the middle of a phase.
    if (phaseChanged) buttons = {.undo = GameManager::BoosterUndoEnabled(), .hint = GameManager::BoosterHintEnabled()};
    // An open board was shrunk to clear the fitted row, so the timed refit waits until it closes.
    // A new phase or screen size still refits.
    const bool refitIsDue = !openBoard && Time::RealNow() >= nextRefit;
    if (phaseChanged || refitIsDue || room.screen != Screen::Size()) Fit();
    LayOut();
    ShowButtonStates();
}

void CaseScreenLayout::Fit() {
    using enum ImmersiveAdsPlacementName;
    const GameManager& game = *GameManager::Ins();
    room = PlainRoom();
    room.floor = LargeAdTop(CaseSelection).value_or(room.floor);
    room.square = SquareAd(game.currentPhase == Phase::PickACasePhase ? PickACase : CaseSelection);
    fit = FitCaseRow(measures, room, LowestCase(game), PlaceOfCaseDouble());
    nextRefit = Time::RealNow() + RefitInterval;
}

void CaseScreenLayout::LayOut() {
    // Asked again on each frame, because the case double can change its place between two fits.
    buttons.caseDouble = PlaceOfCaseDouble();
    const CaseRowPlaces places = PlaceCaseRow(measures, room, fit, buttons);
    Place(*peek, places.peek);
    Place(*undo, places.undo);
    Place(*caseDouble, places.caseDouble);
    Place(*hint, places.hint);
    lastRow = places.geometry;
}

void CaseScreenLayout::ShowButtonStates() {
    const GameManager& game = *GameManager::Ins();
    const bool isCounting = CountdownPopup::IsCounting();
    const bool isClear = !isCounting && !openBoard;
    // Nothing else may start while an undo moves the cases.
    const bool isStill = !game.isUndoInProgress;
    SetLook(*peek, isCounting ? 0 : 1, !isCounting && isStill);
    // Undo stays visible during the countdown, while the other three buttons hide.
    ShowState(*undo, !openBoard, undo->Get<UIButtonUndo>()->IsUsable());
    ShowState(*caseDouble, isClear, isStill && caseDouble->Get<UICaseDoubleButton>()->Usable());
    ShowState(*hint, isClear, isStill && hintCtl->HintUsable());
}

void CaseScreenLayout::ShowState(Node& button, bool visible, bool usable) {
    SetLook(button, visible ? 1 : 0, visible && usable);
    // The grey follows usable alone, so a button that is merely hidden is not greyed for it.
    disabledLook.Set(button, !usable);
}

CaseDoublePlace CaseScreenLayout::PlaceOfCaseDouble() const {
    if (caseDouble->Get<UICaseDoubleButton>()->Slotted()) return CaseDoublePlace::Slotted;
    return GameManager::Ins()->BonusInGrid() ? CaseDoublePlace::OnBoard : CaseDoublePlace::Empty;
}

void CaseScreenLayout::RestoreBoard() {
    // Emptying the reference makes a repeated call do nothing, and lets the timed refits go on.
    if (const Ref<Node> board = std::exchange(openBoard, nullptr)) board->SetPlacement(boardPlacement);
}
