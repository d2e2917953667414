// The board's rules that are numbers: the fit, the ad-hole grid, the layers' delays, the plates' snap and pushes, and
// the texts and step lists around a stage.
#include "games/screwpuzzle/rules/AdHoleGrid.h"
#include "games/screwpuzzle/rules/BoardFit.h"
#include "games/screwpuzzle/rules/Interstitials.h"
#include "games/screwpuzzle/rules/LayerDelays.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/rules/PlateRules.h"
#include "tests/support/Harness.h"

namespace HZ {
namespace {

Zone ZoneOf(Vec2 min, Vec2 max) {
    Zone zone;
    zone.Add(min);
    zone.Add(max);
    return zone;
}

TEST(BoardFit, ABoardIsShrunkToItsAreaAndNeverEnlarged) {
    struct Case {
        Zone zone;
        Vec2 table;
        float scale;
        Vec2 tableSize;
    };
    // An area of 8 x 10 and a table area of 9 x 12, with a table of 6 x 6 to start from.
    for (const Case& c : {
             Case{ZoneOf({-2, -3}, {2, 3}), {0, 0}, 1, {6, 6}},
             Case{ZoneOf({-8, -2}, {8, 2}), {0, 0}, 0.5f, {9, 6}},
             // Off centre: the farther side counts twice.
             Case{ZoneOf({-1, -1}, {5, 1}), {0, 0}, 0.8f, {9, 6}},
             Case{ZoneOf({0, 0}, {2, 10}), {1, 0}, 0.5f, {6, 12}},
         }) {
        const BoardFit fit = FitBoard(c.zone, c.table, {8, 10}, {9, 12}, {6, 6});
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_FLOAT_EQ(fit.tableSize.x, c.tableSize.x);
        EXPECT_FLOAT_EQ(fit.tableSize.y, c.tableSize.y);
    }
}

// Places a hole wherever a circle of 3r touches no hole circle of radius r.
struct Grid {
    std::vector<Vec2> holes;
    std::vector<Vec2> tried;
    float r = 0.25f;
    std::function<bool(Vec2)> blocked = [](Vec2) { return false; };

