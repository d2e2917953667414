/*
 * Takes records through reading, storing and loading as assets, with small sample types that stand
 * in for game data. Describe names each field once and serves both directions, so a field read by
 * FromValue is written by ToValue under the same name. REGISTER_CLASS lets a `class` entry in the
 * data choose the type, under a name that includes the namespace, such as sample.Chest. The
 * resource tests then find such records by asset path and check when they are shared and when they
 * are read anew.
 */
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "tests/support/Harness.h"

namespace sample {
namespace {

// The gap and the negative value show that enums are stored by name and not by number or position.
enum class Rarity { Unknown = -1, Common, Rare = 7 };

struct Prize : Record {
    void Describe(Fields& f) override { f.Optional("rarity", rarity); }
    Rarity rarity = Rarity::Common;
};

struct Chest : Prize {
    void Describe(Fields& f) override {
        // The base fields go first, which fixes their place in the stored text: `rarity` stands
        // before `keys`.
        Prize::Describe(f);
        f.Optional("keys", keys);
    }
    int keys = 1;
};
REGISTER_CLASS(Chest);

struct Hoard : Record {
    void Describe(Fields& f) override {
        f.Optional("prizes", prizes);
        f.Optional("counts", counts);
        f.Optional("seen", seen);
        f.Optional("absent", absent);
        f.Optional("empty", empty);
        f.Optional("since", since);
    }
    // Puts 99 back just before storing. The round trip below erases it after loading and still
    // expects `[4,99]`, which proves that this hook ran.
    void OnBeforeStore() override { seen.insert(99); }
    void OnAfterLoad() override { ++loads; }

    std::vector<std::shared_ptr<Prize>> prizes;
    OrderedMap<int, float> counts;
    std::set<int> seen;
    std::optional<std::vector<int>> absent;
    std::optional<std::vector<int>> empty;
    DateTime since;
    int loads = 0;
};
REGISTER_CLASS(Hoard);

TEST(Fields, ARecordComesBackFromItsSavedText) {
    // The text holds the awkward cases: a null among the prizes, a derived prize that needs its
    // `class`, map keys out of numeric order (9 before 2), and a null optional beside an empty
    // one. All of them must come back unchanged.
    const std::string json =
        R"({"prizes":[{"rarity":"Unknown"},null,{"rarity":"Rare","keys":3,"class":"sample.Chest"}],)"
        R"("counts":{"9":0.1,"2":5.0},"seen":[4,99],"absent":null,"empty":[],)"
        R"("since":"2026-03-04T05:06:07.000"})";
    auto hoard = FromValue<Hoard>(*Value::ParseJson(json));
    EXPECT_EQ(hoard.loads, 1);
    EXPECT_EQ(dynamic_cast<Chest&>(*hoard.prizes[2]).keys, 3);
    hoard.seen.erase(99);
    EXPECT_EQ(ToValue(hoard).ToJson(), json);
}

TEST(Fields, DataMayHoldUnknownFieldsButNotWrongOnes) {
    EXPECT_NO_THROW(FromValue<Hoard>(Yaml("{retired: 1}")));
    // In turn: a number where a list belongs, a map key that is no integer, a class that is no
    // Prize, a text that is no date, and a root that is no map.
    for (const char* yaml :
         {"{seen: 3}", "{counts: {x: 1}}", "{prizes: [{class: sample.Hoard}]}", "{since: soon}", "7"}) {
        EXPECT_THROW(FromValue<Hoard>(Yaml(yaml)), std::runtime_error) << yaml;
    }
}

TEST(Resources, GiveOneRecordForEachAssetOfTheRightClass) {
    AddContent("test/deep/Hoard.asset.yaml", "{class: sample.Hoard, seen: [1]}");
    const auto hoard = Finish(Resources::LoadAsync<Hoard>("GameAssets/Hoard"));
    ASSERT_TRUE(hoard);
    // The full id and the GameAssets path lead to the same record, not to two equal ones.
    EXPECT_EQ(Resources::Load<Hoard>("test/deep/Hoard"), hoard);
    // The asset exists but its class is no Chest, so the result is empty and nothing is thrown.
    EXPECT_FALSE(Resources::Load<Chest>("GameAssets/Hoard"));
    EXPECT_FALSE(Resources::Load<Hoard>("GameAssets/Missing"));
}

// A record holds what it read, and the asset's values are unpacked only while it reads them: read again after an
// unload, it is a new record as the asset stands.
TEST(Resources, KeepTheRecordAndNotTheValuesItWasReadFrom) {
    AddContent("test/kept/Kept.asset.yaml", "{class: sample.Hoard, seen: [1, 2]}");
    const Document* document = Content::Find("test/kept/Kept", "asset");
    ASSERT_TRUE(document);
    const auto hoard = Resources::Load<Hoard>("GameAssets/Kept");
    ASSERT_TRUE(hoard);
    EXPECT_EQ(hoard->seen, (std::set<int>{1, 2}));
    // The document has dropped its values although the record stays loaded, so
    // Resources::IsUnpacked answers for the record and Document::IsUnpacked for the values.
    EXPECT_FALSE(document->IsUnpacked());
    EXPECT_TRUE(Resources::IsUnpacked("GameAssets/Kept"));
    Resources::Unload("GameAssets/Kept");
    const auto again = Resources::Load<Hoard>("GameAssets/Kept");
    ASSERT_TRUE(again);
    EXPECT_NE(again, hoard);
    EXPECT_EQ(again->seen, hoard->seen);
}

} // namespace
} // namespace sample
