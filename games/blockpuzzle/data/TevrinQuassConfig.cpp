/*
 * Binds each setting to a text name and answers the lookups and checks made on the loaded values.
 * Each Describe pairs names with members, and the types built on BaseData describe that base
 * first. The lookups are const scans that take the first match and report a miss through their
 * return value. The pointers they return point into the config's own vectors, so they hold only
 * while those vectors stay unchanged. The ladder lookups build on one another, from mode to entry
 * to rungs, and Validate checks the order and uniqueness that the values must have.
 */
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

#include <algorithm>
#include <set>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace tevrinquass {

// The singleton and the types derived from BaseData are registered; plain structs held by value in
// lists, such as TileColor and MilestoneData, are not.
REGISTER_CLASS(TileColorConfig);
REGISTER_CLASS(GameplayConfig);
REGISTER_CLASS(EffectConfig);
REGISTER_CLASS(RuleConfig);
REGISTER_CLASS(MainMenuConfig);
REGISTER_CLASS(MoneyAdventureData);
REGISTER_CLASS(MoneyAdventureConfig);
REGISTER_CLASS(TevrinQuassConfig);

void TileColor::Describe(Fields& f) {
    f.Optional("Tile", Tile);
    f.Optional("TileBreak", TileBreak);
    // The string is separate from the member, so renaming the member alone leaves the field's name
    // as it is, spelling included.
    f.Optional("TileHightLight", TileHightLight);
    f.Optional("FBXTile", FBXTile);
    f.Optional("LikeIcon", LikeIcon);
    f.Optional("OutlineVertical", OutlineVertical);
    f.Optional("OutlineHorizontal", OutlineHorizontal);
    f.Optional("FinishFXVertical", FinishFXVertical);
    f.Optional("FinishFXHorizontal", FinishFXHorizontal);
}

void RainBowColor::Describe(Fields& f) {
    f.Optional("Tile", Tile);
}

void TileGoalItem::Describe(Fields& f) {
    f.Optional("GoalItemType", GoalItemType);
    f.Optional("Tile", Tile);
    f.Optional("Icon", Icon);
}

void TileColorConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("ColorSprites", ColorSprites);
    f.Optional("RainBowHorizontal", RainBowHorizontal);
    f.Optional("RainBowVertical", RainBowVertical);
    f.Optional("RainbowOutlineHorizontal", RainbowOutlineHorizontal);
    f.Optional("RainbowOutlineVertical", RainbowOutlineVertical);
    f.Optional("MoneyTile", MoneyTile);
    f.Optional("TileGoalItems", TileGoalItems);
}

const TileGoalItem* TileColorConfig::GoalItemOf(GoalItemType gem) const {
    // The search compares only the GoalItemType of each entry, so with two entries for one gem the
    // earlier one wins.
    const auto found = std::ranges::find(TileGoalItems, gem, &TileGoalItem::GoalItemType);
    return found == TileGoalItems.end() ? nullptr : &*found;
}

int TileColorConfig::ColorIndexOf(const Sprite& tile) const {
    // An empty sprite is turned away first, so that it cannot match a palette entry whose Tile is
    // unset.
    if (!tile) return -1;
    const auto found = std::ranges::find(ColorSprites, tile, &TileColor::Tile);
    // The distance from the start is the palette index: a match on the third colour gives 2.
    return found == ColorSprites.end() ? -1 : static_cast<int>(found - ColorSprites.begin());
}

void GameplayConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("InitRows", InitRows);
    f.Optional("InitColumns", InitColumns);
    f.Optional("EverySquareOffset", EverySquareOffset);
    f.Optional("CountStartRainbow", CountStartRainbow);
    f.Optional("Duration", Duration);
    f.Optional("InitSeverity", InitSeverity);
    f.Optional("ComboCountShake", ComboCountShake);
}

void EffectConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("MinJumpHeight", MinJumpHeight);
    f.Optional("MaxJumpHeight", MaxJumpHeight);
    f.Optional("FallDistance", FallDistance);
    f.Optional("TimeJump", TimeJump);
    f.Optional("TimeFall", TimeFall);
    f.Optional("IntroColumnDelay", IntroColumnDelay);
    f.Optional("IntroRowDelay", IntroRowDelay);
    f.Optional("IntroTileHide", IntroTileHide);
    f.Optional("EndColumnDelay", EndColumnDelay);
    f.Optional("EndRowDelay", EndRowDelay);
    f.Optional("EndTileHide", EndTileHide);
    f.Optional("OutlineFadeSpeed", OutlineFadeSpeed);
}

