/*
 * Pins down the edge cases of the list, array and map helpers, such as empty input, absent values,
 * duplicates, ties and NaN. Where there is nothing to return, some helpers give a default value
 * and others throw, and the tests fix which does which. Random picks are checked both by the
 * values they can give and by the draws they take from the seeded stream.
 */
#include "framework/core/collections/ArrayExt.h"
#include "framework/core/collections/DictionaryExt.h"
#include "tests/support/Harness.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Numbers = std::vector<int>;

struct Entry {
    std::string name;
    float score = 0;
};

template <class Pick>
std::set<int> Outcomes(Pick pick) {
    std::set<int> outcomes;
    // A hundred draws make it practically certain that each of a few possible values turns up, so
    // the set can be compared exactly.
    for (int i = 0; i < 100; ++i) outcomes.insert(pick());
    return outcomes;
}

TEST(Collections, RemovalsGoByEquality) {
    Numbers list{1, 2, 1};
    // The last value is returned but the first element equal to it is removed, so 1, 2, 1 becomes
    // 2, 1.
    EXPECT_EQ(ListExt::Pop(list), 1);
    EXPECT_THAT(list, ElementsAre(2, 1));

    list = {1, 2, 3, 4, 5, 3};
    EXPECT_THAT(ListExt::RemoveAll(list, [](int n) { return n % 2 == 0; }), ElementsAre(2, 4));
    EXPECT_EQ(ListExt::RemoveAll(list, {3, 9}), 2);
    EXPECT_EQ(ListExt::Remove(list, [](int n) { return n > 1; }), 5);
    EXPECT_EQ(ListExt::Shift(list), 1);

    EXPECT_EQ(ListExt::RemoveLast(list), 0);
    EXPECT_THROW(ListExt::PopRandom(list), std::out_of_range);
    EXPECT_THROW(ListExt::Shift(list), std::out_of_range);
}

TEST(Collections, RandomPicksAvoidTheirExceptionsAndAlwaysEnd) {
    // With as many exceptions as items the result is 0 even if none of them matches, as for 7
    // without 8. In the last case there are fewer, yet they cover every item, and the pick must
    // still end.
    const struct {
        Numbers items;
        Numbers excepts;
        std::set<int> outcomes;
    } cases[] = {
        {{}, {}, {0}},         {{7}, {}, {7}},           {{7}, {8}, {0}}, {{1, 2, 3}, {1}, {2, 3}},
        {{1, 2}, {8, 9}, {0}}, {{1, 1, 2}, {1, 2}, {0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcomes([&] { return ListExt::Random(c.items, c.excepts); }), c.outcomes);

    const auto lone = std::make_shared<int>();
    EXPECT_EQ(ListExt::Random(std::vector{lone}, {nullptr}), lone);

    // Without a stated exception an array pick avoids 0, while an array of one gives its item even
    // when that is excluded.
    EXPECT_THAT(Outcomes([] { return ArrayExt::Random(std::array{0, 3}); }), ElementsAre(3));
    EXPECT_EQ(ArrayExt::Random(std::array{5}, 5), 5);
    EXPECT_EQ(ArrayExt::Random(std::array{5, 5}, 5), 0);

    // A pick with exceptions draws over every place, and again while it lands on one: it takes from the rules' stream
    // what the rules say, so that a seeded game plays the same.
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Random::Seed(seed);
        RandomStream expected = Random::Rules();
        size_t place = 0;
        while ((place = expected.Index(3)) == 0) {
        }
        EXPECT_EQ(ListExt::Random(Numbers{1, 2, 3}, {1}), static_cast<int>(place) + 1) << seed;
        // Equal next bits show that the pick took the same number of draws as the loop above.
        EXPECT_EQ(Random::Rules().NextBits(), expected.NextBits()) << seed;
        Random::Seed(seed);
        expected = Random::Rules();
        while ((place = expected.Index(2)) == 0) {
        }
        EXPECT_EQ(ArrayExt::Random(std::array{0, 3}), 3);
        EXPECT_EQ(Random::Rules().NextBits(), expected.NextBits()) << seed;
    }

    EXPECT_THAT(ListExt::RandomMany(Numbers{1, 2, 3}, 2, {2}), ElementsAre(1, 3));
    const Numbers picks = ListExt::RandomMany(Numbers{1, 2, 3, 4}, 3);
    EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 3u);
}

