// The block puzzle's one settings asset, "GameAssets/TevrinQuassConfig", and its parts. The code only reads it, but for
// the test level number.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/rules/Scoring.h"
#include "games/blockpuzzle/rules/SpawnerConfig.h"

namespace tevrinquass {

// One colour of the palette. Sprites compare by identity.
struct TileColor {
    void Describe(Fields& f);

    Sprite Tile;
    Sprite TileBreak;
    Sprite TileHightLight;
    Sprite FBXTile;
    Sprite LikeIcon;
    Sprite OutlineVertical;
    Sprite OutlineHorizontal;
    Template<> FinishFXVertical;
    Template<> FinishFXHorizontal;
};

struct RainBowColor {
    void Describe(Fields& f);

    Sprite Tile;
};

struct TileGoalItem {
    void Describe(Fields& f);

    GoalItemType GoalItemType = GoalItemType::None;
    Sprite Tile;
    Sprite Icon;
};

struct TileColorConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // The palette; a level's or a saved tile's colour index indexes it.
    std::vector<TileColor> ColorSprites;
    std::vector<RainBowColor> RainBowHorizontal;
    std::vector<RainBowColor> RainBowVertical;
    Sprite RainbowOutlineHorizontal;
    Sprite RainbowOutlineVertical;
    Sprite MoneyTile;
    // One for every gem.
    std::vector<TileGoalItem> TileGoalItems;

    // Null when the gem has none.
    const TileGoalItem* GoalItemOf(GoalItemType gem) const;
    // The first colour whose tile is the sprite; -1 for none.
    int ColorIndexOf(const Sprite& tile) const;
};

struct GameplayConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int InitRows = 8;
    int InitColumns = 8;
    // Between neighbouring squares of a shape, in layout units.
    float EverySquareOffset = 5;
    // Lines at once from which the preview turns rainbow and clears break tile by tile.
    int CountStartRainbow = 3;
    // Of a camera shake; the strong star burst lasts twice this.
    float Duration = 0.2f;
    float InitSeverity = 5;
    int ComboCountShake = 3;
};

struct EffectConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // The delay before the revive offer after a loss: the end wave over the board, its last tile, and half a second.
    float ReviveDelay(int rows, int columns) const;

    float MinJumpHeight = 10;
    float MaxJumpHeight = 20;
    float FallDistance = 200;
    float TimeJump = 0.3f;
    float TimeFall = 0.7f;
    float IntroColumnDelay = 0.03f;
    float IntroRowDelay = 0.06f;
    float IntroTileHide = 0.1f;
    float EndColumnDelay = 0.03f;
    float EndRowDelay = 0.06f;
    float EndTileHide = 1;
    float OutlineFadeSpeed = 7;
};

struct RuleConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int MoneyPerTile = 100;
    int MaxTileHaveMoney = 1;
    // What the debug panel's button adds.
    int ScoreEndlessToIncreasePlayCount = 1000;
};

struct InterShowerConfig {
    void Describe(Fields& f);

    MoneyModeEnum MoneyModeEnum = MoneyModeEnum::M500K;
    int Gap = 0;
};

struct AdventureLevelConfig {
    void Describe(Fields& f);

    int MinLevel = 0;
    int MaxLevel = 0;
};

struct MainMenuConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // The Gap of the first entry of the mode; 0 for none.
    int GetAdsGapByMoneyMode(MoneyModeEnum mode) const;

    // Level files are "FolderName/LevelName" and the number.
    std::string FolderName;
    std::string LevelName;
    std::string FolderLevelPath;
    std::vector<InterShowerConfig> InterShowerConfigs;
    std::vector<AdventureLevelConfig> AdventureLevelConfigs;
};

// One rung of a ladder. Rungs compare by identity: a rung's index is its first place in its list.
struct MilestoneData {
    void Describe(Fields& f);

    int Money = 0;
    // A checkpoint: a run that ends above it still pays it.
    bool IsAnchorPoint = false;
};

struct MoneyAdventureData : zelto::BaseData {
    void Describe(Fields& f) override;

    MoneyModeEnum MoneyModeEnum = MoneyModeEnum::M500K;
    // The boosters a run starts with.
    int EraseAmount = 0;
    int BombAmount = 0;
    int OneTileAmount = 0;
    int RerollAmount = 0;
    // Lowest first.
    std::vector<MilestoneData> MilestoneDatas;
};

struct MoneyAdventureConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // These give the first entry of the mode, and null (or false) when there is none.
    const MoneyAdventureData* GetMoneyAdventureData(MoneyModeEnum mode) const;
    const std::vector<MilestoneData>* GetListMilestoneData(MoneyModeEnum mode) const;
    // The longest non-empty ladder, the first of equal ones.
    const std::vector<MilestoneData>* MaxMilestoneDatas() const;
    bool IsCheckPoint(MoneyModeEnum mode, int index) const;
    // These log an error for a mode without a ladder or an index outside it.
    const MilestoneData* GetMilestoneWinByIndex(int index, MoneyModeEnum mode) const;
    // The checkpoint at or below the index, else rung 0.
    const MilestoneData* GetMilestoneLoseByIndex(int index, MoneyModeEnum mode) const;

    // Adventure shapes carry no money.
    bool NewAdventure = false;
    std::vector<MoneyAdventureData> MoneyAdventureDatas;
};

class TevrinQuassConfig : public zelto::SingletonScriptObject<TevrinQuassConfig> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    std::shared_ptr<tevrinquass::TileColorConfig> TileColorConfig;
    std::shared_ptr<tevrinquass::ShapeSpawnerConfig> ShapeSpawnerConfig;
    std::shared_ptr<tevrinquass::GameplayConfig> GameplayConfig;
    std::shared_ptr<tevrinquass::MainMenuConfig> MainMenuConfig;
    std::shared_ptr<tevrinquass::RuleConfig> RuleConfig;
    std::shared_ptr<tevrinquass::ScoreConfig> ScoreConfig;
    std::shared_ptr<tevrinquass::EffectConfig> EffectConfig;
    std::shared_ptr<tevrinquass::MoneyAdventureConfig> MoneyAdventureConfig;
    std::shared_ptr<tevrinquass::LevelSelectionConfig> LevelSelectionConfig;
};

} // namespace tevrinquass
