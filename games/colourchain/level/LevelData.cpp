/*
 * Turns the chain's entries into levels that can be played and looks up what comes next in the
 * order. LevelChain maps a level number to an entry, and ChooseLevel then passes an authored entry
 * through, or for a template takes the stored level or has CreateRandomLevelConfig build one wave
 * by wave. Random picks come from the stream that the caller passes in, so the order of the draws
 * is part of the result. The Describe methods tie the members to their names in content.
 */
#include "games/colourchain/level/LevelData.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace ZMR {

REGISTER_CLASS(LevelData);
REGISTER_CLASS(RandomLevelConfig);
REGISTER_CLASS(LevelChain);
REGISTER_CLASS(ObstacleFeature);
REGISTER_CLASS(ObstacleFeatureConfig);

std::string_view ColorName(ChessColorEnum color) {
    return EnumName(color);
}

std::string_view TypeName(ChessType type) {
    return EnumName(type);
}

void LevelConditionConfig::Describe(Fields& f) {
    f.Optional("condition", condition);
    f.Optional("times", times);
}

void LevelGoalConfig::Describe(Fields& f) {
    f.Optional("goalType", goalType);
    f.Optional("chessType", chessType);
    f.Optional("chessColor", chessColor);
    f.Optional("count", count);
    f.Optional("targetMoneyAmount", targetMoneyAmount);
    f.Optional("objectSprite", objectSprite);
    f.Optional("iceMethod", iceMethod);
    f.Optional("randomIceCount", randomIceCount);
    f.Optional("spawnMethod", spawnMethod);
    f.Optional("startingCount", startingCount);
    f.Optional("maxOnBoard", maxOnBoard);
    f.Optional("minDropPerBatch", minDropPerBatch);
    f.Optional("maxDropPerBatch", maxDropPerBatch);
    f.Optional("randomBriefcaseValues", randomBriefcaseValues);
}

// The empty case returns before the stream is touched: there is no element to index, and later
// draws are not shifted.
int LevelGoalConfig::GetRandomBriefcaseValue(RandomStream& random) const {
    if (randomBriefcaseValues.empty()) return 0;
    return randomBriefcaseValues[random.Index(randomBriefcaseValues.size())];
}

void LevelGoalWaveConfig::Describe(Fields& f) {
    f.Optional("levelGoalConfigs", levelGoalConfigs);
    f.Optional("waveCompleteBonusMoves", waveCompleteBonusMoves);
}

// Only the board's size is Required, since the ice map and the cells cannot be laid out without
// it.
void LevelData::Describe(Fields& f) {
    f.Optional("level", level);
    f.Required("boardRow", boardRow);
    f.Required("boardColumn", boardColumn);
    f.Optional("gameMode", gameMode);
    f.Optional("boardChessColors", boardChessColors);
    f.Optional("iceGridData", iceGridData);
    f.Optional("levelConditionConfigs", levelConditionConfigs);
    f.Optional("levelGoalWaveConfigs", levelGoalWaveConfigs);
}

void LevelGoalRandomConfig::Describe(Fields& f) {
    f.Optional("chessType", chessType);
    f.Optional("chessColor", chessColor);
    f.Optional("count", count);
    f.Optional("isRandom", isRandom);
    f.Optional("goalPawnWeight", goalPawnWeight);
    f.Optional("colorMin", colorMin);
    f.Optional("colorMax", colorMax);
    f.Optional("frogWeight", frogWeight);
}

void LevelGoalWaveRandomConfig::Describe(Fields& f) {
    f.Optional("levelGoalConfigs", levelGoalConfigs);
}

// The inherited fields are described first, so a template carries a full level's data, which
// CreateRandomLevelConfig copies into what it makes.
void RandomLevelConfig::Describe(Fields& f) {
    LevelData::Describe(f);
    f.Optional("levelGoalWaveRandomConfigs", levelGoalWaveRandomConfigs);
    f.Optional("randomWave", randomWave);
    f.Optional("waveMin", waveMin);
    f.Optional("waveMax", waveMax);
    f.Optional("levelCreateCount", levelCreateCount);
}

namespace {

// Makes one concrete wave of pawn goals. A random goal draws its colour first and its count
// second; swapping the two would give other levels for the same seed.
LevelGoalWaveConfig BuildWave(const LevelGoalWaveRandomConfig& wave, const std::vector<ChessColorEnum>& colors,
                              RandomStream& random) {
    LevelGoalWaveConfig built;
    for (const LevelGoalRandomConfig& goal : wave.levelGoalConfigs) {
        LevelGoalConfig made;
        made.chessType = ChessType::PAWN;
        made.goalType = GoalType::CollectObject;
        made.minDropPerBatch = 1;
        made.maxDropPerBatch = 3;
        if (goal.isRandom) {
            // With no board colours the goal gets NONE and no colour is drawn, which also avoids
            // indexing an empty list.
            made.chessColor = colors.empty() ? ChessColorEnum::NONE : colors[random.Index(colors.size())];
            // The bound passed is one past colorMax, so that colorMax itself can come up: the
            // defaults 1 and 3 become Range(1, 4).
            made.count = random.Range(goal.colorMin, goal.colorMax + 1);
        } else {
            made.chessColor = goal.chessColor;
            made.count = goal.count;
        }
        // Goals of one type and colour merge into the first of them.
        auto same = std::find_if(
            built.levelGoalConfigs.begin(), built.levelGoalConfigs.end(),
            [&](const LevelGoalConfig& g) { return g.chessType == made.chessType && g.chessColor == made.chessColor; });
        // The first goal of a colour keeps its place in the wave and takes up the later counts:
        // RED 2, BLUE 1, RED 3 end as RED 5, BLUE 1.
        if (same != built.levelGoalConfigs.end()) {
            same->count += made.count;
        } else {
            built.levelGoalConfigs.push_back(made);
        }
    }
    return built;
}

} // namespace