float EffectConfig::ReviveDelay(int rows, int columns) const {
    // With the default delays an 8 by 8 board gives 8 x 0.03 + 8 x 0.06 + 1 + 0.5 = 2.22 seconds.
    // Columns and rows have different delays, so the order of the arguments matters on a board
    // that is not square.
    return static_cast<float>(columns) * EndColumnDelay + static_cast<float>(rows) * EndRowDelay + EndTileHide + 0.5f;
}

void RuleConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("MoneyPerTile", MoneyPerTile);
    f.Optional("MaxTileHaveMoney", MaxTileHaveMoney);
    f.Optional("ScoreEndlessToIncreasePlayCount", ScoreEndlessToIncreasePlayCount);
}

void InterShowerConfig::Describe(Fields& f) {
    f.Optional("MoneyModeEnum", MoneyModeEnum);
    f.Optional("Gap", Gap);
}

void AdventureLevelConfig::Describe(Fields& f) {
    f.Optional("MinLevel", MinLevel);
    f.Optional("MaxLevel", MaxLevel);
}

void MainMenuConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("FolderName", FolderName);
    f.Optional("LevelName", LevelName);
    f.Optional("FolderLevelPath", FolderLevelPath);
    f.Optional("InterShowerConfigs", InterShowerConfigs);
    f.Optional("AdventureLevelConfigs", AdventureLevelConfigs);
}

int MainMenuConfig::GetAdsGapByMoneyMode(MoneyModeEnum mode) const {
    const auto found = std::ranges::find(InterShowerConfigs, mode, &InterShowerConfig::MoneyModeEnum);
    // A mode without an entry and an entry whose Gap is 0 give the same answer, so a caller cannot
    // tell them apart.
    return found == InterShowerConfigs.end() ? 0 : found->Gap;
}

void MilestoneData::Describe(Fields& f) {
    f.Required("Money", Money);
    f.Optional("IsAnchorPoint", IsAnchorPoint);
}

void MoneyAdventureData::Describe(Fields& f) {
    BaseData::Describe(f);
    // GetMoneyAdventureData finds an entry by this mode, which is why it is Required while the
    // amounts and the ladder are Optional.
    f.Required("MoneyModeEnum", MoneyModeEnum);
    f.Optional("EraseAmount", EraseAmount);
    f.Optional("BombAmount", BombAmount);
    f.Optional("OneTileAmount", OneTileAmount);
    f.Optional("RerollAmount", RerollAmount);
    f.Optional("MilestoneDatas", MilestoneDatas);
}

void MoneyAdventureConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("NewAdventure", NewAdventure);
    f.Optional("MoneyAdventureDatas", MoneyAdventureDatas);
}

const MoneyAdventureData* MoneyAdventureConfig::GetMoneyAdventureData(MoneyModeEnum mode) const {
    const auto found = std::ranges::find(MoneyAdventureDatas, mode, &MoneyAdventureData::MoneyModeEnum);
    return found == MoneyAdventureDatas.end() ? nullptr : &*found;
}

const std::vector<MilestoneData>* MoneyAdventureConfig::GetListMilestoneData(MoneyModeEnum mode) const {
    const MoneyAdventureData* data = GetMoneyAdventureData(mode);
    // Null means that the mode has no entry. An entry without rungs gives a pointer to an empty
    // list, so callers must still check the size.
    return data ? &data->MilestoneDatas : nullptr;
}

const std::vector<MilestoneData>* MoneyAdventureConfig::MaxMilestoneDatas() const {
    const std::vector<MilestoneData>* best = nullptr;
    size_t most = 0;
    for (const MoneyAdventureData& data : MoneyAdventureDatas) {
        // The strict comparison keeps the first of equal ladders and, as the count starts at 0,
        // passes over empty ones. Sizes 0, 5, 7, 7 give the third entry; with no rungs anywhere
        // the result stays null.
        if (data.MilestoneDatas.size() > most) {
            most = data.MilestoneDatas.size();
            best = &data.MilestoneDatas;
        }
    }
    return best;
}

