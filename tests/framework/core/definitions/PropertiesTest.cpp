/*
 * Pins down the values beneath the property catalogues: stat arithmetic and casts, attribute
 * values, rows that edit a property table, and assets that are given directly or loaded late.
 * Several tests go through ToValue and FromValue, so the stored form and the defaults are fixed
 * along with the behaviour.
 */
#include <limits>

#include "framework/core/definitions/properties/BaseObjectDefinition.h"
#include "framework/core/definitions/properties/FlexibleAsset.h"
#include "framework/core/definitions/properties/StatValue.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "tests/support/Harness.h"

using namespace zelto;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(StatValue, ArithmeticStopsAtTheEndsOfItsKind) {
    using Int = std::numeric_limits<int>;
    constexpr float Largest = std::numeric_limits<float>::max();
    EXPECT_EQ(StatValue(Int::max()) + 1, Int::max());
    EXPECT_EQ(StatValue(Int::min()) - 1, Int::min());
    // The true result is 2147483648, one more than an int holds. Negating the operand and adding
    // it would overflow before any clamp could act.
    EXPECT_EQ(StatValue(0) - Int::min(), Int::max());
    // The sum, 6e38, is beyond the largest float of about 3.4e38. It has to stop at that finite
    // value and not become infinity.
    EXPECT_EQ(StatValue(3e38f) + 3e38f, Largest);
    EXPECT_EQ(StatValue(-3e38f) - 3e38f, -Largest);
    EXPECT_EQ(StatValue(2.5f) - 1.0f, 1.5f);
}

TEST(StatValue, KindsMixOnlyWhenAskedTo) {
    // The left operand decides the kind. The right one is asked for that kind, so the message
    // names the right operand's own type.
    EXPECT_THAT([] { StatValue(1) + 1.0f; },
                ThrowsMessage<InvalidCastError>(
                    StrEq("Cannot cast this StatValue instance into an integer, because it contains a Float value.")));
    EXPECT_THAT([] { StatValue(1.0f) + 1; },
                ThrowsMessage<InvalidCastError>(
                    StrEq("Cannot cast this StatValue instance into a float, because it contains a Int value.")));
    // Zero has the same bits in both kinds, so equality has to compare the kind as well. NaN stays
    // unequal to itself, which rules out comparing stored bits alone.
    EXPECT_NE(StatValue(0), StatValue(0.0f));
    EXPECT_NE(StatValue(NAN), StatValue(NAN));
    // An explicit conversion cuts towards zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(StatValue(-2.7f).AsInt(), -2);
    EXPECT_EQ(StatValue(5).AsDouble(), 5.0);
}

TEST(StatValue, IsStoredAsItsTypeAndBits) {
    // The integer field carries the float's raw bits: 1.5f is 0x3FC00000, which is 1069547520 in
    // decimal.
    EXPECT_EQ(ToValue(StatValue(1.5f)).ToJson(), R"({"m_Type":1,"m_IntValue":1069547520})");
    EXPECT_EQ(FromValue<StatValue>(ToValue(StatValue(1.5f))), 1.5f);
    // An empty map reads as the integer 0, while a bare number with a decimal point reads as a
    // Float.
    EXPECT_EQ(FromValue<StatValue>(Yaml("{}")), 0);
    EXPECT_EQ(FromValue<StatValue>(Yaml("3.0")), 3.0f);
}

TEST(AttributeValue, RefusesAnotherTypeAndStaysAsItWas) {
    AttributeValue value = "Ann";
    // The type is fixed by the first value, here text. A refused SetValue must leave that text in
    // place, and asking for a prefab gives an empty result, not an exception.
    EXPECT_THROW(value.SetValue(Template<>{"kit/button"}), InvalidCastError);
    EXPECT_EQ(std::string(value), "Ann");
    EXPECT_FALSE(value.AsPrefab());
}

TEST(PropertyRows, AreGroupedByKindAndWrittenBackOnStore) {
    auto table = FromValue<BaseObjectDefinition>(
        Yaml("{times: [{name: Gift}], attributes: [{name: UserId}], stats: [{name: Vip}]}"));
    auto& rows = table.propertyDefinitions;
    ASSERT_EQ(rows.size(), 3u);
    // Rows come as stats, attributes, times, whatever the order in the YAML: row 0 is Vip, row 1
    // UserId and row 2 Gift.
    EXPECT_EQ(rows[0].ValueType(), "Int");
    EXPECT_FALSE(rows[1].drawSync);

    rows[2].SetDisplayName("Next gift");
    rows[0].SetSync(false);
    // The edits were made on the rows, so converting the table has to carry them back into the
    // lists that FindTime and FindStat search.
    const auto stored = FromValue<BaseObjectDefinition>(ToValue(table));
    EXPECT_EQ(stored.FindTime("Gift")->displayName, "Next gift");
    EXPECT_FALSE(stored.FindStat("Vip")->sync);
    EXPECT_EQ(stored.FindStat("vip"), nullptr);
}

TEST(UserProperties, TheShippedOnesAreWhatSeedingGives) {
    UserPropertyDefinition seeded;
    ASSERT_TRUE(seeded.Init());
    // Seeding happens once: a second Init reports false.
    EXPECT_FALSE(seeded.Init());

    const UserPropertyDefinition& shipped = UserPropertyAsset::Ins()->properties;
    const auto expectSame = [](auto seed, const auto* authored) {
        ASSERT_TRUE(authored);
        // Ids may differ between the two, so the authored one is copied over before the rest is
        // compared as JSON.
        seed.id = authored->id;
        EXPECT_EQ(ToValue(seed).ToJson(), ToValue(*authored).ToJson());
    };
    expectSame(seeded.stats.at(0), shipped.FindStat("Vip"));
    for (const AttributeDefinition& text : seeded.attributes) expectSame(text, shipped.FindAttribute(text.name));
}

TEST(LazyAsset, AFailureReachesAllWhoWaitAndTheNextCallTriesAgain) {
    AssetReferenceDetail detail;
    detail.assetReference = "test/late";
    const Task<> first = detail.LoadAssetAsync();
    // Both calls come before the content exists and share one load, so finishing the first also
    // settles the second, which is never awaited here.
    const Task<> second = detail.LoadAssetAsync();
    EXPECT_THROW(Finish(first), std::runtime_error);
    EXPECT_TRUE(second.HasFailed());

    AddContent("test/late.yaml", "name: Late");
    // The failure isn't kept, so this call loads anew now that the content is there. Afterwards
    // the asset is held, and a further load is done at once.
    EXPECT_EQ(Finish(detail.GetOrLoadAsync<Template<>>()).id, "test/late");
    EXPECT_TRUE(detail.LoadAssetAsync().IsDone());
    EXPECT_FALSE(detail.AssetAs<Sprite>());
}

TEST(FlexibleAsset, GivesTheDirectAssetUnlessItUsesAReference) {
    EXPECT_EQ(FromValue<FlexibleAsset<Template<>>>(Yaml("{directAsset: kit/dot}")).Get().id, "kit/dot");
    // With useReference set, the direct asset is ignored even though no reference was given, so
    // the result is empty.
    EXPECT_FALSE(FromValue<FlexibleAsset<Template<>>>(Yaml("{directAsset: kit/dot, useReference: true}")).Get());
}
