/*
 * Plays the opening of a game on a board of cases. Show deals the mode's values, and Intro then
 * scatters the cases, opens and closes them, shuffles them and hands over to the pick.
 * OnCaseSelect takes the picked case to the top, closes the gap it left and moves on to the first
 * round. The steps share caseIndex, a slot number counted from 1: until the ranks close, a case
 * belongs at casePos[caseIndex - 1].
 */
#include "games/deal/phases/CaseAnimationPhase.h"

#include "app/shell/ads/AdsManager.h"
#include "app/shell/ads/layout/ObjectImmersiveGridController.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/screens/InGameView.h"
#include "games/deal/sound/SoundPlayerManager.h"

REGISTER_CLASS(CaseAnimationPhase);
REGISTER_CLASS(Case24AnimationPhase);

void CaseAnimationPhase::OnRegistered() {
    // Both boards run this code, so each listens to its own event; with a shared one, a single
    // pick would start the handlers of both phases.
    auto& onPicked = phase == Phase::CaseAnimationPhase ? Game().onPickMineCase : Game().on24PickMineCase;
    onPicked.Add(this, &CaseAnimationPhase::OnCaseSelect);
    bgFollowCase->SetActive(false);
}

void CaseAnimationPhase::Show() {
    board->SetActive(true);
    GamePhase::Show();
    // Done on the first Show, before any case has moved, because casePos must hold the authored
    // slots.
    if (caseInGames.empty()) RememberAuthoredBoard();

    const std::vector<int> values = Game().GetCurrentModeMoney();
    for (size_t i = 0; i < caseInGames.size(); ++i) {
        CaseInGame& dealt = *caseInGames[i];
        dealt.GetNode().SetLocalScale(0);
        dealt.SetMoneyShown(false);
        // Throws std::out_of_range if the mode has fewer values than the board has cases.
        dealt.SetMoney(values.at(i), false);
    }
    // The case with the last value of the mode; its slot is what Shuffle plans from.
    specialCase = caseInGames.back();
    specialCase->SetSpecialMoney();

    Game().caseScale = casePos.front().scale;
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::CaseAnim);
    StartRoutine(this, Intro());
}

void CaseAnimationPhase::ResetPhase() {
    bgFollowCase->SetActive(false);
    followCase->SetActive(false);
    // CloseRanks sorts the list, so a case may return to another slot than the one it was authored
    // in. That does no harm, since the values are dealt anew and each slot still gets one case.
    for (size_t i = 0; i < caseInGames.size(); ++i) {
        Node& node = caseInGames[i]->GetNode();
        // The parent comes first, since the own case was detached when picked and an anchored
        // position is relative to the parent.
        node.SetParent(board);
        node.SetPlacement(casePos[i]);
        node.SetName("ClosedCase");
        caseInGames[i]->ResetCase();
    }
}

void CaseAnimationPhase::Describe(Fields& f) {
    GamePhase::Describe(f);
    f.Required("board", board);
    f.Optional("gatherPoint", gatherPoint);
    f.Required("boardPos", boardPos);
    f.Required("followCase", followCase);
    f.Required("bgFollowCase", bgFollowCase);
}

void CaseAnimationPhase::RememberAuthoredBoard() {
    caseInGames = Game().CurrentCaseList();
    for (const Ref<CaseInGame>& each : caseInGames) casePos.push_back(each->GetNode().GetPlacement());
}

Routine CaseAnimationPhase::Intro() {
    co_await Scatter();
    std::ranges::for_each(caseInGames, &CaseInGame::DoOpen);
    co_await Seconds(3);
    std::ranges::for_each(caseInGames, &CaseInGame::DoClose);
    co_await Seconds(1);

    bgFollowCase->SetActive(true);
    followCase->SetActive(true);
    // This phase stays shown because its routine goes on to the shuffle while the follow phase is
    // current.
    Game().ChangePhase(Phase::FollowCasePhase, Leaving::StaysShown);
    co_await Seconds(1);
    followCase->SetActive(false);
    bgFollowCase->SetActive(false);

    co_await Shuffle();
    PickCase();
}

// The values were dealt in order, so this is what puts each in a slot of chance's choosing.
Routine CaseAnimationPhase::Scatter() {
    for (const Ref<CaseInGame>& each : caseInGames) {
        each->DoFadeIn();
        Tween::Scale(each, Game().caseScale, 0.1f).Ease(Ease::OutBack);
        Tween::AnchorMove(each, gatherPoint, 1);
    }
    // A little longer than the one-second move, so that the cases have gathered before they are
    // sent out again.
    co_await Seconds(1.1f);

    std::vector<int> slots(caseInGames.size());
    // Slots count from 1. If the shuffle gives 3, 1, 2, the first case gets caseIndex 3 and flies
    // to casePos[2].
    std::iota(slots.begin(), slots.end(), 1);
    Random::Rules().Shuffle(slots);
    for (size_t i = 0; i < caseInGames.size(); ++i) {
        caseInGames[i]->caseIndex = slots[i];
        Tween::AnchorMove(caseInGames[i], Vec2(casePos[slots[i] - 1].anchoredPosition), 1);
    }
    InGameView::Show();
    co_await Seconds(1.2f);
}

