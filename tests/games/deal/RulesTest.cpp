/*
 * Checks the deal game's rules as plain calculations, with no scene loaded: offers, tables, the
 * own case's draw, the values held back in early rounds and the shuffle plan. Most inputs come
 * from GameDefine's tables and boards, so changing those moves the expected numbers here. Random
 * rules are checked by the range or set that many draws cover.
 */
#include "games/deal/rules/CaseValues.h"
#include "games/deal/rules/GameDefine.h"
#include "games/deal/rules/Offers.h"
#include "tests/support/Harness.h"

namespace {

using testing::ElementsAre;

// Copies the mode's table without its first `smallest` entries, a count that must not exceed the
// table's length.
std::vector<int> Without(int smallest, DealMode mode) {
    const std::vector<int>& values = GameDefine::TableOf(mode)->moneyDeal;
    return {values.begin() + smallest, values.end()};
}

TEST(Offers, FollowTheMeanAndGrowWithEachOfferMade) {
    EXPECT_EQ(BaseOffer(Without(5, DealMode::p500), 0, DealModeType::case16), 18'034);
    EXPECT_EQ(BaseOffer(Without(5, DealMode::p500), 2, DealModeType::case16), 54'103);
    EXPECT_EQ(BaseOffer(Without(6, DealMode::p24_10Mil), 0, DealModeType::case24), 237'326);
    // The two values add up to 4e9, past what an int holds, and the offer is seven eighths of
    // their mean.
    EXPECT_EQ(BaseOffer(std::vector{2'000'000'000, 2'000'000'000}, 6, DealModeType::case24), 1'750'000'000);

    RandomStream random;
    std::set<int> offers;
    // Offers run from 360 below 18'034 to 359 above it; 10'000 draws over those 720 values all but
    // surely hit both ends.
    for (int i = 0; i < 10'000; ++i) {
        offers.insert(CalculateOfferMoney(Without(5, DealMode::p500), 0, DealModeType::case16, random));
    }
    EXPECT_EQ(std::pair(*offers.begin(), *offers.rbegin()), std::pair(17'674, 18'393));
    EXPECT_EQ(CalculateOfferMoney(std::vector{245}, 0, DealModeType::case16, random), 49);
}

TEST(Offers, CashingOutPaysAShareOfTheAverage) {
    // The mean, 56 / 3, times 0.8 is 14.93 and pays 15; below, 0.1 still pays 1, and 6e9 stops at
    // the int limit.
    EXPECT_EQ(CashOutOffer(AverageValue(std::vector{1, 5, 50}), 0.8f), 15);
    EXPECT_EQ(CashOutOffer(1, 0.1f), 1);
    EXPECT_EQ(CashOutOffer(2e9f, 3), INT32_MAX);
}

TEST(Tables, AreMultipliedAndTheirRuleListsParsedLeniently) {
    EXPECT_EQ(GameDefine::MoneyTable(DealMode::p10Mil, DealModeType::case16, 3).back(), 30'000'000);
    EXPECT_EQ(GameDefine::MoneyTable(DealMode::Investor, DealModeType::case24, 1), std::vector<int>(24));

    const LogCapture log;
    // The empty piece is skipped without a log, only x is logged, and the space and plus before 5
    // are accepted.
    EXPECT_THAT(GameDefine::GetIntsFromString("4,,x, +5"), ElementsAre(4, 5));
    EXPECT_EQ(log.Count("Value in string was not an int."), 1);
}

TEST(OwnCase, IsDrawnFromTheTopValuesWhateverTheRemoteRuleSays) {
    const std::vector<int> table = Without(0, DealMode::p500);
    RandomStream random;
    std::set<int> targets;
    for (int i = 0; i < 200; ++i) {
        const OwnCaseDraw draw = RandomFinalMoney(5, std::vector{16, 4}, table, 4, random);
        targets.insert(draw.target);
        EXPECT_EQ(draw.marked.protect, draw.target == 500'000 ? 300'000 : 500'000);
        EXPECT_EQ((std::set{draw.target, draw.marked.protect, draw.marked.hope}).size(), 3u);
        EXPECT_GE(draw.marked.hope, 50'000);
    }
    EXPECT_THAT(targets, ElementsAre(50'000, 100'000, 300'000, 500'000));

    // A rule entry of -3 and a count of 99 fall outside the table, yet the draw still gives a
    // value from it.
    const OwnCaseDraw clamped = RandomFinalMoney(0, std::vector{-3}, table, 99, random);
    EXPECT_EQ(std::pair(clamped.target, clamped.marked.protect), std::pair(500'000, 0));
    EXPECT_EQ(RandomFinalMoney(0, std::vector{99}, table, 0, random).marked.hope, 0);
}

TEST(OwnCase, IsLiftedButNeverLowered) {
    CaseState own{10}, other{100};
    const std::vector cases{&own, &other};
    LiftOwnCase(own, 100, cases);
    // Lifting is a swap: the case that held 100 takes the 10, so the board keeps the same values.
    EXPECT_EQ(std::pair(own.money, other.money), std::pair(100, 10));
    LiftOwnCase(own, 10, cases);
    EXPECT_EQ(own.money, 100);
}

TEST(MarkedValues, StayInPlayUntilTheirRounds) {
    constexpr int Protect = 900, Hope = 800, Plain = 3;
    GameDefine::Board board = GameDefine::BoardOf(DealModeType::case16);
    board.limitRoundProtectCase = 1;
    const struct {
        int tapped, gameRound, revealed;
    } rows[] = {{Protect, 1, Plain}, {Protect, 2, Protect}, {Hope, 1, Plain}, {Hope, 3, Protect}, {Hope, 4, Hope}};

    for (const auto& row : rows) {
        // Built anew for each row, since a swap changes the money. The opened 1 and the tipped 2
        // are never traded in; in round 3 the tapped 800 becomes 900, no longer held back, rather
        // than the plain 3.
        CaseState opened{1, true}, tipped{2, false, true}, protect{Protect}, hope{Hope}, plain{Plain};
        CaseState& tapped = row.tapped == Protect ? protect : hope;
        KeepMarkedValuesInPlay(tapped, std::vector{&opened, &tipped, &protect, &hope, &plain}, {Protect, Hope},
                               row.gameRound, board);
        EXPECT_EQ(tapped.money, row.revealed) << row.tapped << " in round " << row.gameRound;
    }
}

TEST(Shuffle, OpensOnTheSpecialCaseAndThenPlaysTheTwoWideRings) {
    // Kept as a reference because the steps are compared with these patterns by address.
    const std::vector<BasePattern>& patterns = GameDefine::BoardOf(DealModeType::case16).avaiblePattern;
    RandomStream random;
    const std::vector<ShuffleStep> steps = PlanShuffle(patterns, 1, 0.1f, random);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_THAT((std::vector{steps[0].pattern, steps[1].pattern, steps[2].pattern}),
                ElementsAre(&patterns[2], &patterns[0], &patterns[1]));
    EXPECT_EQ(steps[0].secondsPerLoop, 0.1f);

    // No later pattern of the large board holds slot 1.
    EXPECT_EQ(PlanShuffle(GameDefine::BoardOf(DealModeType::case24).avaiblePattern, 1, 0.05f, random).size(), 4u);
    EXPECT_EQ(CirclePattern({7, 8, 9}).NextPlace(2), 0u);
    // Six slots trade in pairs three places apart, so place 4 goes to 1.
    EXPECT_EQ(SwapPattern({1, 2, 3, 4, 5, 6}).NextPlace(4), 1u);
}

} // namespace