bool MoneyAdventureConfig::IsCheckPoint(MoneyModeEnum mode, int index) const {
    const std::vector<MilestoneData>* rungs = GetListMilestoneData(mode);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index. A
    // miss is a quiet false here, while the two milestone getters log it.
    if (!rungs || index < 0 || index >= static_cast<int>(rungs->size())) return false;
    return (*rungs)[static_cast<size_t>(index)].IsAnchorPoint;
}

const MilestoneData* MoneyAdventureConfig::GetMilestoneWinByIndex(int index, MoneyModeEnum mode) const {
    const std::vector<MilestoneData>* rungs = GetListMilestoneData(mode);
    if (!rungs) {
        Log::Error("Don't have data of {}", EnumName(mode));
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(rungs->size())) {
        Log::Error("Invalid index: {}", index);
        return nullptr;
    }
    // The rung at exactly this index, whether or not it is a checkpoint.
    return &(*rungs)[static_cast<size_t>(index)];
}

const MilestoneData* MoneyAdventureConfig::GetMilestoneLoseByIndex(int index, MoneyModeEnum mode) const {
    const std::vector<MilestoneData>* rungs = GetListMilestoneData(mode);
    if (!rungs) {
        Log::Error("Don't have data of + {}", EnumName(mode));
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(rungs->size())) {
        Log::Error("Invalid index: {}", index);
        return nullptr;
    }
    // Walks down from the index itself, so a checkpoint reached exactly counts. With checkpoints
    // at rungs 2 and 5, index 4 gives rung 2 and index 5 gives rung 5.
    for (int i = index; i >= 0; --i) {
        if ((*rungs)[static_cast<size_t>(i)].IsAnchorPoint) return &(*rungs)[static_cast<size_t>(i)];
    }
    // No checkpoint at or below the index: with the first one at rung 2, index 1 ends here. Rung 0
    // exists, because the range check above has already refused every index into an empty list.
    return &(*rungs)[0];
}

void TevrinQuassConfig::Describe(Fields& f) {
    SingletonScriptObject::Describe(f);
    // In this class the member names hide the types of the same name, so a bare TileColorConfig
    // here is the pointer.
    f.Optional("TileColorConfig", TileColorConfig);
    f.Optional("ShapeSpawnerConfig", ShapeSpawnerConfig);
    f.Optional("GameplayConfig", GameplayConfig);
    f.Optional("MainMenuConfig", MainMenuConfig);
    f.Optional("RuleConfig", RuleConfig);
    f.Optional("ScoreConfig", ScoreConfig);
    f.Optional("EffectConfig", EffectConfig);
    f.Optional("MoneyAdventureConfig", MoneyAdventureConfig);
    f.Optional("LevelSelectionConfig", LevelSelectionConfig);
}

// Adds a problem for each broken rule and carries on, so one pass can report several. A part whose
// pointer is null is skipped.
void TevrinQuassConfig::Validate(Problems& problems) {
    if (ShapeSpawnerConfig) {
        std::set<ShapeType> kinds;
        for (const PoolShapeConfig& pool : ShapeSpawnerConfig->PoolShapeConfigs) {
            // insert reports false in its second value when the kind is already in the set, so the
            // second pool of a kind is the one reported. None is caught first and never enters the
            // set.
            if (pool.ShapeType == ShapeType::None || !kinds.insert(pool.ShapeType).second) {
                problems.Add("pools of distinct kinds other than None: saves name a shape by its pool's kind");
            }
        }
        const std::vector<ScorePerStageData>& stages = ShapeSpawnerConfig->ScorePerStages;
        // Sorted here allows equal neighbours: scores 0, 100, 100 pass, and 0, 200, 100 do not.
        if (!std::ranges::is_sorted(stages, {}, &ScorePerStageData::Score)) problems.Add("ascending ScorePerStages");
    }
    if (MoneyAdventureConfig) {
        for (const MoneyAdventureData& data : MoneyAdventureConfig->MoneyAdventureDatas) {
            const std::vector<MilestoneData>& rungs = data.MilestoneDatas;
            // Starting at 1 gives each rung a predecessor and lets lists of no or one rung pass.
            // Amounts 100, 200, 200 add one problem, at the third rung, since equal amounts are
            // refused too.
            for (size_t i = 1; i < rungs.size(); ++i) {
                if (rungs[i].Money <= rungs[i - 1].Money) problems.Add("rung amounts that rise strictly");
            }
        }
    }
}

} // namespace tevrinquass
