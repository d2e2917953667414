// The settings asset: level and skin lookups, palettes, the shop and the unlockable items.
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Image.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/tubes/PourAnimationConfig.h"
#include "games/watersort/tubes/TubeController.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

// The second level 7 is passed over and the null entry skipped, so the four entries give two
// levels, 7 and 8. Null skins are skipped as well. An id that is not there gives null, which
// callers have to check.
TEST(WaterSortConfig, LevelsMapByTheirFirstId) {
    AddContent("test/WaterSortConfig.asset.yaml", R"(
class: CoreKavo.WaterSortConfig
levelConfigs:
  - {id: 7, name: first}
  - {id: 7, name: second}
  - null
  - {id: 8, name: eight}
tubeConfigs:
  - null
  - {id: 3, name: skin}
)");
    WaterSortConfig::Reload();
    const WaterSortConfig* config = WaterSortConfig::Ins();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->FindLevel(7)->name, "first");
    EXPECT_EQ(config->TotalLevels(), 2);
    const LevelDetailConfig* found = nullptr;
    EXPECT_FALSE(config->TryFindLevel(9, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(config->FindTube(3)->name, "skin");
    EXPECT_EQ(config->FindTube(0), nullptr);
    // A config with no entries can be rebuilt and asked too; it finds nothing.
    WaterSortConfig empty;
    empty.RebuildLevelDictionary();
    EXPECT_EQ(empty.TotalLevels(), 0);
    EXPECT_EQ(empty.FindLevel(1), nullptr);
}

TEST(WaterSortConfig, ShippedDefaultsAndContent) {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    ASSERT_TRUE(config);
    EXPECT_EQ(WaterSortConfig::MaxCapacity, 4);
    EXPECT_EQ(config->totalTubes, 15);
    EXPECT_EQ(config->levelTutGroup, 4);
    EXPECT_EQ(config->levelCompleteReward.contentId, 1589423867);
    // Both palettes have to hold the ids 0 to 11, as a level names its colours by id whichever
    // palette is in use. A palette that does not exist gives null.
    for (const int palette : {0, 1}) {
        ASSERT_TRUE(config->FindFirstColor(palette)) << palette;
        for (int colour = 0; colour < 12; ++colour) EXPECT_TRUE(config->FindColor(palette, colour)) << colour;
    }
    EXPECT_EQ(config->FindColor(5, 0), nullptr);
    EXPECT_EQ(config->FindDefaultColor(0), config->FindColor(0, 0));
    // Every count of tubes that a board reaches has rows and a geometry, the continues' extra tubes too.
    for (int count = 1; count <= config->totalTubes + 2; ++count) {
        const RowDistributionDetail* split = config->rowDistributionConfig.Find(count);
        ASSERT_TRUE(split) << count;
        // The rows must add up to the count exactly, or a tube would have no place or a place no
        // tube.
        EXPECT_EQ(split->Total(), count);
        EXPECT_TRUE(config->rowDistributionConfig.FindLayout(split->layoutId)) << count;
    }
}

// The colour's place in CIE L*a*b*, where a distance of about 2 is the least an eye sees beside another.
glm::vec3 Lab(const Color& colour) {
    // Undoes the sRGB curve, since the weights below hold for linear light. Alpha takes no part.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const float r = linear(colour.r), g = linear(colour.g), b = linear(colour.b);
    // X and Z are divided by those of the D65 white, whose Y is 1. White thus comes out near 1 in
    // all three, which gives L = 116 - 16 = 100 with a and b near 0.
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // The straight piece near zero stands in for the cube root, which is too steep there.
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TEST(WaterSortPalette, EveryTwoLiquidsOfAPaletteAreToldApartAtAGlance) {
    // Far above what an eye can tell at all: two tubes side by side read as two colours without a second look.
    constexpr float AtAGlance = 24;
    for (const PaletteAsset& palette : WaterSortConfig::Ins()->palettesConfig.palettes) {
        // The inner loop starts after the outer index, so a pair is measured once and no colour
        // against itself; twelve colours make 66 pairs.
        for (size_t i = 0; i < palette.colors.size(); ++i) {
            for (size_t j = i + 1; j < palette.colors.size(); ++j) {
                const ColorLiquidConfig& one = palette.colors[i];
                const ColorLiquidConfig& other = palette.colors[j];
                EXPECT_GE(glm::distance(Lab(one.color), Lab(other.color)), AtAGlance)
                    << palette.name << ": " << one.name << " and " << other.name;
            }
        }
    }
}

// Digits are read as red, green, blue, alpha: 80 is 128 of 255, or 0.502. Text that can't be read
// leaves the colour as it was, while an empty text sets white.
TEST(WaterSortPalette, HexAndColour) {
    ColorLiquidConfig colour;
    colour.hex = "FF000080";
    colour.HexToColor();
    EXPECT_FLOAT_EQ(colour.color.r, 1);
    EXPECT_FLOAT_EQ(colour.color.g, 0);
    EXPECT_NEAR(colour.color.a, 0.502f, 1e-3);
    colour.hex = "XYZ";
    colour.HexToColor();
    EXPECT_NEAR(colour.color.a, 0.502f, 1e-3) << "unparsed digits leave the colour";
    colour.hex = "red";
    colour.HexToColor();
    EXPECT_NEAR(colour.color.a, 0.502f, 1e-3) << "digits only, not names";
    colour.hex = "";
    colour.HexToColor();
    EXPECT_EQ(colour.color, Color::White());
    // On the way back 0.5 times 255 is 127.5 and must come out as 80, so the value is rounded;
    // cutting it off would give 7F.
    colour.color = {0, 0.5f, 1, 1};
    colour.ColorToHex();
    EXPECT_EQ(colour.hex, "0080FFFF");
}

// Entries are matched by their place and not by their id: the single colour with id 6 takes the
// first define's 5 and keeps its name, and the two missing ones are added with 6 and 7. Null
// defines change nothing.
TEST(WaterSortPalette, ValidColorsGivesMissingIdsByIndex) {
    PaletteAsset palette;
    palette.colors.emplace_back().id = 6;
    palette.colors[0].name = "authored";
    std::vector<ColorLiquidConfig> defines(3);
    defines[0].id = 5;
    defines[1].id = 6;
    defines[2].id = 7;
    palette.ValidColors(&defines);
    ASSERT_EQ(palette.colors.size(), 3u);
    EXPECT_EQ(palette.colors[0].id, 5);
    EXPECT_EQ(palette.colors[0].name, "authored");
    EXPECT_EQ(palette.colors[1].id, 6);
    EXPECT_EQ(palette.colors[2].id, 7);
    palette.ValidColors(nullptr);
    EXPECT_EQ(palette.colors.size(), 3u);
}

// The five colours held before are dropped for the two copied. An empty source and a null one both
// clear the palette, so a caller that means to keep its colours must not pass null.
TEST(WaterSortPalette, CopyFromReplacesTheColoursWithCopiesOfTheirOwn) {
    std::vector<ColorLiquidConfig> source(2);
    source[0].id = 3;
    source[0].hex = "FF0000FF";
    source[0].color = {1, 0, 0, 1};
    source[1].id = 4;
    source[1].topColor = {0, 0, 1, 1};
    PaletteAsset palette;
    palette.colors.resize(5);
    palette.CopyFrom(&source);
    ASSERT_EQ(palette.colors.size(), 2u);
    EXPECT_EQ(palette.colors[0].hex, "FF0000FF");
    EXPECT_EQ(palette.colors[0].color, source[0].color);
    EXPECT_EQ(palette.colors[1].topColor, source[1].topColor);
    // What the new ids are is left open; the test asks just that the pair 3 and 4 is not carried
    // over.
    EXPECT_FALSE(palette.colors[0].id == 3 && palette.colors[1].id == 4) << "copies take new ids";
    const std::vector<ColorLiquidConfig> none;
    palette.CopyFrom(&none);
    EXPECT_TRUE(palette.colors.empty());
    palette.colors.resize(1);
    palette.CopyFrom(nullptr);
    EXPECT_TRUE(palette.colors.empty());
}

// A price equal to the balance can be paid: 100 of 100 leaves 0 and adds the quantity of 2 to the
// stat. Buy returns the quantity added, so 0 stands for a purchase that did not happen, and then
// the stat stays untouched.
TEST(WaterSortShop, BuysAtTheExactBalance) {
    const Ref<zelto::Currency> coins = zelto::UserCurrency::Get(1002);
    ASSERT_TRUE(coins);
    coins->SetValue(100);
    const zelto::UserStatId stat = 448484164;
    // The stat is compared with its value before the purchase, so the test does not depend on what
    // the player data already holds.
    const int before = zelto::UserData::Stat(stat).AsInt();
    ShopItemConfig item;
    item.statId = stat;
    item.price = {1002, 100};
    item.quantity = 2;
    EXPECT_TRUE(item.CanBuy());
    EXPECT_EQ(item.Buy(), 2);
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_EQ(zelto::UserData::Stat(stat).AsInt(), before + 2);
    EXPECT_FALSE(item.CanBuy());
    EXPECT_EQ(item.Buy(), 0);
    EXPECT_EQ(zelto::UserData::Stat(stat).AsInt(), before + 2);
    // A price in no currency the player has is not bought, and says so.
    LogCapture log;
    item.price = {424242, 1};
    EXPECT_FALSE(item.CanBuy());
    EXPECT_EQ(item.Buy(), 0);
    EXPECT_TRUE(log.Has("No currency 424242"));
}

// Add refuses an id already held, a negative id and null.
TEST(WaterSortUnlocks, FindsAndRefusesDuplicates) {
    UnlockStatConfig config;
    const auto asset = [](int id, int unlockId, int stat, int value) {
        UnlockStatAsset a;
        a.id = id;
        a.unlockStatId = unlockId;
        a.requireStatId = stat;
        a.requireValue = value;
        return a;
    };
    const UnlockStatAsset a = asset(1, 10, 5, 3);
    const UnlockStatAsset b = asset(2, 20, 5, 4);
    const UnlockStatAsset c = asset(3, 30, 6, 1);
    EXPECT_TRUE(config.Add(&a) && config.Add(&b) && config.Add(&c));
    EXPECT_FALSE(config.Add(&a));
    const UnlockStatAsset negative = asset(-2, 0, 0, 0);
    EXPECT_FALSE(config.Add(&negative));
    EXPECT_FALSE(config.Add(nullptr));
    EXPECT_EQ(config.FindById(-1), nullptr);
    EXPECT_EQ(config.FindById(2)->unlockStatId, 20);
    EXPECT_EQ(config.FindByUnlockId(30)->id, 3);
    // Value 3 meets the first asset's 3 but not the second's 4, and the third asks for another
    // stat. The result points into config.assets, so such pointers must not be kept across the
    // push_back calls below, which may move the elements.
    EXPECT_EQ(config.FindStatsUnlocked(5, 3), (std::vector<const UnlockStatAsset*>{&config.assets[0]}));
    EXPECT_FALSE(config.HasDuplicateUnlockIds());
    // Pushed straight into the list to get past the refusal in Add. The ids now run 1, 2, 3, 2, 1,
    // 2, and the repeated ones are given once each, in the order in which they first repeat.
    // Despite the method's name it is id that counts: the unlock id 0, held three times, is not
    // reported.
    config.assets.push_back(asset(2, 0, 0, 0));
    config.assets.push_back(asset(1, 0, 0, 0));
    config.assets.push_back(asset(2, 0, 0, 0));
    EXPECT_EQ(config.GetDuplicateUnlockIds(), (std::vector<int>{2, 1}));
    UnlockStatAsset unset;
    EXPECT_FALSE(unset.CanUnlock());
    EXPECT_EQ(unset.prefixValue, "Lv.");
    // The required value is not shown as it stands: 3 reads as 1.3 and 10 as 7. The prefix is put
    // in front unchanged, so a space has to be part of it.
    unset.requireValue = 3;
    EXPECT_EQ(unset.UnlockText(), "Lv.1.3") << "a tutorial level";
    unset.requireValue = 10;
    unset.prefixValue = "Level ";
    EXPECT_EQ(unset.UnlockText(), "Level 7");
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

// Each skin is built for the board's capacity of 4 and for the extra tube's 1. The extra one is
// halved on its Model child while the root keeps scale 1, as a root scaled unevenly would distort
// the tube when it turns.
TEST(WaterSortSkins, BothSkinsBuildTheBoardTubeAndTheExtraTube) {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    ASSERT_TRUE(config);
    for (const int skin : {0, 1}) {
        const TubeConfig* tubes = config->FindTube(skin);
        ASSERT_TRUE(tubes) << skin;
        for (const int capacity : {WaterSortConfig::MaxCapacity, 1}) {
            const Template<>* prefab = tubes->GetPrefab(capacity);
            // Checks both the pointer and the template behind it, since a prefab that is listed
            // but empty can't be instantiated.
            ASSERT_TRUE(prefab && *prefab) << skin << " " << capacity;
            const Ref<Node> tube = prefab->Instantiate();
            EXPECT_TRUE(tube->Get<TubeController>()) << prefab->id;
            EXPECT_FLOAT_EQ(tube->FindDescendant("Model")->LocalScale().y, capacity == 1 ? 0.5f : 1.0f) << prefab->id;
            EXPECT_FLOAT_EQ(tube->LocalScale().y, 1) << "a halved tube still tilts as a whole";
            tube->Destroy();
        }
    }
    const Ref<Node> frost = config->FindTube(1)->GetPrefab(4)->Instantiate();
    EXPECT_NE(frost->FindDescendant("Glass")->Get<Image>()->GetColor(), Color::White());
}

} // namespace
} // namespace CoreKavo

namespace CoreKavo {
namespace {

// Capacity 2 lies as far from 1 as from 3 and takes the lower entry, and so does height 3 between
// 2 and 4. Values beyond either end take the entry at that end: 0 gives 80 and 9 gives 60.
TEST(WaterSortPour, AnglesAndTimesTakeTheNearestEntry) {
    AddContent("test/PourAnimationConfig.asset.yaml", R"(
class: CoreKavo.PourAnimationConfig
pourData: [{capacity: 1, angle: 80}, {capacity: 3, angle: 60}]
timeData: [{height: 2, time: 0.4}, {height: 4, time: 0.8}]
waterWaveDatas: [{state: Idle, waveHeight: 0.02}, {state: Pouring, waveHeight: 0.09}]
)");
    PourAnimationConfig::Reload();
    const PourAnimationConfig& config = *PourAnimationConfig::Ins();
    const std::pair<int, float> angles[] = {{0, 80}, {1, 80}, {2, 80}, {3, 60}, {9, 60}};
    for (const auto& [capacity, angle] : angles)
        EXPECT_FLOAT_EQ(config.FindAnglePour(capacity).angle, angle) << capacity;
    const std::pair<int, float> times[] = {{1, 0.4f}, {3, 0.4f}, {4, 0.8f}, {6, 0.8f}};
    for (const auto& [height, time] : times) EXPECT_FLOAT_EQ(config.FindTimePour(height), time) << height;
    EXPECT_FLOAT_EQ(config.FindWaterWaveData(WaveState::Pouring).waveHeight, 0.09f);
    // This state has no entry in the data and gets the first one, Idle's 0.02.
    EXPECT_FLOAT_EQ(config.FindWaterWaveData(WaveState::Recieved).waveHeight, 0.02f);
    // With no time data at all the answer is a fixed 0.5, so a pour still has a length.
    EXPECT_FLOAT_EQ(PourAnimationConfig().FindTimePour(2), 0.5f);
}

} // namespace
} // namespace CoreKavo