    bool TryPlace(Vec2 p) {
        tried.push_back(p);
        if (blocked(p)) return false;
        for (Vec2 hole : holes) {
            if (glm::distance(hole, p) < 4 * r) return false;
        }
        holes.push_back(p);
        return true;
    }
    int Place(int count) {
        return PlaceAdHoles({-1, 0}, {1, 2}, 2 * r, count, [this](Vec2 p) { return TryPlace(p); });
    }
};

TEST(AdHoleGrid, RowsRunFromTheTopOfTheZoneLeftToRight) {
    Grid grid;
    grid.holes = {{-1, 0}, {1, 0}, {0, 2}};
    EXPECT_EQ(grid.Place(1), 1);
    // Row y = 2 from x = -1: (-1, 2) is 1 from (0, 2), free of its circle.
    EXPECT_EQ(grid.tried.front(), Vec2(-1, 2));
    EXPECT_EQ(grid.holes.back(), Vec2(-1, 2));
    EXPECT_EQ(grid.Place(0), 0);
}

TEST(AdHoleGrid, AFullZoneSendsThemAboveThenBelowInTurn) {
    Grid grid;
    grid.blocked = [](Vec2 p) { return p.y >= 0 && p.y <= 2; };
    EXPECT_EQ(grid.Place(4), 4);
    // The row one diameter above the zone takes three (a hole's circle keeps the next point free of it), then the
    // row at -d.
    EXPECT_EQ(grid.holes, (std::vector<Vec2>{{-1, 2.5f}, {0, 2.5f}, {1, 2.5f}, {-1, -0.5f}}));
    // Nowhere free: a bounded search that places nothing.
    Grid nowhere;
    nowhere.blocked = [](Vec2) { return true; };
    EXPECT_EQ(nowhere.Place(2), 0);
}

TEST(LayerDelays, TheBackLayersComeFirstWithinASecond) {
    LayerDelays three;
    for (int layer : {2, 0, 5, 2, 0}) three.AddLayer(layer);
    EXPECT_EQ(three.layers, (std::vector<int>{5, 2, 0}));
    three.Compute();
    EXPECT_FLOAT_EQ(three.DelayOf(5), 0);
    EXPECT_FLOAT_EQ(three.DelayOf(2), 0.3f);
    EXPECT_FLOAT_EQ(three.DelayOf(0), 0.6f);
    EXPECT_FLOAT_EQ(three.totalStartTime, 0.9f);
    LayerDelays five;
    for (int layer = 0; layer < 5; ++layer) five.AddLayer(layer);
    five.Compute();
    EXPECT_FLOAT_EQ(five.delayStartLoopTime, 0.2f);
    EXPECT_FLOAT_EQ(five.totalStartTime, 1);
    EXPECT_FLOAT_EQ(five.DelayOf(0), 0.8f);
}

TEST(PlateRules, ASecondScrewSnapsTheFirstHoleOntoItsScrew) {
    struct Case {
        Vec2 s1, s2, h1, h2;
    };
    for (const Case& c : {Case{{0, 0}, {2, 0}, {-1, 0}, {1, 0}}, Case{{1, 1}, {1, 3}, {-1, 0.5f}, {1, 0.5f}},
                          Case{{-2, 0.5f}, {0.3f, -1.2f}, {0.4f, 0.4f}, {-0.7f, 0.1f}}}) {
        const Pose2D pose = SnapToTwoScrews(c.s1, c.s2, c.h1, c.h2);
        const float a = glm::radians(pose.rotation);
        const auto world = [&](Vec2 h) {
            return pose.position + Vec2(h.x * std::cos(a) - h.y * std::sin(a), h.x * std::sin(a) + h.y * std::cos(a));
        };
        EXPECT_NEAR(glm::distance(world(c.h1), c.s1), 0, 1e-5f);
        // The line through the holes runs along the line through the screws.
        const Vec2 holes = glm::normalize(world(c.h2) - world(c.h1));
        const Vec2 screws = glm::normalize(c.s2 - c.s1);
        EXPECT_NEAR(glm::dot(holes, screws), 1, 1e-5f);
    }
}

TEST(PlateRules, PushesGoAwayFromTheMiddleAndOffTheNearerEnd) {
    EXPECT_EQ(ReleaseDirection(-0.1f), -1);
    EXPECT_EQ(ReleaseDirection(0), 1);
    EXPECT_EQ(ReleaseDirection(3), 1);
    // A plate lying across a screw at x 0.5 slides to the nearer end of it; the highest supports count.
    const Support screw{{0.5f, 1}, 0.25f, 0.75f};
    const Support lowPlate{{0, -2}, -5, 5};
    EXPECT_EQ(SlidingDirection({screw}, 0.0f, 1), -1);
    EXPECT_EQ(SlidingDirection({lowPlate, screw}, 0.7f, -1), 1);
    EXPECT_EQ(SlidingDirection({screw}, 0.5f, -1), -1);
    EXPECT_EQ(SlidingDirection({screw}, 0.5f, 1), 1);
    // The push turns with the plate, but never straight up or down.
    const Vec2 flat = SlidingImpulse(0, 0.5f, -1);
    EXPECT_NEAR(flat.x, -0.5f, 1e-6f);
    const Vec2 upright = SlidingImpulse(90, 0.5f, 1);
    EXPECT_NEAR(upright.x, 0.5f, 1e-6f);
    EXPECT_NEAR(upright.y, 0, 1e-6f);
    const Vec2 steep = SlidingImpulse(60, 1, 1);
    EXPECT_NEAR(std::abs(steep.x), std::sin(glm::radians(60.0f)), 1e-5f);
    EXPECT_LT(std::abs(steep.y), std::abs(steep.x));
}

TEST(PlateRules, TheSwingKeeperPushesOnlyAPlateNearlyAtRest) {
    const float dead = 6;
    SwingTracker wide(0);
    // Swinging between -20 and 20 degrees: damping as usual.
    SwingTracker::Action action = SwingTracker::Action::Push;
    for (float r : {5.0f, 20.0f, 10.0f, -20.0f, -5.0f, 10.0f, 20.0f, 15.0f}) action = wide.Step(r, dead);
    EXPECT_EQ(action, SwingTracker::Action::KeepSwinging);
    SwingTracker narrow(0);
    for (float r : {1.0f, 2.0f, 1.0f, -1.0f, 0.0f, 2.0f, 1.0f}) action = narrow.Step(r, dead);
    EXPECT_EQ(action, SwingTracker::Action::Push);
    EXPECT_EQ(narrow.minRotation, -180);
    SwingTracker middle(0);
    for (float r : {2.0f, 3.0f, 1.0f, -1.0f, 0.0f, 3.0f, 2.0f}) action = middle.Step(r, dead);
    EXPECT_EQ(action, SwingTracker::Action::FreeSwing);
    EXPECT_EQ(SwingImpulse(-3, 0.3f), 0.3f);
    EXPECT_EQ(SwingImpulse(3, 0.3f), -0.3f);
}

TEST(PlateRules, AHoleInsideARimIsFreeUntilTheRimCrossesIt) {
    EXPECT_FALSE(RimCrossesCircle({0, 0}, 0.1f, {0, 0}, 0.3f));
    EXPECT_FALSE(RimCrossesCircle({0.1f, 0}, 0.1f, {0, 0}, 0.3f));
    EXPECT_TRUE(RimCrossesCircle({0.25f, 0}, 0.1f, {0, 0}, 0.3f));
    EXPECT_TRUE(RimCrossesCircle({0.39f, 0}, 0.1f, {0, 0}, 0.3f));
    EXPECT_FALSE(RimCrossesCircle({0.5f, 0}, 0.1f, {0, 0}, 0.3f));
}

TEST(Interstitials, AFreeRunAndARewardedRunFollowTheirOwnLists) {
    struct Case {
        PlayModeRequirement requirement;
        const char* text;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{PlayModeRequirement::FREE, kFreeStreakAdsDefault, {3, 6, 9}},
                          Case{PlayModeRequirement::ADS, kRewardedStreakAdsDefault, {4, 8, 10, 12}},
                          Case{PlayModeRequirement::IAP, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", {}},
                          Case{PlayModeRequirement::FREE, "", {}},
                          // A token that is no whole number is skipped, not fatal.
                          Case{PlayModeRequirement::FREE, "2  x 5 2.5 7", {2, 5, 7}}}) {
        std::vector<int> steps;
        std::vector<int> shown;
        for (int step = 1; step <= 15; ++step) {
            if (IsShowWinInterAds(c.requirement, step, steps, c.text)) shown.push_back(step);
        }
        EXPECT_EQ(shown, c.shown) << c.text;
    }
    // A filled list is kept: a later remote text changes nothing.
    std::vector<int> steps;
    EXPECT_TRUE(IsShowWinInterAds(PlayModeRequirement::FREE, 3, steps, "3"));
    EXPECT_FALSE(IsShowWinInterAds(PlayModeRequirement::FREE, 4, steps, "4"));
}

TEST(Money, TextsOfCash) {
    EXPECT_EQ(ToCommaCash(0), "$0");
    EXPECT_EQ(ToCommaCash(1234567), "$1,234,567");
    struct Case {
        int64_t num;
        const char* text;
    };
    for (const Case& c : {Case{999, "999"}, Case{1000, "1K"}, Case{1500, "1K"}, Case{999999, "999K"},
                          Case{1000000, "1M"}, Case{2750000, "2M"}, Case{10000000000, "10B"}}) {
        EXPECT_EQ(ToShortenNum(c.num), c.text);
    }
    EXPECT_EQ(ReadMoneyLabel(MoneyLabelText(1500)), 1500);
    EXPECT_EQ(ReadMoneyLabel(MoneyLabelText(10000000)), 10000000);
    EXPECT_EQ(ReadMoneyLabel("a lot"), 0);
    EXPECT_EQ(ReadMoneyLabel(""), 0);
}

} // namespace
} // namespace HZ
