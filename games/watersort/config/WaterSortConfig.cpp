/*
 * Reads the mode's settings by field name and answers lookups on them, from levels and tube skins
 * to colours, keys, shop items and unlocks. Levels and skins go through maps built after loading,
 * while the smaller lists are searched in order, so the first match wins. Lookups return pointers
 * into the lists or null, and these hold only while the lists stay unchanged. Validate checks the
 * loaded data across its parts, using the maps, so it needs them built. Buying is the one step
 * that changes player data.
 */
#include "games/watersort/config/WaterSortConfig.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/screens/WaterSortProperty.h"

namespace CoreKavo {

REGISTER_CLASS(BaseDataExt);
REGISTER_CLASS(ColorLiquidConfig);
REGISTER_CLASS(PaletteAsset);
REGISTER_CLASS(PalettesConfig);
REGISTER_CLASS(TubeDetailConfig);
REGISTER_CLASS(TubeConfig);
REGISTER_CLASS(TubeKeyAsset);
REGISTER_CLASS(TubeKeyConfig);
REGISTER_CLASS(WaterSortShopConfig);
REGISTER_CLASS(UnlockStatAsset);
REGISTER_CLASS(UnlockStatConfig);
REGISTER_CLASS(WaterSortConfig);

BaseDataExt::BaseDataExt(std::string name, Sprite icon, std::string description)
    : BaseData(std::move(name)), icon(std::move(icon)), description(std::move(description)) {}

void BaseDataExt::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("icon", icon);
    f.Optional("title", title);
    f.Optional("subTitle", subTitle);
    f.Optional("description", description);
}

std::string BaseDataExt::ToString() const {
    return description.empty() ? name : name + " - " + description;
}

void ColorLiquidConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("hex", hex);
    f.Optional("color", color);
    f.Optional("topColor", topColor);
    f.Optional("topSurface", topSurface);
}

void ColorLiquidConfig::ColorToHex() {
    // ToHex puts a "#" in front, which `hex` is stored without; HexToColor adds it again before
    // parsing.
    hex = color.ToHex().substr(1);
}

void ColorLiquidConfig::HexToColor() {
    if (hex.empty()) {
        color = Color::White();
        return;
    }
    // The cast matters because isxdigit is undefined for negative char values, which non-ASCII
    // text can hold.
    const bool digits = std::ranges::all_of(hex, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    const size_t size = hex.size();
    // Only the short and long forms with or without alpha go on to the parser: "F80" and "FF8800"
    // pass, while "F8" or "GG0000" leave the colour as it was.
    if (!digits || (size != 3 && size != 4 && size != 6 && size != 8)) return;
    if (const std::optional<Color> parsed = Color::Parse("#" + hex)) color = *parsed;
}

void PaletteAsset::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("colors", colors);
}

const ColorLiquidConfig* PaletteAsset::Find(int colorId) const {
    const auto found = std::ranges::find(colors, colorId, &ColorLiquidConfig::id);
    return found == colors.end() ? nullptr : &*found;
}

// Works by position and only ever grows the list. With definitions 1, 2, 3 and colours 1, 2, a
// third colour is appended; ids 1 and 2 are found and left alone, and the entry at index 2 takes
// id 3. Colours beyond the number of definitions are kept.
void PaletteAsset::ValidColors(const std::vector<ColorLiquidConfig>* colorsDefine) {
    if (!colorsDefine || colorsDefine->empty()) return;
    while (colors.size() < colorsDefine->size()) colors.emplace_back();
    for (size_t i = 0; i < colorsDefine->size(); ++i) {
        const int wanted = (*colorsDefine)[i].id;
        if (!Find(wanted)) colors[i].id = wanted;
    }
}

void PaletteAsset::CopyFrom(const std::vector<ColorLiquidConfig>* source) {
    // The list is emptied before the source is read, so the source must not be this palette's own
    // `colors`.
    colors.clear();
    if (!source) return;
    for (const ColorLiquidConfig& color : *source) colors.push_back(Clone(color));
}

// Overwrites each `hex` from its colour. SyncAllHexToColor goes the other way, so call the one
// whose source side was edited; the other would discard the edit.
void PaletteAsset::SyncAllColorToHex() {
    for (ColorLiquidConfig& color : colors) color.ColorToHex();
}

