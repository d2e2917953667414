// How values move between closed cases to keep a game exciting: the own case's bias, and the protect and hope rules.
#pragma once

#include <span>

#include "engine/core/Random.h"
#include "games/deal/rules/GameDefine.h"

// What the rules know of a case.
struct CaseState {
    int money = 0;
    // The player's own, or opened.
    bool hasPickUp = false;
    // The inside tip has told its value, which therefore stays.
    bool tipped = false;
};

// Two high values that the early rounds keep in play. 0 is none.
struct MarkedValues {
    int protect = 0;
    int hope = 0;
};

struct OwnCaseDraw {
    // The own case is worth at least this.
    int target = 0;
    MarkedValues marked;
};

// The target is one of the top values of `moneysDeal`; the rule at `index` says of how many.
OwnCaseDraw RandomFinalMoney(int index, std::span<const int> lsRandomRule, std::span<const int> moneysDeal,
                             int limitHopeCase, RandomStream& random);

// An own case worth less than the target trades values with the case that holds it.
void LiftOwnCase(CaseState& own, int target, std::span<CaseState* const> cases);

// A case that is about to reveal a marked value too early trades it with another.
void KeepMarkedValuesInPlay(CaseState& tapped, std::span<CaseState* const> cases, MarkedValues marked, int gameRound,
                            const GameDefine::Board& board);
