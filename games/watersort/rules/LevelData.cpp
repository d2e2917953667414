/*
 * Maps level data to named fields and carries the authoring operations on it: generating,
 * checking, copying and solving. A generated level gets four layers for each colour entry, which
 * is the same divisibility that `IsValidLevel` tests. Names are derived from ids, so `UpdateName`
 * has to run after an id is set. Solving is handed to `WaterSortSolver`, which works on its own
 * lists of colours and leaves the level as it was.
 */
#include "games/watersort/rules/LevelData.h"

#include <set>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "games/watersort/rules/GameExtensions.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/rules/Solver.h"

namespace CoreKavo {

REGISTER_CLASS(TubeData);
REGISTER_CLASS(LevelDetailConfig);

void WaterData::Describe(Fields& f) {
    f.Optional("colorId", colorId);
    f.Optional("isHidden", isHidden);
    f.Optional("hasKey", hasKey);
    f.Optional("lockTubes", lockTubes);
}

void TubeData::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("waterDatas", waterDatas);
    f.Optional("isPlaceLocked", isPlaceLocked);
    f.Optional("isCovered", isCovered);
    f.Optional("isPlaster", isPlaster);
    f.Optional("hasKey", hasKey);
    f.Optional("keyId", keyId);
    f.Optional("isChainLocked", isChainLocked);
    f.Optional("keyUnlockChainId", keyUnlockChainId);
    f.Optional("uncoverColorId", uncoverColorId);
}

void TubeData::UpdateName() {
    name = fmt::format("Tube {}", id);
}

// Scans from the bottom, so with key layers at 1 and 3 the answer is 1. The index refers to the
// authored layers, not to what a tube holds during play.
int TubeData::KeyLayerIndex() const {
    for (size_t k = 0; k < waterDatas.size(); ++k) {
        if (waterDatas[k].hasKey) return static_cast<int>(k);
    }
    return -1;
}

void DialogueLine::Describe(Fields& f) {
    f.Optional("speakerName", speakerName);
    f.Optional("content", content);
    f.Optional("avatar", avatar);
    f.Optional("voice", voice);
    f.Optional("minDisplayTime", minDisplayTime);
}

// Initial value of `decoReward`, so a new level holds it before `Describe` runs.
CurrencyReward LevelDetailConfig::DefaultReward() {
    CurrencyReward reward;
    reward.contentId = kLevelTokenId;
    reward.amount = {1, 1};
    reward.useRange = false;
    return reward;
}

void LevelDetailConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("tubes", tubes);
    f.Optional("overrideReward", overrideReward);
    f.Optional("overrideOrthoSize", overrideOrthoSize);
    f.Optional("overrideTubeRows", overrideTubeRows);
    f.Optional("decoReward", decoReward);
    f.Optional("orthoSize", orthoSize);
    f.Optional("splitRows", splitRows);
    f.Optional("showHint", showHint);
    f.Optional("showTutorial", showTutorial);
    f.Optional("tutDialog", tutDialog);
    f.Optional("difficulty", difficulty);
}

void LevelDetailConfig::UpdateName() {
    name = fmt::format("Level {}", id);
}

std::string LevelDetailConfig::Step::ToString() const {
    return fmt::format("{}->{}", from, to);
}

// Stops after 500 pours at the latest. A returned list can therefore end short of a solved level.
std::optional<std::vector<LevelDetailConfig::Step>> LevelDetailConfig::Solve() const {
    return WaterSortSolver::Solve(*this, kMaxCapacity, 500);
}

namespace {

// Three colours and two empty tubes give a pool of 12 layers and five tubes. A colour listed twice
// gets eight layers, which still divide by four. Nothing here checks that the shuffled level can
// be won.
LevelDetailConfig RandomLevel(const std::vector<int>& colors, int emptyTubes, RandomStream& random) {
    LevelDetailConfig level;
    level.id = GameUtils::RandomId(random);
    level.UpdateName();
    std::vector<int> pool;
    for (const int color : colors) pool.insert(pool.end(), kMaxCapacity, color);
    // Fisher-Yates from the end: `m` is the size of the part still unshuffled, and its last place
    // takes a random entry of that part.
    for (size_t m = pool.size(); m >= 2; --m) std::swap(pool[random.Index(m)], pool[m - 1]);
    size_t next = 0;
    const int filled = static_cast<int>(colors.size());
    // A negative number of empty tubes counts as zero. Tube ids match their positions in the list.
    for (int t = 0; t < filled + std::max(emptyTubes, 0); ++t) {
        TubeData tube;
        tube.id = t;
        tube.UpdateName();
        // Filled tubes use up the pool exactly, so `next` can't run past it; from `filled` on, the
        // loop body never runs and the tube stays empty.
        for (int k = 0; t < filled && k < kMaxCapacity; ++k) tube.waterDatas.emplace_back(pool[next++]);
        level.tubes.push_back(std::move(tube));
    }
    return level;
}

} // namespace