TEST(Collections, ExtremesKeepTheFirstOfEqualsAndSkipNan) {
    std::vector<Entry> entries{{"nan", NAN}, {"low", 2}, {"first", 7}, {"second", 7}};
    EXPECT_EQ(ListExt::MaxBy(entries, &Entry::score).name, "first");
    EXPECT_EQ(ListExt::MinBy(entries, &Entry::score).name, "low");
    // The 7 is a score to beat; no entry exceeds it, so a default entry comes back.
    EXPECT_EQ(ListExt::MaxBy(entries, &Entry::score, 7).name, "");

    // NaN has to go first, since it has no place in a sort order.
    ListExt::Shift(entries);
    ListExt::SortDesc(entries, &Entry::score);
    EXPECT_THAT(ListExt::Map(entries, &Entry::name), ElementsAre("first", "second", "low"));
}

TEST(Collections, NeighboursAndSlices) {
    const Numbers list{1, 2, 3};
    EXPECT_EQ(ListExt::Next(list, 3), 0);
    EXPECT_EQ(ListExt::Next(list, 3, true), 1);
    // An absent value behaves as if it stood at place -1, so its successor is the first item.
    EXPECT_EQ(ListExt::Next(list, 9), 1);
    EXPECT_EQ(ListExt::Prev(list, 1, true), 3);
    EXPECT_THROW(ListExt::Prev(list, 9), std::out_of_range);
    // Items are compared and returned through the selector, as -1, -2, -3; without wrapping, the
    // last one stays where it is.
    EXPECT_EQ(ListExt::Next(list, -3, std::negate{}, false), -3);
    EXPECT_EQ(ListExt::Next(list, -3, std::negate{}), -1);

    EXPECT_THAT(ListExt::SubList(list, 1, 5), ElementsAre(2, 3));
    EXPECT_THAT(ListExt::SubList(list, 1, 5, true), ElementsAre(2, 3, 1));
    EXPECT_THAT(ListExt::SubList(list, 3, 5, true), ElementsAre());
    EXPECT_THAT(ListExt::Map(list, [](int n, int position) { return n * position; }), ElementsAre(0, 2, 6));
}

TEST(Collections, MapsKeepTheOrderInWhichKeysWereFirstSeen) {
    const std::vector<Entry> entries{{"b", 1}, {"a", 2}, {"b", 3}};
    auto last = ListExt::ToMap(entries, &Entry::name, &Entry::score);
    EXPECT_THAT(last, ElementsAre(Pair("b", 3), Pair("a", 2)));
    EXPECT_THAT(ListExt::ToListMap(entries, &Entry::name, &Entry::score)["b"], ElementsAre(1, 3));
    EXPECT_THAT(ListExt::ToMapCount(entries, &Entry::name), ElementsAre(Pair("b", 2), Pair("a", 1)));

    const auto length = [](const std::string& key) { return key.size(); };
    // Both keys have length 1, so they collide and the later value, 2, wins.
    EXPECT_THAT(DictionaryExt::Convert(last, length, std::negate{}), ElementsAre(Pair(1u, -2)));

    const auto broken = []() -> float { throw std::runtime_error("broken"); };
    // The factory throws if called, so this shows that an existing key doesn't call it. A throw
    // for a new key must leave no entry behind.
    EXPECT_EQ(DictionaryExt::GetOrCreate(last, "a", broken), 2);
    EXPECT_THROW(DictionaryExt::GetOrCreate(last, "c", broken), std::runtime_error);
    EXPECT_FALSE(last.Contains("c"));
}

} // namespace