// An entry with an empty `hex` turns white here, while one that doesn't parse keeps its colour.
void PaletteAsset::SyncAllHexToColor() {
    for (ColorLiquidConfig& color : colors) color.HexToColor();
}

void PalettesConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("palettes", palettes);
}

const PaletteAsset* PalettesConfig::Find(int paletteId) const {
    const auto found = std::ranges::find(palettes, paletteId, &PaletteAsset::id);
    return found == palettes.end() ? nullptr : &*found;
}

void TubeDetailConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("prefab", prefab);
}

void TubeConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("data", data);
}

const Template<>* TubeConfig::GetPrefab(int capacity) const {
    // The row's id doubles as the capacity it serves, so there is no fallback to a near size: a
    // skin with rows 1 and 4 gives null for 3.
    const auto found = std::ranges::find(data, capacity, &TubeDetailConfig::id);
    return found == data.end() ? nullptr : &found->prefab;
}

// A plain value without the BaseData fields, so there is no base Describe to call first;
// ShopItemConfig is the same.
void SpineItemAsset::Describe(Fields& f) {
    f.Optional("spine", spine);
    f.Optional("loop", loop);
}

void TubeKeyAsset::Describe(Fields& f) {
    BaseDataExt::Describe(f);
    f.Optional("spineKey", spineKey);
    f.Optional("spineLock", spineLock);
    f.Optional("spineUnock", spineUnock);
    f.Optional("spineChain", spineChain);
    f.Optional("spineOpenChain", spineOpenChain);
}

void TubeKeyConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("data", data);
}

const TubeKeyAsset* TubeKeyConfig::Find(int keyId) const {
    const auto found = std::ranges::find(data, keyId, &TubeKeyAsset::id);
    return found == data.end() ? nullptr : &*found;
}

void ShopItemConfig::Describe(Fields& f) {
    f.Optional("statId", statId);
    f.Optional("price", price);
    f.Optional("quantity", quantity);
}

bool ShopItemConfig::CanBuy() const {
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(price.currencyId);
    if (!currency) {
        GameLog::Error(fmt::format("No currency {} to pay for stat {}", price.currencyId, statId.id), LogTag::IAP);
        return false;
    }
    // A balance equal to the price is enough: 100 buys an item that costs 100.
    return currency->Value() >= static_cast<double>(price.value);
}

int ShopItemConfig::Buy() const {
    // Repeats the check at the moment of payment, so callers may skip CanBuy. It also establishes
    // that the currency exists, which is why the pointer fetched next is used without a null test.
    if (!CanBuy()) return 0;
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(price.currencyId);
    // The price and the stat bought are written as one: a kill keeps both or neither.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), zelto::UserData::Ins()});
    // The price is taken off as a negative amount, with "shop" and the stat's id passed along as
    // text. `quantity` is what one purchase gives for the whole price, not a multiplier of it.
    currency->AddValue(-static_cast<double>(price.value), true, "shop", std::to_string(statId.id));
    zelto::UserData::AddStat(statId, quantity);
    return quantity;
}

void WaterSortShopConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("booterItems", booterItems);
    f.Optional("continueLevel", continueLevel);
    f.Optional("heartItem", heartItem);
}

// Searches only `booterItems`; `continueLevel` and `heartItem` are single items that callers read
// directly.
const ShopItemConfig* WaterSortShopConfig::Find(zelto::UserStatId statId) const {
    const auto found = std::ranges::find(booterItems, statId, &ShopItemConfig::statId);
    return found == booterItems.end() ? nullptr : &*found;
}

void UnlockStatAsset::Describe(Fields& f) {
    BaseDataExt::Describe(f);
    f.Optional("unlockStatId", unlockStatId);
    f.Optional("requireStatId", requireStatId);
    f.Optional("requireValue", requireValue);
    f.Optional("prefixValue", prefixValue);
    f.Optional("prefabUnlock", prefabUnlock);
}

bool UnlockStatAsset::CanUnlock() const {
    // A stat the player doesn't have counts as 0, so an item with the default requirement of 1
    // stays locked until the stat exists and reaches 1.
    const int value = zelto::UserData::HaveStat(requireStatId) ? zelto::UserData::Stat(requireStatId).AsInt() : 0;
    return value >= requireValue;
}

std::string UnlockStatAsset::UnlockText() const {
    return prefixValue + WaterSortProperty::ConvertToLevelString(requireValue, WaterSortProperty::Counts());
}

void UnlockStatConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("assets", assets);
}

const UnlockStatAsset* UnlockStatConfig::FindById(int unlockId) const {
    if (unlockId < 0) return nullptr;
    const auto found = std::ranges::find(assets, unlockId, &UnlockStatAsset::id);
    return found == assets.end() ? nullptr : &*found;
}

const UnlockStatAsset* UnlockStatConfig::FindByUnlockId(int unlockStatId) const {
    // -1 is the default of `unlockStatId`, so without this test a search for -1 would return the
    // first asset that has no stat set.
    if (unlockStatId < 0) return nullptr;
    const auto found = std::ranges::find(assets, unlockStatId, &UnlockStatAsset::unlockStatId);
    return found == assets.end() ? nullptr : &*found;
}

// Gives all assets whose requirement is reached, in list order, not just those newly reached: with
// requirements 3, 5 and 8 on the same stat, a value of 5 gives the first two. The pointers lead
// into `assets`, so use them before anything is added there.
std::vector<const UnlockStatAsset*> UnlockStatConfig::FindStatsUnlocked(int requireStatId, int currentStatValue) const {
    std::vector<const UnlockStatAsset*> unlocked;
    for (const UnlockStatAsset& asset : assets) {
        if (asset.requireStatId == requireStatId && asset.requireValue <= currentStatValue) unlocked.push_back(&asset);
    }
    return unlocked;
}

bool UnlockStatConfig::HasDuplicateUnlockIds() const {
    return !GetDuplicateUnlockIds().empty();
}

std::vector<int> UnlockStatConfig::GetDuplicateUnlockIds() const {
    std::set<int> seen;
    std::vector<int> twice;
    for (const UnlockStatAsset& asset : assets) {
        // insert reports false for an id already seen, and the search in `twice` keeps a third
        // occurrence from listing it again: ids 4, 7, 4, 4 give just 4.
        if (!seen.insert(asset.id).second && std::ranges::find(twice, asset.id) == twice.end())
            twice.push_back(asset.id);
    }
    return twice;
}

// Stores a copy, and refuses null, a negative id or an id already in the list. Growing the vector
// can move its elements, so pointers obtained earlier from the Find methods must be looked up
// again after a successful call.
bool UnlockStatConfig::Add(const UnlockStatAsset* asset) {
    if (!asset || asset->id < 0 || FindById(asset->id)) return false;
    assets.push_back(*asset);
    return true;
}

void WaterSortConfig::Describe(Fields& f) {
    f.Optional("fadeBlackLoadingTime", fadeBlackLoadingTime);
    f.Optional("fakeLoadingTime", fakeLoadingTime);
    f.Optional("timeDelayNextTut", timeDelayNextTut);
    f.Optional("timeDelayShowComplete", timeDelayShowComplete);
    f.Optional("orthoSize", orthoSize);
    f.Optional("totalTubes", totalTubes);
    f.Optional("levelTutGroup", levelTutGroup);
    f.Optional("loopLvFrom", loopLvFrom);
    f.Optional("loopLvTo", loopLvTo);
    f.Optional("skipLoading", skipLoading);
    f.Optional("NameLengthMin", NameLengthMin);
    f.Optional("NameLengthMax", NameLengthMax);
    f.Optional("levelTest", levelTest);
    f.Optional("shopConfig", shopConfig);
    f.Optional("keyConfig", keyConfig);
    f.Optional("levelCompleteReward", levelCompleteReward);
    f.Optional("unlockStatConfig", unlockStatConfig);
    f.Optional("defaultAdsConfig", defaultAdsConfig);
    f.Optional("rowDistributionConfig", rowDistributionConfig);
    f.Optional("levelConfigs", levelConfigs);
    f.Optional("tubeConfigs", tubeConfigs);
    f.Optional("colorLiquidConfigs", colorLiquidConfigs);
    f.Optional("palettesConfig", palettesConfig);
    f.Optional("defaultPaletteId", defaultPaletteId);
}

// The maps hold raw pointers to objects that `levelConfigs` and `tubeConfigs` own. Any later
// change to those lists needs the matching rebuild, or lookups miss new entries and may return
// pointers to destroyed ones.
void WaterSortConfig::OnAfterLoad() {
    RebuildLevelDictionary();
    RebuildTubeDictionary();
}