std::optional<LevelDetailConfig> LevelDetailConfig::EditorRandomLevel(int amountColor, int emptyTubes,
                                                                      RandomStream& random) {
    if (amountColor < 3) return std::nullopt;
    std::vector<int> colors;
    for (int color = 0; color < amountColor; ++color) colors.push_back(color);
    return RandomLevel(colors, emptyTubes, random);
}

std::optional<LevelDetailConfig> LevelDetailConfig::EditorRandomLevel(const std::vector<int>* colorIdsTotal,
                                                                      int emptyTubes, RandomStream& random) {
    // Counts entries, not distinct colours: a list of 5, 5, 7 is long enough.
    if (!colorIdsTotal || colorIdsTotal->size() < 3) return std::nullopt;
    return RandomLevel(*colorIdsTotal, emptyTubes, random);
}

// Counts each colour over the whole level, however its layers are spread: 8 layers of colour 1 and
// 6 of colour 2 return false with {2: 6}. A level without layers passes.
std::pair<bool, std::map<int, int>> LevelDetailConfig::IsValidLevel() const {
    std::map<int, int> counts;
    for (const TubeData& tube : tubes) {
        for (const WaterData& layer : tube.waterDatas) ++counts[layer.colorId];
    }
    std::map<int, int> failing;
    for (const auto& [color, count] : counts) {
        if (count % kMaxCapacity != 0) failing.emplace(color, count);
    }
    if (failing.empty()) {
        GameLog::Success(fmt::format("{} hợp lệ ✅ (tất cả màu chia hết cho {})", name, kMaxCapacity),
                         LogTag::Gameplay);
        return {true, {}};
    }
    for (const auto& [color, count] : failing) {
        GameLog::Fail(fmt::format("Color {} có {} ô (không chia hết cho {})", color, count, kMaxCapacity),
                      LogTag::Gameplay);
    }
    GameLog::Fail(fmt::format("Level không hợp lệ — có {} màu sai", failing.size()), LogTag::Gameplay);
    return {false, failing};
}

int LevelDetailConfig::CountColors() const {
    std::set<int> colors;
    for (const TubeData& tube : tubes) {
        for (const WaterData& layer : tube.waterDatas) colors.insert(layer.colorId);
    }
    return static_cast<int>(colors.size());
}

// Takes off covers along with the colour that would lift them. Place locks, chains and keys stay.
void LevelDetailConfig::ClearLockTubes() {
    for (TubeData& tube : tubes) {
        tube.isCovered = false;
        tube.uncoverColorId = -1;
    }
}

// On null it logs an error and leaves the level untouched.
void LevelDetailConfig::ReplaceLevel(const LevelDetailConfig* newData) {
    if (!newData) {
        GameLog::Error("ReplaceLevel: newData == null", LogTag::System);
        return;
    }
    overrideOrthoSize = newData->overrideOrthoSize;
    orthoSize = newData->orthoSize;
    showHint = newData->showHint;
    // Built aside and moved in at the end, so the source tubes stay readable even if a level is
    // given itself.
    std::vector<TubeData> copies;
    for (const TubeData& source : newData->tubes) {
        // Starts from defaults, so what isn't copied below is reset: no tube key, no chain, and
        // ids of -1.
        TubeData tube;
        tube.id = source.id;
        tube.name = source.name;
        tube.isPlaceLocked = source.isPlaceLocked;
        tube.isCovered = source.isCovered;
        tube.uncoverColorId = source.uncoverColorId;
        // Layers are copied whole, with their own key marks; `TubeModel` looks at the tube's flag
        // before it uses them.
        tube.waterDatas = source.waterDatas;
        copies.push_back(std::move(tube));
    }
    tubes = std::move(copies);
    UpdateName();
    GameLog::Success("✅ Đã ReplaceLevel dữ liệu từ '" + newData->name + "'", LogTag::System);
}

} // namespace CoreKavo
