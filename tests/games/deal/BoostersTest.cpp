/*
 * Checks the sums behind a counter-offer and the layout of two button rows. A row is first fitted
 * to the room, which gives its scale and centre, and the case row's buttons are then placed from
 * that fit. The offer row takes its line from the case row's geometry.
 */
#include "games/deal/boosters/RowGeometry.h"
#include "games/deal/rules/Offers.h"
#include "tests/support/Harness.h"

namespace {

const RowMeasures Measures;
constexpr float PlentyOfHeight = 900;

RowRoom Room(std::optional<Rect> square = {}) {
    return {.screen = {1080, 1920}, .k = 1, .floor = 200, .square = square};
}

Rect SquareBetween(float left, float right) {
    return {{left, 100}, {right, 400}};
}

} // namespace

TEST(CounterOffer, TheBankerCoolsAsTheAskGrows) {
    EXPECT_EQ(CounterOffer(100'000, 12.5f), 112'500);
    // 20 raised by 12.5% is 22.5, which comes back as the whole number 22.
    EXPECT_EQ(CounterOffer(20, 12.5f), 22);

    // Each step includes its upper bound: 110% of the offer still has 0.8, and one unit more drops
    // to 0.6.
    const std::pair<int, float> chances[] = {{110'000, 0.8f}, {110'001, 0.6f}, {115'000, 0.6f},
                                             {115'001, 0.4f}, {120'000, 0.4f}, {120'001, 0.2f}};
    for (const auto& [asked, chance] : chances) EXPECT_EQ(AcceptanceChance(asked, 100'000), chance) << asked;
}

TEST(CaseRow, ShrinksToTheRoomUnderTheCasesButNoFurtherThanItsLeast) {
    EXPECT_NEAR(FitCaseRow(Measures, Room(), PlentyOfHeight, CaseDoublePlace::Slotted).scale, 0.903f, 0.001f);
    EXPECT_FLOAT_EQ(FitCaseRow(Measures, Room(), 394, CaseDoublePlace::Slotted).scale, 0.75f);
    // A height of 100 would call for less than the 0.75 that 394 gets, but the scale stops at
    // 0.55.
    EXPECT_FLOAT_EQ(FitCaseRow(Measures, Room(), 100, CaseDoublePlace::Slotted).scale, 0.55f);
}

TEST(CaseRow, ClosesUpOnlyWhenTheCaseDoubleIsOnTheBoard) {
    const CaseRowFit fit = FitCaseRow(Measures, Room(), PlentyOfHeight, CaseDoublePlace::Slotted);
    const auto place = [&](CaseRowButtons buttons) { return PlaceCaseRow(Measures, Room(), fit, buttons); };
    const CaseRowPlaces full = place({});

    // An empty slot still holds its width, so the hint does not move.
    EXPECT_EQ(place({.caseDouble = CaseDoublePlace::Empty}).hint, full.hint);
    EXPECT_NEAR(place({.caseDouble = CaseDoublePlace::OnBoard}).hint.min.x, 540 + 36 * fit.scale, 0.01f);
    // Without the undo, the peek button moves into its place.
    EXPECT_EQ(place({.undo = false}).peek, full.undo);
    EXPECT_NEAR(full.geometry.centre + full.geometry.pitch, full.hint.Centre().x, 0.01f);
}

TEST(CaseRow, KeepsClearOfASquareAdWhereThereIsRoom) {
    const struct {
        Rect square;
        bool split;
    } cases[] = {{SquareBetween(400, 680), true}, {SquareBetween(780, 1060), false}, {SquareBetween(20, 300), false}};
    // A square from 400 to 680 leaves 400 on either side, so the row splits; one from 780 to 1060
    // leaves 780 on the left, enough for the row in one piece.
    for (const auto& [square, split] : cases) {
        const CaseRowFit fit = FitCaseRow(Measures, Room(square), PlentyOfHeight, CaseDoublePlace::Slotted);
        const CaseRowPlaces places = PlaceCaseRow(Measures, Room(square), fit, {});
        EXPECT_EQ(fit.rightCentre.has_value(), split);
        for (const Rect& button : {places.peek, places.undo, places.caseDouble, places.hint}) {
            EXPECT_FALSE(button.Overlaps(square)) << square.min.x;
            EXPECT_TRUE(button.min.x > 0 && button.max.x < 1080) << square.min.x;
        }
    }

    // Only 200 is left on either side here, so the row keeps the screen's middle.
    const RowRoom crowded = Room(SquareBetween(200, 880));
    EXPECT_EQ(FitCaseRow(Measures, crowded, PlentyOfHeight, CaseDoublePlace::Slotted).centre, 540);
}

TEST(OfferRow, LinesUpWithTheCaseRowUnlessTheScreenOrASquareAdForbids) {
    const RowGeometry caseRow{.screen = {1080, 1920}, .mid = 330, .button = 150, .centre = 540, .pitch = 210};
    EXPECT_EQ(FitOfferRow(Measures, Room(), caseRow, false).mid, 330);

    RowRoom resized = Room();
    // The case row was measured on a screen 1080 wide, so its centre of 540 no longer holds and
    // the middle of 1440 is used.
    resized.screen = {1440, 1920};
    EXPECT_EQ(FitOfferRow(Measures, resized, caseRow, false).centre, 720);

    // Kept at the case row's measures, the last button would end at 540 + 210 + 75 = 825, inside
    // the square that starts at 600.
    const RowGeometry squeezed = FitOfferRow(Measures, Room(SquareBetween(600, 1060)), caseRow, true);
    EXPECT_LT(squeezed.centre + squeezed.pitch + squeezed.button / 2, 600);
}