void WaterSortConfig::RebuildLevelDictionary() {
    std::map<int, const LevelDetailConfig*> mapping;
    for (const std::shared_ptr<LevelDetailConfig>& level : levelConfigs) {
        // try_emplace keeps the entry already present, so of two levels with the same id the
        // earlier one in the list is found, and TotalLevels counts them once.
        if (level) mapping.try_emplace(level->id, level.get());
    }
    levelsMapping = std::move(mapping);
}

void WaterSortConfig::RebuildTubeDictionary() {
    std::map<int, const TubeConfig*> mapping;
    for (const std::shared_ptr<TubeConfig>& tube : tubeConfigs) {
        if (tube) mapping.try_emplace(tube->id, tube.get());
    }
    tubeMapping = std::move(mapping);
}

const LevelDetailConfig* WaterSortConfig::FindLevel(int level) const {
    const auto found = levelsMapping.find(level);
    return found == levelsMapping.end() ? nullptr : found->second;
}

// `config` is written in either case: a failed search sets it to null and doesn't keep the
// caller's earlier value. TryFindTube does the same.
bool WaterSortConfig::TryFindLevel(int level, const LevelDetailConfig*& config) const {
    config = FindLevel(level);
    return config != nullptr;
}

const TubeConfig* WaterSortConfig::FindTube(int id) const {
    const auto found = tubeMapping.find(id);
    return found == tubeMapping.end() ? nullptr : found->second;
}

bool WaterSortConfig::TryFindTube(int id, const TubeConfig*& config) const {
    config = FindTube(id);
    return config != nullptr;
}

// Null means either that the palette is unknown or that it lacks the colour; the result doesn't
// tell which.
const ColorLiquidConfig* WaterSortConfig::FindColor(int paletteId, int colorId) const {
    const PaletteAsset* palette = palettesConfig.Find(paletteId);
    return palette ? palette->Find(colorId) : nullptr;
}

const ColorLiquidConfig* WaterSortConfig::FindFirstColor(int paletteId) const {
    const PaletteAsset* palette = palettesConfig.Find(paletteId);
    return palette && !palette->colors.empty() ? &palette->colors.front() : nullptr;
}

void WaterSortConfig::Validate(Problems& problems) {
    int expected = 1;
    for (const auto& [id, level] : levelsMapping) {
        // The map runs in ascending id order, so the order of the authored list doesn't matter.
        // The counter advances on every level, so one gap is reported for each level after it: ids
        // 1, 2, 4, 5 give two problems, for 4 and 5.
        if (id != expected++) problems.Add("level ids run from 1 without gaps");
    }
    const int split = rowDistributionConfig.maxPerRow;
    // Covers two tubes more than `totalTubes`: with the default of 15, each count from 1 to 17
    // needs a row split.
    for (int count = 1; count <= totalTubes + 2; ++count) {
        const RowDistributionDetail* rows = rowDistributionConfig.Find(count);
        // A split must exist, have room for the count and name a known layout; the order matters,
        // as `rows` may be null. A split that holds 4 fails for 5 tubes, while one that holds 6
        // passes. `split` only fills in the message.
        if (!rows || rows->Total() < count || !rowDistributionConfig.FindLayout(rows->layoutId)) {
            problems.Add(fmt::format("a row split with a geometry for {} tubes (rows of {})", count, split));
        }
    }
    // Gathers each colour id that the mapped levels pour, once, so a palette gets one problem per
    // missing colour however many layers use it. Every palette must cover the whole set, not just
    // the default one.
    std::set<int> colours;
    for (const auto& [id, level] : levelsMapping) {
        for (const TubeData& tube : level->tubes) {
            for (const WaterData& layer : tube.waterDatas) colours.insert(layer.colorId);
        }
    }
    for (const PaletteAsset& palette : palettesConfig.palettes) {
        for (const int colour : colours) {
            if (!palette.Find(colour)) problems.Add(fmt::format("palette {} lacks colour {}", palette.id, colour));
        }
    }
    for (const std::shared_ptr<TubeConfig>& skin : tubeConfigs) {
        // Only the largest capacity and 1 are required of a skin; sizes between them may be
        // absent, and GetPrefab then returns null for those.
        if (skin && (!skin->GetPrefab(kMaxCapacity) || !skin->GetPrefab(1))) {
            problems.Add(fmt::format("tube skin {} has templates for capacities 4 and 1", skin->id));
        }
    }
}

} // namespace CoreKavo
