// The pair mode's plain rules: the pool draw of a segment, the placed tiles' sweep, the start wait, the life at
// entry, the touch rule, the match side, the nudge of flat tiles, the combo meter, the super match and the editor's
// layer and cover tests, the basket fit, the segment bar, the flying shares and where the two modes part.
#include "app/shell/player/UserProperty.h"
#include "games/tilematch/rules/ModeRules.h"
#include "games/tilematch/rules/PairCodeUtility.h"
#include "games/tilematch/rules/PairEditor.h"
#include "games/tilematch/rules/PairSegment.h"
#include "games/tilematch/rules/PairSelection.h"
#include "games/tilematch/rules/PairViews.h"
#include "games/tilematch/rules/Pile.h"
#include "tests/app/shell/RemoteValues.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

TEST(PairSegment, PoolDrawWrapsSkipsNamedAndLockedAndNeverReshuffles) {
    const std::vector<int> pool{5, 3, 9, 1, 7};
    const std::vector<int> unlocked{1, 3, 5, 7};
    const std::vector<int> few{3, 5};
    const std::vector<DetailTile> five(5, DetailTile{-1, 2});
    struct Case {
        std::vector<DetailTile> details;
        const std::vector<int>* unlocked;
        std::vector<int> tiles;
    };
    const Case cases[] = {
        // Successive entries, the locked 9 passed over; the daily puzzle takes every id.
        {{{-1, 2}, {-1, 2}, {-1, 2}}, &unlocked, {5, 3, 1}},
        {{{-1, 2}, {-1, 2}, {-1, 2}}, nullptr, {5, 3, 9}},
        // A named id is passed over by the pool details.
        {{{3, 2}, {-1, 2}, {-1, 2}}, &unlocked, {3, 1, 7}},
        // Past the pool's end the place starts again at 1.
        {{{-1, 2}, {-1, 2}, {-1, 2}, {-1, 2}, {-1, 2}, {-1, 2}}, &unlocked, {5, 3, 1, 7, 5, 3}},
        // From the last entry the search wraps to the first.
        {five, &few, {5, 3, 5, 3, 5}},
        // Nothing acceptable: the entry where the search began.
        {{{5, 2}, {3, 2}, {1, 2}, {7, 2}, {-1, 2}}, &unlocked, {5, 3, 1, 7, 7}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawSegmentTiles(c.details, pool, c.unlocked), c.tiles);
    const std::vector<DetailTile> one{{-1, 2}};
    EXPECT_EQ(DrawSegmentTiles(one, {}, &unlocked), std::vector<int>{-1});
}

TEST(PairSegment, PlacedTilesSweepInFromBottomLeft) {
    const ScreenEdges screen{-2, 2, -4, 4};
    struct Case {
        Vec3 place;
        float delay;
    };
    // Vertical 0.6 over the depth, horizontal 0.3 over the width.
    const Case cases[] = {
        {{-2, 0, -4}, 0}, {{2, 0, 4}, 0.9f}, {{0, 0, 0}, 0.45f}, {{-2, 0, 4}, 0.6f}, {{2, 0, -4}, 0.3f},
    };
    for (const Case& c : cases) EXPECT_NEAR(PlacedSpawnDelay(c.place, screen, 0.6f, 0.3f), c.delay, 1e-5f);
    EXPECT_FLOAT_EQ(PlacedPlayDelay(0.3f, 0.6f, 0.35f), 1.25f);
    const Vec3 local = PlacedLocalPosition({4, 2, -6});
    EXPECT_FLOAT_EQ(local.x, 1.0f);
    EXPECT_FLOAT_EQ(local.y, 0.5f);
    EXPECT_FLOAT_EQ(local.z, -1.5f);
}

// The pair mode pours with the shared pour: 30 tiles take 1.1 s and fade the sound, 100 take 2.5 s and loop its
// middle twice.
TEST(PairSegment, PourOfASegment) {
    struct Case {
        int tiles;
        float seconds;
        bool fades;
        int repeats;
    };
    const Case cases[] = {{30, 1.1f, true, 0}, {100, 2.5f, false, 2}, {0, 0.5f, true, 0}};
    for (const Case& c : cases) {
        const float t = Match3::PourDuration(c.tiles);
        EXPECT_NEAR(t, c.seconds, 1e-5f) << c.tiles;
        EXPECT_EQ(Match3::PourSoundFades(t), c.fades) << c.tiles;
        EXPECT_EQ(Match3::PourSoundRepeats(t), c.repeats) << c.tiles;
    }
}

TEST(PairSegment, StartWaitAndLifeAtEntry) {
    EXPECT_FLOAT_EQ(SegmentStartWait(false, 0.3f, true, 4), 0.3f);
    EXPECT_FLOAT_EQ(SegmentStartWait(true, 0.3f, true, 4), 4.3f);
    EXPECT_FLOAT_EQ(SegmentStartWait(true, 0.3f, false, 4), 0.5f);
    EXPECT_TRUE(EntryTakesLife(0));
    EXPECT_TRUE(EntryTakesLife(-12));
    EXPECT_FALSE(EntryTakesLife(0.5));
}

TEST(PairSelection, TouchRuleBranches) {
    const TouchedTile a{1, 7};
    const TouchedTile aAgain{1, 7};
    const TouchedTile partner{2, 7};
    const TouchedTile other{3, 4};
    struct Case {
        bool isMatch;
        std::optional<TouchedTile> selected, tile;
        bool hold;
        TouchResult result;
        std::string_view sound;
        bool newTile;
    };
    const Case cases[] = {
        {true, a, partner, false, TouchResult::Ignored, "", false},
        {false, std::nullopt, a, false, TouchResult::Selected, "tap_object", true},
        {false, a, aAgain, false, TouchResult::Released, "mahjong_uncheck", false},
        {false, a, partner, false, TouchResult::Matched, "tap_object", true},
        {false, a, other, false, TouchResult::Wrong, "mahjong_wrong", true},
        // A drag moves the selection and never matches, not even onto the partner.
        {false, a, partner, true, TouchResult::Selected, "tap_object", true},
        {false, a, std::nullopt, false, TouchResult::Cleared, "mahjong_uncheck", false},
        {false, std::nullopt, std::nullopt, false, TouchResult::Cleared, "", false},
    };
    for (const Case& c : cases) {
        const Touch touch = TouchTile(c.isMatch, c.selected, c.tile, c.hold);
        EXPECT_EQ(touch.result, c.result) << c.sound;
        EXPECT_EQ(touch.sound, c.sound);
        EXPECT_EQ(touch.newTile, c.newTile) << c.sound;
        EXPECT_EQ(touch.raisesSelect, !c.isMatch);
    }
}

TEST(PairSelection, MatchSide) {
    const Vec3 point{1, 2, 3};
    struct Case {
        Vec3 tile;
        MatchSide other, side;
    };
    const Case cases[] = {
        {{0, 0, 0}, MatchSide::None, MatchSide::Left},  {{2, 0, 0}, MatchSide::None, MatchSide::Right},
        {{1, 0, 4}, MatchSide::None, MatchSide::Left},  {{1, 0, 2}, MatchSide::None, MatchSide::Right},
        {{1, 3, 3}, MatchSide::None, MatchSide::Left},  {{1, 1, 3}, MatchSide::None, MatchSide::Right},
        {{1, 2, 3}, MatchSide::None, MatchSide::Right}, {{0, 0, 0}, MatchSide::Left, MatchSide::Right},
        {{2, 0, 0}, MatchSide::Right, MatchSide::Left},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseSide(c.tile, point, c.other), c.side) << c.tile.x << c.tile.z;
    const Vec3 w = MatchPoint({0, 0, 0}, {2, 1, 4});
    EXPECT_FLOAT_EQ(w.x, 1);
    EXPECT_FLOAT_EQ(w.y, 1.5f);
    EXPECT_FLOAT_EQ(w.z, 2);
}

TEST(PairSelection, TileOverCheck) {
    const Vec3 flatUp{0, 1, 0};
    const Vec3 upsideDown{0, -1, 0};
    const Vec3 tilted{0, 0.7071f, 0.7071f};
    std::vector<TileLie> pile{{{0, 0, 0}, flatUp}, {{0.1f, 0.2f, 0}, flatUp}, {{3, 0, 0}, flatUp}};
    EXPECT_EQ(TilesToNudge(pile, true), std::vector<size_t>{1});
    // Upside down still lies flat; tilted 45 degrees does not; 0.15 apart is no overlap; a placed segment never.
    pile[1].up = upsideDown;
    EXPECT_EQ(TilesToNudge(pile, true), std::vector<size_t>{1});
    pile[1].up = tilted;
    EXPECT_TRUE(TilesToNudge(pile, true).empty());
    pile[1] = {{0.15f, 0.2f, 0}, flatUp};
    EXPECT_TRUE(TilesToNudge(pile, true).empty());
    pile[1] = {{0, -0.2f, 0.1f}, flatUp};
    EXPECT_EQ(TilesToNudge(pile, true), std::vector<size_t>{0});
    EXPECT_TRUE(TilesToNudge(pile, false).empty());
    // Three in one spot: each tile's first overlap marks the higher, the same one once.
    const std::vector<TileLie> heap{{{0, 0.4f, 0}, flatUp}, {{0, 0, 0}, flatUp}, {{0, 0.2f, 0}, flatUp}};
    EXPECT_EQ(TilesToNudge(heap, true), (std::vector<size_t>{0, 2}));
    // With 11 left there is no check; with 10 there is.
    std::vector<TileLie> many(11, TileLie{{5, 0, 5}, flatUp});
    for (size_t i = 0; i < many.size(); ++i) many[i].position.x = static_cast<float>(i);
    many[1].position = {0, 1, 5};
    EXPECT_TRUE(TilesToNudge(many, true).empty());
    many.pop_back();
    EXPECT_EQ(TilesToNudge(many, true), std::vector<size_t>{1});
}

TEST(PairSelection, ComboMeterAndSuperMatch) {
    ComboMeter meter;
    EXPECT_FALSE(meter.Add(3, 1.0f, 10));
    EXPECT_FLOAT_EQ(meter.Percent(10), 0.3f);
    EXPECT_FLOAT_EQ(meter.timeLastAdd, 1.0f);
    EXPECT_FALSE(meter.Add(6, 2.0f, 10));
    EXPECT_TRUE(meter.Add(6, 3.0f, 10));
    EXPECT_FLOAT_EQ(meter.progress, 10);
    // While it runs no point counts and no second one starts.
    EXPECT_FALSE(meter.Add(6, 4.0f, 10));
    EXPECT_FLOAT_EQ(meter.timeLastAdd, 3.0f);
    // A time-up during it stops it and says so, so that the mask comes down; an idle meter stops nothing.
    EXPECT_TRUE(meter.Reset());
    EXPECT_FALSE(meter.doingSuperMatch);
    EXPECT_FLOAT_EQ(meter.progress, 0);
    EXPECT_FLOAT_EQ(meter.timeLastAdd, 0);
    EXPECT_FALSE(meter.Reset());

    struct Case {
        int count, tiles, pairs;
    };
    const Case cases[] = {{4, 20, 4}, {4, 6, 3}, {4, 8, 4}, {4, 5, 3}, {4, 0, 0}, {1, 2, 1}};
    for (const Case& c : cases) EXPECT_EQ(SuperMatchPairs(c.count, c.tiles), c.pairs) << c.count << " " << c.tiles;
    EXPECT_FLOAT_EQ(SuperMatchInterval(2, 4), 0.5f);

    // A drawn tile without a partner gives no pair, so the draw is skipped.
    const std::vector<int> ids{4, 9, 4, 6};
    EXPECT_EQ(PairOf(ids, 0), (std::pair<size_t, size_t>{0, 2}));
    EXPECT_EQ(PairOf(ids, 2), (std::pair<size_t, size_t>{2, 0}));
    EXPECT_EQ(PairOf(ids, 1), std::nullopt);
    EXPECT_EQ(PairOf(ids, 4), std::nullopt);
}

TEST(PairEditor, LayerAndCover) {
    const std::vector<Vec3> places{{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 2, 1}, {6, 0, 6}};
    struct Case {
        float x, z;
        int top;
    };
    // Partial overlap counts: (2, 2) reaches the layer-2 tile at (1, 1).
    const Case cases[] = {{10, 10, -1}, {0, 0, 2}, {3, 0, 0}, {2, 2, 2}, {4, 0, -1}, {5, 5, 0}, {8, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(TopLayer(places, c.x, c.z), c.top) << c.x << "," << c.z;
    EXPECT_TRUE(IsCovered(places, {0, 0, 0}));
    EXPECT_TRUE(IsCovered(places, {2, 0, 0}));
    EXPECT_TRUE(IsCovered(places, {1, 1, 0}));
    EXPECT_FALSE(IsCovered(places, {1, 2, 1}));
    EXPECT_FALSE(IsCovered(places, {6, 0, 6}));
    // Two steps away in x is not covered; layers two up do not cover.
    const std::vector<Vec3> apart{{0, 0, 0}, {2, 1, 0}, {0, 2, 0}};
    EXPECT_FALSE(IsCovered(apart, {0, 0, 0}));
}

TEST(PairViews, BasketFit) {
    struct Case {
        float verticalFov, aspect;
        bool narrow;
    };
    // 9:16 and 9:21 at 40 degrees up are narrower than 21 across only when the view is tight.
    const Case cases[] = {{40, 9.f / 16, false}, {30, 9.f / 21, true}, {30, 3.f / 4, false}, {20, 9.f / 16, true}};
    for (const Case& c : cases) {
        const float across = HorizontalFov(c.verticalFov, c.aspect);
        const CameraFit fit = FitCamera(c.verticalFov, c.aspect);
        EXPECT_EQ(fit.narrow, c.narrow) << c.verticalFov << " " << c.aspect;
        if (c.narrow) {
            EXPECT_NEAR(fit.planeScale, 21 / across, 1e-4f);
            EXPECT_NEAR(HorizontalFov(fit.verticalFov, c.aspect), 22.5f, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(fit.planeScale, 1);
            EXPECT_FLOAT_EQ(fit.verticalFov, c.verticalFov);
        }
    }
    struct Angle {
        float x, y, degrees;
    };
    const Angle angles[] = {{0, 1, 0}, {1, 0, -90}, {-1, 0, 90}, {1, 1, -45}, {-1, -1, 135}, {0, -1, 180}, {0, 0, 0}};
    for (const Angle& a : angles) EXPECT_NEAR(SignedAngleFromUp(a.x, a.y), a.degrees, 1e-3f) << a.x << "," << a.y;
    const Vec3 shift = BasketCentreShift(-2, 4, 6, -2);
    EXPECT_FLOAT_EQ(shift.x, -1);
    EXPECT_FLOAT_EQ(shift.y, 0);
    EXPECT_FLOAT_EQ(shift.z, -2);
}

TEST(PairViews, SegmentBarAndFlyingShares) {
    EXPECT_FLOAT_EQ(SegmentFraction(4, 8), 0.5f);
    EXPECT_FLOAT_EQ(SegmentFraction(10, 8), 1);
    EXPECT_FLOAT_EQ(SegmentFraction(2, 0), 1);
    // Three segments: nodes at a third, two thirds and the end; half of segment 1 fills half the bar.
    EXPECT_FLOAT_EQ(SegmentBarFill(1, 3, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SegmentBarFill(2, 3, 1), 1);
    EXPECT_FLOAT_EQ(SegmentBarFill(3, 3, 1), 1);
    EXPECT_FLOAT_EQ(SegmentNodeX(300, 3, 0), 100);
    EXPECT_FLOAT_EQ(SegmentNodeX(300, 3, 2), 300);

    struct Case {
        int amount, max;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {23, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 5}},
        {3, 10, {1, 1, 1}},
        {10, 10, std::vector<int>(10, 1)},
        {0, 10, {}},
        {7, 1, {7}},
    };
    for (const Case& c : cases) {
        const std::vector<int> shares = FlyingShares(c.amount, c.max);
        EXPECT_EQ(shares, c.shares) << c.amount;
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.amount);
    }
}

TEST(PairModeRules, WhereTheModesPart) {
    const std::vector<int> pool{5, 3, 9, 1};
    const std::vector<int> unlocked{1, 3, 5};
    const std::vector<Match3::DetailTile> details{{-1, 2}, {-1, 2}, {-1, 2}, {-1, 2}, {-1, 2}};
    // The triple mode's draw passes over named ids only; the pair mode's over locked ones too, wrapping on.
    EXPECT_EQ(tilematch::DrawTiles(tilematch::kMatch3Rules, details, pool, &unlocked),
              Match3::DrawDetailTiles(details, pool));
    EXPECT_EQ(tilematch::DrawTiles(tilematch::kZiriz2Rules, details, pool, &unlocked),
              (std::vector<int>{5, 3, 1, 5, 3}));
    EXPECT_FALSE(tilematch::EntryTakesLife(tilematch::kMatch3Rules, 0));
    EXPECT_TRUE(tilematch::EntryTakesLife(tilematch::kZiriz2Rules, 0));
    EXPECT_FALSE(tilematch::EntryTakesLife(tilematch::kZiriz2Rules, 30));
    EXPECT_TRUE(tilematch::TimeUpEnds(tilematch::kMatch3Rules, true));
    EXPECT_FALSE(tilematch::TimeUpEnds(tilematch::kMatch3Rules, false));
    EXPECT_TRUE(tilematch::TimeUpEnds(tilematch::kZiriz2Rules, false));
}

// The run of losses against the threshold: the settings' 3 until the server's 5 is in.
TEST(PairLoseProgress, TheLossesAgainstTheRemoteThreshold) {
    using CodeUtility::ProgressState;
    const struct {
        int losses;
        ProgressState before, after;
    } cases[] = {
        {2, ProgressState::NORMAL, ProgressState::NORMAL},       {3, ProgressState::MAX_ADS, ProgressState::NORMAL},
        {4, ProgressState::THRESHOLD, ProgressState::NORMAL},    {5, ProgressState::THRESHOLD, ProgressState::MAX_ADS},
        {6, ProgressState::THRESHOLD, ProgressState::THRESHOLD},
    };
    for (const auto& c : cases) {
        UserProperty::userContLose.Set(c.losses);
        EXPECT_EQ(CodeUtility::GetCurrentLoseProgressState(), c.before) << c.losses;
    }
    FetchRemoteValues({{"threshold_lose", 5}});
    for (const auto& c : cases) {
        UserProperty::userContLose.Set(c.losses);
        EXPECT_EQ(CodeUtility::GetCurrentLoseProgressState(), c.after) << c.losses;
    }
}

} // namespace
} // namespace Ziriz2
