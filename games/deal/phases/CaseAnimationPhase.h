// Owns a board of cases: deals the values, shows and shuffles them, and flies the own case to the top.
#pragma once

#include "engine/motion/Routine.h"
#include "games/deal/phases/GamePhase.h"
#include "games/deal/rules/ShufflePatterns.h"

class CaseAnimationPhase : public GamePhase {
public:
    void OnRegistered() override;
    void Show() override;
    // The board lives under this phase, and stays for the whole game.
    void Hide() override {}
    void ResetPhase() override;
    void Describe(Fields& f) override;

private:
    void RememberAuthoredBoard();
    Routine Intro();
    Routine Scatter();
    Routine Shuffle();
    Routine DoPatternAnim(ShuffleStep step);
    std::vector<Ref<CaseInGame>> PickCaseForPattern(const BasePattern& pattern) const;
    void PickCase();

    void OnCaseSelect(Ref<CaseInGame> own);
    Routine FlyOwnCase(Ref<CaseInGame> own);
    void CloseRanks();
    void ArrangeBoardForBonus(size_t bonusIndex);

    // The parent of the cases.
    Ref<Node> board;
    // Where the cases gather, in the board.
    Vec2 gatherPoint{0};
    // Where they stand once the own case has left; the last is for the bonus case.
    std::vector<Ref<Node>> boardPos;
    Ref<Node> followCase;
    Ref<Node> bgFollowCase;

    std::vector<Ref<CaseInGame>> caseInGames;
    // As authored: the slots of the shuffle.
    std::vector<Placement> casePos;
    Ref<CaseInGame> specialCase;
};

// The two boards differ in their content and in GameDefine::Board only.
class Case24AnimationPhase : public CaseAnimationPhase {};
