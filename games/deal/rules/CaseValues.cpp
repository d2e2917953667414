/*
 * Chooses the values that steer a game and moves them by swapping money between two cases, so the
 * set of values on the board stays the same. RandomFinalMoney draws the own case's target and the
 * marked values; LiftOwnCase and KeepMarkedValuesInPlay then act on them.
 */
#include "games/deal/rules/CaseValues.h"

#include <algorithm>

#include "engine/core/maths/Numbers.h"

namespace {

// Largest first.
std::vector<int> TopValues(std::span<const int> ascending, int count) {
    // A count beyond the list takes the whole list, and a negative one takes nothing.
    return {ascending.rbegin(), ascending.rbegin() + Clamp(count, 0, Count(ascending))};
}

} // namespace

// Neither list may be empty. Rule 4 on the p500 values offers 500000, 300000, 100000 and 50000; if
// 300000 is drawn, protect is 500000, and with a hope limit of 4 the hope is 100000 or 50000.
OwnCaseDraw RandomFinalMoney(int index, std::span<const int> lsRandomRule, std::span<const int> moneysDeal,
                             int limitHopeCase, RandomStream& random) {
    // Remote settings may have shortened the list, or put nonsense in it.
    const int rule = std::max(lsRandomRule[static_cast<size_t>(index) % lsRandomRule.size()], 1);

    OwnCaseDraw draw;
    std::vector<int> group = TopValues(moneysDeal, rule);
    draw.target = group[random.Index(group.size())];
    std::erase(group, draw.target);
    // Under rule 1 the group is empty by now, and protect stays 0.
    if (!group.empty()) draw.marked.protect = group.front();

    std::vector<int> hopes = TopValues(moneysDeal, limitHopeCase);
    std::erase_if(hopes, [&](int value) { return value == draw.target || value == draw.marked.protect; });
    if (!hopes.empty()) draw.marked.hope = hopes[random.Index(hopes.size())];
    return draw;
}

void LiftOwnCase(CaseState& own, int target, std::span<CaseState* const> cases) {
    const auto holder = std::ranges::find(cases, target, &CaseState::money);
    // An own case already worth the target or more is left alone, as is one whose target no listed
    // case holds.
    if (own.money < target && holder != cases.end()) std::swap(own.money, (*holder)->money);
}

void KeepMarkedValuesInPlay(CaseState& tapped, std::span<CaseState* const> cases, MarkedValues marked, int gameRound,
                            const GameDefine::Board& board) {
    // The limit is inclusive and rounds count from 0.
    const bool protecting = gameRound <= board.limitRoundProtectCase;
    const bool hidesProtected = protecting && tapped.money == marked.protect;
    const bool hidesHope = gameRound < board.RoundCount() && tapped.money == marked.hope;
    if (!hidesProtected && !hidesHope) return;

    const auto partner = std::ranges::find_if(cases, [&](const CaseState* other) {
        // A partner with a marked value would only trade one early reveal for another. This also
        // rules out the tapped case itself.
        const bool isMarked = other->money == marked.hope || (protecting && other->money == marked.protect);
        return !isMarked && !other->hasPickUp && !other->tipped;
    });
    // With no partner left, the tapped case keeps its marked value and reveals it.
    if (partner != cases.end()) std::swap(tapped.money, (*partner)->money);
}
