/*
 * Pins down the numeric and text helpers at their edges: rounding, rotations, random streams,
 * dates, encodings and JSON. The cases are mostly ties, parallel or zero vectors, values out of
 * range and damaged input, where a plausible rewrite would differ first. Random tests use fixed
 * seeds, so their counts are the same on each run.
 */
#include <map>

#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/core/ValueJson.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/maths/Vectors.h"
#include "engine/core/text/Base64.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/DateTime.h"
#include "tests/support/Harness.h"

namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    // Ties go to the even neighbour: 2.5 gives 2 and -3.5 gives -4, where rounding away from zero
    // would give 3 for the first.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(RoundToInt(3e9f), INT32_MAX);
    EXPECT_EQ(Saturate<int64_t>(-1e30), INT64_MIN);
    // NaN has no nearest limit and becomes 0.
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(GroupThousands(-123456), "-123,456");
}

TEST(Rotations, TurnAboutZThenXThenYAndComeBack) {
    // The turn about Z takes (1, 0, 0) to (0, 1, 0), and the turn about X takes that to (0, 0, 1).
    // With X first the result would be (0, 1, 0).
    EXPECT_LT(glm::distance(FromEuler({90, 0, 90}) * Vec3(1, 0, 0), Vec3(0, 0, 1)), 1e-5f);
    // Angles come back between 0 and 360, so 310 is not returned as -50.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 200, 310})), Vec3(20, 200, 310)), 1e-2f);
}

TEST(Rotations, LookAlongADirectionAndMeasureAngles) {
    struct Look {
        Vec3 forward;
        Vec3 up;
    };
    // The list includes directions that are not of unit length and two that are parallel to `up`,
    // where a cross product of the two would vanish.
    for (const Look& look : {Look{{0, 0, 1}, {0, 1, 0}}, Look{{1, 0, 0}, {0, 1, 0}}, Look{{0, 0, -3}, {0, 1, 0}},
                             Look{{1, 2, 3}, {0, 1, 0}}, Look{{0, 5, 0}, {0, 1, 0}}, Look{{0, -1, 0}, {0, 1, 0}},
                             Look{{1, 0, 0}, {0, 0, 1}}}) {
        SCOPED_TRACE(testing::Message() << look.forward.x << " " << look.forward.y << " " << look.forward.z);
        const Quat rotation = LookRotation(look.forward, look.up);
        const Vec3 turnedUp = rotation * Vec3(0, 1, 0);
        EXPECT_LT(glm::distance(rotation * Vec3(0, 0, 1), glm::normalize(look.forward)), 1e-5f);
        EXPECT_NEAR(glm::dot(turnedUp, glm::normalize(look.forward)), 0, 1e-5f);
        // Up stays on the side of `up`, unless the two are parallel.
        if (Angle(look.forward, look.up) > 1 && Angle(look.forward, look.up) < 179)
            EXPECT_GT(glm::dot(turnedUp, look.up), 0);
    }
    // A zero vector has no direction to look along, so the result is no turn at all.
    EXPECT_EQ(LookRotation({0, 0, 0}), glm::identity<Quat>());

    const Quat quarter = FromEuler({0, 90, 0});
    EXPECT_NEAR(Angle(RotateTowards(glm::identity<Quat>(), quarter, 30) * Vec3(0, 0, 1), Vec3(0, 0, 1)), 30, 1e-3f);
    // A step larger than the 90 degrees left stops exactly at the target and does not overshoot.
    EXPECT_EQ(RotateTowards(glm::identity<Quat>(), quarter, 120), quarter);

    struct Turn {
        Vec2 from;
        Vec2 to;
        float degrees;
    };
    // Counter-clockwise is positive, opposite vectors give +180, and a zero vector gives 0.
    for (const Turn& turn : {Turn{{1, 0}, {0, 1}, 90}, Turn{{1, 0}, {0, -2}, -90}, Turn{{0, 1}, {0, 1}, 0},
                             Turn{{1, 0}, {-1, 0}, 180}, Turn{{0, 0}, {1, 1}, 0}}) {
        EXPECT_NEAR(SignedAngle(turn.from, turn.to), turn.degrees, 1e-3f);
    }
    EXPECT_NEAR(DirectionAngle({-1, 1}), 135, 1e-3f);
    EXPECT_EQ(DirectionAngle({0, 0}), 0);
    EXPECT_NEAR(Angle({0, 0, 1}, {0, 3, 3}), 45, 1e-3f);
}