// The result is a plain LevelData, not another template, so ChooseLevel and ProveLevel treat it as
// an authored level. The end conditions are copied as they stand, so a move limit set on the
// template holds for each level made from it.
std::shared_ptr<LevelData> RandomLevelConfig::CreateRandomLevelConfig(RandomStream& random) const {
    auto made = std::make_shared<LevelData>();
    made->level = level;
    made->boardRow = boardRow;
    made->boardColumn = boardColumn;
    made->boardChessColors = boardChessColors;
    made->iceGridData = iceGridData;
    made->levelConditionConfigs = levelConditionConfigs;
    // With randomWave set, only the first wave template is used, again and again, so it must
    // exist. Otherwise each template gives one wave in list order, and an empty list gives a level
    // without waves instead of null.
    if (randomWave) {
        if (levelGoalWaveRandomConfigs.empty()) {
            Log::Error("No wave configs defined");
            return nullptr;
        }
        const int waves = random.Range(waveMin, waveMax + 1);
        // Each turn draws afresh from the same template, so the waves can differ in colours and
        // counts.
        for (int i = 0; i < waves; ++i) {
            made->levelGoalWaveConfigs.push_back(
                BuildWave(levelGoalWaveRandomConfigs.front(), boardChessColors, random));
        }
    } else {
        for (const LevelGoalWaveRandomConfig& wave : levelGoalWaveRandomConfigs) {
            made->levelGoalWaveConfigs.push_back(BuildWave(wave, boardChessColors, random));
        }
    }
    return made;
}

void LevelChain::Describe(Fields& f) {
    f.Optional("levelStartLoop", levelStartLoop);
    f.Optional("levels", levels);
}

// Numbers up to the count map straight to number - 1. With 20 levels and levelStartLoop 11 the
// span is 10: level 21 gives 10 + 0 % 10 = 10, the entry of level 11; level 30 gives 19, the last
// entry; level 31 is back at 10.
std::optional<size_t> LevelChain::IndexOf(int level) const {
    const int count = static_cast<int>(levels.size());
    if (level < 1) return std::nullopt;
    int index = level - 1;
    if (level > count) {
        const int span = count - levelStartLoop + 1;
        // A loop start past the end leaves nothing to repeat: 10 levels with start 11 give a span
        // of 0, which must not reach the % below. An empty chain also ends here when the start is
        // 1 or more.
        if (span <= 0 || levelStartLoop < 1) return std::nullopt;
        index = (levelStartLoop - 1) + (level - count - 1) % span;
    }
    if (index < 0 || index >= count) return std::nullopt;
    return static_cast<size_t>(index);
}

// Null stands both for a number outside the chain and for an entry with no asset set; the
// reference is tested before it is loaded.
std::shared_ptr<LevelData> LevelChain::GetLevelData(int level) const {
    const std::optional<size_t> index = IndexOf(level);
    if (!index || !levels[*index]) return nullptr;
    return levels[*index].Load();
}

void ObstacleFeature::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("obstacleSprite", obstacleSprite);
    f.Optional("unlockLevel", unlockLevel);
}

void ObstacleFeatureConfig::Describe(Fields& f) {
    f.Optional("obstacleFeatures", obstacleFeatures);
}

// Features that unlock at `level` itself still count as next. With unlock levels 3, 8 and 5, level
// 4 keeps 8 and 5, sorts them to 5, 8, and a maxCount of 1 leaves 5. The pointers lead into
// obstacleFeatures, so they hold only while that list is unchanged.
std::vector<const ObstacleFeature*> ObstacleFeatureConfig::GetNextFeatures(int level, int maxCount) const {
    std::vector<const ObstacleFeature*> found;
    for (const ObstacleFeature& feature : obstacleFeatures) {
        if (feature.unlockLevel >= level) found.push_back(&feature);
    }
    // The stable sort keeps the content's order among features that unlock at the same level.
    std::stable_sort(found.begin(), found.end(), [](const ObstacleFeature* a, const ObstacleFeature* b) {
        return a->unlockLevel < b->unlockLevel;
    });
    // A negative maxCount is taken as 0, as its cast to size_t would otherwise be a huge size.
    if (static_cast<int>(found.size()) > std::max(0, maxCount))
        found.resize(static_cast<size_t>(std::max(0, maxCount)));
    return found;
}

// The local list dies here, but the pointer returned leads into obstacleFeatures and outlives it.
const ObstacleFeature* ObstacleFeatureConfig::GetNextFeature(int level) const {
    const std::vector<const ObstacleFeature*> next = GetNextFeatures(level, 1);
    return next.empty() ? nullptr : next.front();
}

// A null entry fails the cast and comes back as null. The stored level is not compared with the
// entry, so the caller must drop it once it no longer belongs to the level being played.
std::shared_ptr<LevelData> ChooseLevel(const std::shared_ptr<LevelData>& entry, std::shared_ptr<LevelData> stored,
                                       RandomStream& random, std::shared_ptr<LevelData>* store) {
    const auto* randomLevel = dynamic_cast<const RandomLevelConfig*>(entry.get());
    if (!randomLevel) return entry;
    if (stored) return stored;
    std::shared_ptr<LevelData> made = randomLevel->CreateRandomLevelConfig(random);
    // A failed generation leaves `store` untouched, and a null `store` means that the caller does
    // not want the level kept.
    if (made && store) *store = made;
    return made;
}

} // namespace ZMR