Routine CaseAnimationPhase::Shuffle() {
    const GameDefine::Board& rules = Game().Board();
    // Planned only now, because the special case has no slot until Scatter has given it one.
    const std::vector<ShuffleStep> steps =
        PlanShuffle(rules.avaiblePattern, specialCase->caseIndex, rules.firstShuffleLoopSeconds, Random::Rules());
    for (const ShuffleStep& step : steps) co_await DoPatternAnim(step);
}

Routine CaseAnimationPhase::DoPatternAnim(ShuffleStep step) {
    const BasePattern& pattern = *step.pattern;
    for (int loop = 0; loop < step.loops; ++loop) {
        const std::vector<Ref<CaseInGame>> cases = PickCaseForPattern(pattern);
        // A pattern that names a slot without a case ends this step only; Shuffle goes on with the
        // next.
        if (cases.empty()) co_return;
        Tween move;
        // The cases were collected before this loop, so changing caseIndex here can't upset the
        // search. With slots 2, 5, 6 and NextPlace(0) giving 1, the case in slot 2 becomes number
        // 5 and moves to casePos[4].
        for (size_t place = 0; place < cases.size(); ++place) {
            const int slot = cases[place]->caseIndex = pattern.patternIndex[pattern.NextPlace(place)];
            move = Tween::AnchorMove(cases[place], Vec2(casePos[slot - 1].anchoredPosition), step.secondsPerLoop)
                       .Unscaled();
        }
        Sounds().PlaySfx("CaseSwap");
        // The moves of one loop take equally long, so waiting for the last one covers the others.
        co_await move;
    }
}

// Empty when a slot of the pattern holds no case.
std::vector<Ref<CaseInGame>> CaseAnimationPhase::PickCaseForPattern(const BasePattern& pattern) const {
    std::vector<Ref<CaseInGame>> cases;
    for (const int slot : pattern.patternIndex) {
        const auto found = std::ranges::find(caseInGames, slot, &CaseInGame::caseIndex);
        if (found == caseInGames.end()) {
            Log::Error("Wrong Pattern!");
            return {};
        }
        cases.push_back(*found);
    }
    return cases;
}

// Cases are numbered only after the last move, when caseIndex is final, so that the numbers match
// the places on the board.
void CaseAnimationPhase::PickCase() {
    for (const Ref<CaseInGame>& each : caseInGames) {
        each->SetIndex(each->caseIndex);
        each->GetNode().SetName(fmt::format("Case{}", each->caseIndex));
    }
    Game().ChangePhase(Phase::PickACasePhase, Leaving::StaysShown);
}

void CaseAnimationPhase::OnCaseSelect(Ref<CaseInGame> own) {
    own->hasPickUp = true;
    own->SetMoneyShown(false);
    own->SetInteractable(false);
    own->SetOwnLook(true);
    Game().Detach(own);
    Sounds().PlayAndDuckSfx(fmt::format("MC_Number{}", own->caseIndex), SoundPlayerManager::Others::Stop);
    if (Game().Is16Cases()) GameBroker::IngameView()->HideExitButton();
    StartRoutine(this, FlyOwnCase(own));
}

Routine CaseAnimationPhase::FlyOwnCase(Ref<CaseInGame> own) {
    co_await Tween::Scale(own, Game().caseScale + 0.2f, 0.2f).Ease(Ease::OutBack);
    Tween::Scale(own, Game().caseScale - 0.1f, 0.1f);
    co_await Tween::Move(own, GameBroker::IngameView()->topCaseTrans->Position(), 1);
    GameBroker::IngameView()->SetOwnCaseLabelShown(true);

    CloseRanks();
    Game().round = 0;
    // CaseTransitionPhase takes 0 for the welcome, which would lead back to this phase; 1 makes it
    // announce the first round.
    Game().gameRound = 1;
    Game().ResetPerRoundBoosters();
    Game().ChangePhase(Phase::CaseTransitionPhase, Leaving::Hides);
}

void CaseAnimationPhase::CloseRanks() {
    // Sorted by slot so that the remaining cases keep their order: with case 3 picked, cases 1, 2
    // and 4 go to places 0, 1 and 2.
    ListExt::SortAsc(caseInGames, &CaseInGame::caseIndex);
    // One case has left, so this is the first place after the rest: of 16 cases, 15 fill places 0
    // to 14 and the bonus gets 15. The grid is arranged before the positions are read below.
    ArrangeBoardForBonus(caseInGames.size() - 1);
    size_t nextSlot = 0;
    for (const Ref<CaseInGame>& each : caseInGames) {
        if (!each->hasPickUp) Tween::Move(each, boardPos.at(nextSlot++)->Position(), 0.2f);
    }
    Game().PlaceCaseDouble(*board, nextSlot < boardPos.size() ? boardPos[nextSlot] : nullptr);
}

void CaseAnimationPhase::ArrangeBoardForBonus(size_t bonusIndex) {
    const auto grid = boardPos.front()->GetInParents<ObjectImmersiveGridController>();
    const bool hasBonus = Game().BonusTakesBoardSlot() && bonusIndex < boardPos.size();
    if (grid) grid->ArrangeBoardSlots(hasBonus ? boardPos[bonusIndex] : nullptr);
}