TEST(Random, ShuffleForwardReachesEveryOrderEvenly) {
    // Place i takes an item from itself to the end, front first: each of the six orders of three about a sixth.
    RandomStream stream(5);
    std::map<std::vector<int>, int> seen;
    for (int round = 0; round < 6000; ++round) {
        std::vector<int> items{1, 2, 3};
        stream.ShuffleForward(items);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);
    // 6000 rounds over six orders make 1000 each. The spread of such a count is about 29, so 120
    // allows roughly four times that.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 120);
    // The same draws in the other direction give other orders.
    RandomStream forward(9);
    RandomStream backward(9);
    int differ = 0;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> a{1, 2, 3, 4, 5};
        std::vector<int> b = a;
        forward.ShuffleForward(a);
        backward.Shuffle(b);
        differ += a != b;
    }
    EXPECT_GT(differ, 10);
}

TEST(Random, StreamsAreRepeatableAndApart) {
    const auto draw = [](bool withSparks) {
        Random::Seed(7);
        std::vector<int> numbers;
        for (int i = 0; i < 50; ++i) {
            // Drawing from the effects stream must not shift the main one, or adding sparks would
            // change what the game draws.
            if (withSparks) Random::Effects().Unit();
            numbers.push_back(Random::Range(-1, 2));
        }
        return numbers;
    };
    const std::vector<int> numbers = draw(false);
    EXPECT_EQ(numbers, draw(true));
    // The upper end is exclusive: Range(-1, 2) gives -1, 0 and 1. An empty range gives its lower
    // end.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(0, 0), 0);
}

TEST(DateTime, ParsesWhatIsADateAndNothingElse) {
    // 23:30 at an offset of -01:00 is 00:30 UTC on the next day, which after 29 February is 1
    // March.
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:30:00.25-01:00")->ToString(), "2024-03-01T00:30:00.250");
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    // Refused in turn: nothing, a leap day in a common year, hour 24, missing seconds, and a
    // trailing character.
    for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00", "2024-01-01T10:00:00x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // February has no 31st, so the day is cut to the last one of the month.
    EXPECT_EQ(DateTime(2026, 1, 31, 8).AddMonths(1), DateTime(2026, 2, 28, 8));
    EXPECT_EQ(DateTime(2026, 12, 26).Weekday(), DayOfWeek::Saturday);
    // A shift far out of range stops in the last year, 9999, and does not overflow.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e300).Year(), 9999);
}

TEST(Text, EncodingsGoThereAndBackAndRefuseDamage) {
    EXPECT_EQ(EncodeBase64("UserData"), "VXNlckRhdGE=");
    EXPECT_EQ(DecodeBase64("VXNlckRhdGE="), "UserData");
    EXPECT_FALSE(DecodeBase64("VX*l"));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ€😀")), "aЖ€😀");
    // The first two bytes begin a three-byte character that never ends, and C0 80 is an overlong
    // zero. Each becomes one U+FFFD and the `a` between them survives. The literal is split so
    // that the `a` is not read as part of the hex escape.
    EXPECT_EQ(DecodeUtf8("\xe2\x82"
                         "a\xc0\x80"),
              U"\ufffda\ufffd");
}

TEST(Value, JsonKeepsItsOrderAndRefusesHostileText) {
    const std::string json = R"({"b":[1,2.5,null],"a":"x"})";
    EXPECT_EQ(Value::ParseJson(json)->ToJson(), json);
    // A float is written with the fewest digits that give it back, not as the double
    // 0.10000000149.
    EXPECT_EQ(Value(0.1f).ToJson(), "0.1");
    EXPECT_FALSE(Value::ParseJson("{\"a\":"));
    // This text is well formed, so only the depth limit refuses it before nesting can use up the
    // stack.
    EXPECT_FALSE(Value::ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_THAT(ReadJson("{\"a\":").error, testing::HasSubstr("parse error"));
    // The brackets are never closed either, but the limit of 64 is met first and gives the
    // message.
    EXPECT_THAT(ReadJson(std::string(100, '[')).error, testing::HasSubstr("deeper than 64"));
    EXPECT_EQ(ReadJson("[]").error, "");
}

} // namespace
