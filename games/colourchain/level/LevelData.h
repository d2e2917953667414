// The colour chain's level format: a level's board, colours, ice map, end conditions and goal waves; the random-level
// templates; and the chain that lists the levels in play order. Content authors them; code only reads them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/BaseScriptableObject.h"

namespace ZMR {

enum class ChessType : uint8_t { PAWN = 0, OBJECT = 1, ICE = 2, BRIEFCASE = 3 };
enum class ChessColorEnum : uint8_t { NONE = 0, CYAN, GREEN, MAGENTA, RED, YELLOW, BLUE, PINK, ORANGE, RAINBOW };
enum class GoalType : int32_t { CollectObject = 0, CollectMoney = 1 };
enum class IceSpawnMethod : int32_t { Manual = 0, Random = 1 };
enum class ObjectSpawnMethod : int32_t { FullAtStart = 0, DynamicDrop = 1 };
enum class LevelCondition : uint8_t { TIME = 0, MOVE = 1 };
enum class ZMR_GameMode : uint8_t { DEFAULT = 0, DRAW = 1 };

// The member's name, as effect and sound names are built from it ("RED").
std::string_view ColorName(ChessColorEnum color);
std::string_view TypeName(ChessType type);

// A sprite that identifies a kind of piece (an object, the money icon) is kept by its content name, so that goals and
// saved pieces match it across runs; the drawing side finds the picture by that name.
using SpriteId = std::string;

struct LevelConditionConfig {
    void Describe(Fields& f);

    LevelCondition condition = LevelCondition::MOVE;
    int times = 0;
};

struct LevelGoalConfig {
    void Describe(Fields& f);

    // An element of `randomBriefcaseValues`, or 0 when there is none.
    int GetRandomBriefcaseValue(RandomStream& random) const;

    GoalType goalType = GoalType::CollectObject;
    ChessType chessType = ChessType::PAWN;
    ChessColorEnum chessColor = ChessColorEnum::NONE;
    int count = 0;
    int targetMoneyAmount = 0;
    SpriteId objectSprite;
    IceSpawnMethod iceMethod = IceSpawnMethod::Manual;
    int randomIceCount = 0;
    ObjectSpawnMethod spawnMethod = ObjectSpawnMethod::FullAtStart;
    int startingCount = 0;
    int maxOnBoard = 0;
    int minDropPerBatch = 1;
    int maxDropPerBatch = 3;
    std::vector<int> randomBriefcaseValues;
};

struct LevelGoalWaveConfig {
    void Describe(Fields& f);

    std::vector<LevelGoalConfig> levelGoalConfigs;
    int waveCompleteBonusMoves = 0;
};

struct LevelData : zelto::BaseScriptableObject {
    void Describe(Fields& f) override;

    int level = 0;
    int boardRow = 0;
    int boardColumn = 0;
    ZMR_GameMode gameMode = ZMR_GameMode::DEFAULT;
    std::vector<ChessColorEnum> boardChessColors;
    // One flag a cell, column + row * boardColumn, row 0 at the bottom; missing cells are free.
    std::vector<bool> iceGridData;
    std::vector<LevelConditionConfig> levelConditionConfigs;
    std::vector<LevelGoalWaveConfig> levelGoalWaveConfigs;
};

struct LevelGoalRandomConfig {
    void Describe(Fields& f);

    ChessType chessType = ChessType::PAWN;
    ChessColorEnum chessColor = ChessColorEnum::NONE;
    int count = 0;
    bool isRandom = true;
    float goalPawnWeight = 0.5f;
    int colorMin = 1;
    int colorMax = 3;
    float frogWeight = 0;
};

struct LevelGoalWaveRandomConfig {
    void Describe(Fields& f);

    std::vector<LevelGoalRandomConfig> levelGoalConfigs;
};

// A level entry that becomes a concrete level the first time it is played.
struct RandomLevelConfig : LevelData {
    void Describe(Fields& f) override;

    // A new level, always DEFAULT; null when `randomWave` is set and there is no wave template.
    std::shared_ptr<LevelData> CreateRandomLevelConfig(RandomStream& random) const;

    std::vector<LevelGoalWaveRandomConfig> levelGoalWaveRandomConfigs;
    bool randomWave = false;
    int waveMin = 1;
    int waveMax = 3;
    int levelCreateCount = 10;
};

struct LevelChain : zelto::BaseScriptableObject {
    void Describe(Fields& f) override;

    // The place in `levels` of the 1-based level number, looping over levelStartLoop..count past the end; none
    // when it falls outside the chain.
    std::optional<size_t> IndexOf(int level) const;
    // Null for an empty entry, which the caller reports.
    std::shared_ptr<LevelData> GetLevelData(int level) const;

    int levelStartLoop = 11;
    std::vector<AssetRef<LevelData>> levels;
};

struct ObstacleFeature : zelto::BaseData {
    void Describe(Fields& f) override;

    SpriteId obstacleSprite;
    int unlockLevel = 0;
};

struct ObstacleFeatureConfig : zelto::BaseScriptableObject {
    void Describe(Fields& f) override;

    const ObstacleFeature* GetNextFeature(int level) const;
    std::vector<const ObstacleFeature*> GetNextFeatures(int level, int maxCount) const;

    std::vector<ObstacleFeature> obstacleFeatures;
};

// The level to play for the chain entry of level n: a template plays the stored generated level, or generates one
// and hands it to `store`; an authored level plays as it is and leaves the stored one alone.
std::shared_ptr<LevelData> ChooseLevel(const std::shared_ptr<LevelData>& entry, std::shared_ptr<LevelData> stored,
                                       RandomStream& random, std::shared_ptr<LevelData>* store);

} // namespace ZMR
