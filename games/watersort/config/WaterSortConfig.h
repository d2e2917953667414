// The mode's settings asset, "GameAssets/WaterSortConfig", and its parts: levels, tube skins, palettes, keys, the row
// layout, the shop and the unlockable items. Code only reads it; the two lookup maps are rebuilt after each load.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/definitions/rewards/Reward.h"
#include "framework/core/definitions/shop/PriceConfig.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/watersort/rules/LevelData.h"
#include "games/watersort/rules/TubeRows.h"

namespace CoreKavo {

// A definition with the fields that a list or a popup shows.
struct BaseDataExt : zelto::BaseData {
    BaseDataExt() = default;
    explicit BaseDataExt(std::string name, Sprite icon = {}, std::string description = {});
    void Describe(Fields& f) override;
    // The name, then " - " and the description when there is one.
    std::string ToString() const override;

    Sprite icon;
    std::string title;
    std::string subTitle;
    std::string description;
};

// One liquid of a palette; its id is the colour id that levels use.
struct ColorLiquidConfig : zelto::BaseData {
    void Describe(Fields& f) override;
    // `hex` = RRGGBBAA of `color`.
    void ColorToHex();
    // White for an empty `hex`; unchanged when it doesn't parse.
    void HexToColor();

    std::string hex = "FFFFFF";
    Color color = Color::White();
    Color topColor = Color::White();
    Sprite topSurface;
};

struct PaletteAsset : zelto::BaseData {
    void Describe(Fields& f) override;
    // The first colour of the id; null when none.
    const ColorLiquidConfig* Find(int colorId) const;
    // Makes room for every definition and gives each missing id to the colour at its index.
    void ValidColors(const std::vector<ColorLiquidConfig>* colorsDefine);
    // Replaces the colours with copies of the source's; each copy gets an id of its own. Null or empty clears them.
    void CopyFrom(const std::vector<ColorLiquidConfig>* source);
    void SyncAllColorToHex();
    void SyncAllHexToColor();

    std::vector<ColorLiquidConfig> colors;
};

struct PalettesConfig : zelto::BaseData {
    void Describe(Fields& f) override;
    const PaletteAsset* Find(int paletteId) const;

    std::vector<PaletteAsset> palettes;
};

// A tube template for the capacity that is its id.
struct TubeDetailConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    Template<> prefab;
};

// A tube skin.
struct TubeConfig : zelto::BaseData {
    void Describe(Fields& f) override;
    // Null when the skin has none for the capacity.
    const Template<>* GetPrefab(int capacity) const;

    std::vector<TubeDetailConfig> data;
};

// One clip of a key, chain or padlock figure, by name, and whether it loops.
struct SpineItemAsset {
    SpineItemAsset() = default;
    explicit SpineItemAsset(std::string spine, bool loop = false) : spine(std::move(spine)), loop(loop) {}
    void Describe(Fields& f);

    std::string spine;
    bool loop = false;
};

// The look of one key and its chain: the clips its figures play. Levels name it by id (`keyId`,
// `keyUnlockChainId`).
struct TubeKeyAsset : BaseDataExt {
    void Describe(Fields& f) override;

    SpineItemAsset spineKey;
    SpineItemAsset spineLock;
    SpineItemAsset spineUnock;
    SpineItemAsset spineChain;
    SpineItemAsset spineOpenChain;
};

struct TubeKeyConfig : zelto::BaseData {
    void Describe(Fields& f) override;
    // Null when none.
    const TubeKeyAsset* Find(int keyId) const;

    std::vector<TubeKeyAsset> data;
};

struct ShopItemConfig {
    void Describe(Fields& f);

    // The balance of the price's currency covers it. False, and logged, when the player has no such currency.
    bool CanBuy() const;
    // The quantity added to the stat; 0 when it can't be bought.
    int Buy() const;

    zelto::UserStatId statId = zelto::NoId;
    zelto::PriceConfig price;
    int quantity = 1;
};

struct WaterSortShopConfig : zelto::BaseData {
    void Describe(Fields& f) override;
    // The first booster item of the stat; null when none.
    const ShopItemConfig* Find(zelto::UserStatId statId) const;

    std::vector<ShopItemConfig> booterItems;
    ShopItemConfig continueLevel;
    ShopItemConfig heartItem;
};

struct UnlockStatAsset : BaseDataExt {
    void Describe(Fields& f) override;
    bool CanUnlock() const;
    // The prefix and the level label of the required value, as "Lv.1.3" for a tutorial level.
    std::string UnlockText() const;

    int unlockStatId = -1;
    int requireStatId = -1;
    int requireValue = 1;
    std::string prefixValue = "Lv.";
    Template<> prefabUnlock;
};

struct UnlockStatConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    const UnlockStatAsset* FindById(int unlockId) const;
    const UnlockStatAsset* FindByUnlockId(int unlockStatId) const;
    std::vector<const UnlockStatAsset*> FindStatsUnlocked(int requireStatId, int currentStatValue) const;
    bool HasDuplicateUnlockIds() const;
    std::vector<int> GetDuplicateUnlockIds() const;
    bool Add(const UnlockStatAsset* asset);

    std::vector<UnlockStatAsset> assets;
};

class WaterSortConfig : public zelto::SingletonScriptObject<WaterSortConfig> {
public:
    static constexpr int MaxCapacity = kMaxCapacity;

    void Describe(Fields& f) override;
    void OnAfterLoad() override;
    void Validate(Problems& problems) override;

    // Null when no level has the number.
    const LevelDetailConfig* FindLevel(int level) const;
    bool TryFindLevel(int level, const LevelDetailConfig*& config) const;
    // Distinct level ids.
    int TotalLevels() const { return static_cast<int>(levelsMapping.size()); }
    const TubeConfig* FindTube(int id) const;
    bool TryFindTube(int id, const TubeConfig*& config) const;
    const ColorLiquidConfig* FindColor(int paletteId, int colorId) const;
    const ColorLiquidConfig* FindDefaultColor(int colorId) const { return FindColor(defaultPaletteId, colorId); }
    const ColorLiquidConfig* FindFirstColor(int paletteId) const;
    void RebuildLevelDictionary();
    void RebuildTubeDictionary();

    float fadeBlackLoadingTime = 0.2f;
    float fakeLoadingTime = 5;
    float timeDelayNextTut = 0.5f;
    float timeDelayShowComplete = 0.5f;
    float orthoSize = 12.5f;
    int totalTubes = 15;
    int levelTutGroup = 4;
    int loopLvFrom = 80;
    int loopLvTo = 100;
    bool skipLoading = true;
    int NameLengthMin = 6;
    int NameLengthMax = 18;
    LevelDetailConfig levelTest;
    WaterSortShopConfig shopConfig;
    TubeKeyConfig keyConfig;
    CurrencyReward levelCompleteReward = LevelDetailConfig::DefaultReward();
    UnlockStatConfig unlockStatConfig;
    zelto::ads::AdsConfig defaultAdsConfig;
    RowDistributionAsset rowDistributionConfig;
    // Null entries are skipped by the lookups.
    std::vector<std::shared_ptr<LevelDetailConfig>> levelConfigs;
    std::vector<std::shared_ptr<TubeConfig>> tubeConfigs;
    std::vector<ColorLiquidConfig> colorLiquidConfigs;
    PalettesConfig palettesConfig;
    int defaultPaletteId = 0;

private:
    std::map<int, const LevelDetailConfig*> levelsMapping;
    std::map<int, const TubeConfig*> tubeMapping;
};

} // namespace CoreKavo
