/*
 * Turns puzzle stages into JSON texts on disk and back, one stage at a time or a whole folder at
 * once. Import takes a file's text through ParseLevel into a JSONLevelConfig, and ToStage makes
 * the stage record from that; export goes back through FromStage, ToJson and SaveJSONStringToFile.
 * Both directions look shapes up in the block settings, because a file names a shape where a
 * record holds its id. A failure comes back as an empty result, false or a shorter count, in most
 * cases with its reason in the caller's `error`.
 */
#include "games/screwpuzzle/config/JSONConverter.h"

#include <algorithm>
#include <regex>

#include "engine/core/Files.h"
#include "games/screwpuzzle/config/Constant.h"

namespace HZ {

void JSONVector::Describe(Fields& f) {
    f.Optional("x", x);
    f.Optional("y", y);
}

void JSONHoleKeyConfig::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("pos", pos);
}

void JSONHoleConfig::Describe(Fields& f) {
    f.Optional("pos", pos);
    f.Optional("rot", rot);
    f.Optional("key", key);
}

void JSONBlockConfig::Describe(Fields& f) {
    f.Optional("layer", layer);
    f.Optional("name", name);
    f.Optional("type", type);
    f.Optional("pos", pos);
    f.Optional("size", size);
    f.Optional("scale", scale);
    f.Optional("rot", rot);
    f.Optional("holes", holes);
}

// The key strings are the file format, so a member can be renamed freely but a key, "screwIndexs"
// with its odd plural included, has to stay as the existing files spell it.
void JSONLevelConfig::Describe(Fields& f) {
    f.Optional("cameraSize", cameraSize);
    f.Optional("holes", holes);
    f.Optional("blocks", blocks);
    f.Optional("screwIndexs", screwIndexs);
    f.Optional("rewardIndexs", rewardIndexs);
}

namespace JSONConverter {
namespace {

Vec2 ToVec(const JSONVector& v) {
    return {v.x, v.y};
}

JSONVector ToJsonVector(Vec2 v) {
    return {v.x, v.y};
}

} // namespace

// Has no extension: SaveJSONStringToFile adds ".bytes" itself, while LoadLevel opens exactly the
// name it is given and so needs "Level_7.bytes".
std::string LevelFileName(int number) {
    return "Level_" + std::to_string(number);
}

std::string ToJson(const JSONLevelConfig& level) {
    return ToValue(level).ToJson() + "\n";
}

// Fails in two stages: text that does not parse to a map is turned away first, then whatever
// FromValue throws for an unfit field becomes the error text. `error` is written only on failure,
// so a caller that reuses the string has to clear it.
std::optional<JSONLevelConfig> ParseLevel(std::string_view text, std::string& error) {
    const std::optional<Value> value = Value::ParseJson(text);
    if (!value || !value->IsMap()) {
        error = "the text is no JSON object";
        return std::nullopt;
    }
    try {
        return FromValue<JSONLevelConfig>(*value);
    } catch (const std::exception& fault) {
        error = fault.what();
        return std::nullopt;
    }
}

std::filesystem::path LevelFolder(const std::filesystem::path& dataPath) {
    // Joined as strings, so no separator is put in: it has to come with the constant or the data
    // path. The path operator / would drop the data path if the constant began with a root slash.
    return dataPath.string() + Constant::JsonLevelFilesPath;
}

std::optional<JSONLevelConfig> LoadLevel(const std::filesystem::path& dataPath, const std::string& fileName,
                                         std::string& error) {
    const std::optional<std::string> text = ReadFile(LevelFolder(dataPath) / fileName);
    if (!text) {
        error = "JSON file " + fileName + " is not exist. Make sure the file is in " + Constant::JsonLevelFilesPath;
        return std::nullopt;
    }
    std::string why;
    std::optional<JSONLevelConfig> level = ParseLevel(*text, why);
    // ParseLevel's own reason stays in `why`; the caller gets a message that names the file
    // instead.
    if (!level) error = "JSON file " + fileName + " has incorrect format. Please check the file content.";
    return level;
}

// Builds the stage in an order that matters: all holes first, since the index lists are checked
// against them and set flags on them, then the blocks, then the flags. Any failure gives up the
// whole stage, so a half-filled one is never returned.
std::optional<ChildLevelConfig> ToStage(const JSONLevelConfig& level, int stageNumber, const HZConfig& config,
                                        std::string& error) {
    ChildLevelConfig stage;
    for (const JSONHoleConfig& hole : level.holes) {
        // Filled by position, so this relies on the member order of LevelHoleConfig. The two false
        // values are haveScrew and needUnlockByAds, which the index lists may turn on further
        // down.
        stage.holes.push_back({ToVec(hole.pos), hole.rot, false, false, {hole.key.type, ToVec(hole.key.pos)}});
    }
    const std::vector<BlockConfig> none;
    // Binds to the settings' own list without copying it, or to the empty one when there are no
    // block settings. A level without blocks then still converts, and one with blocks fails at its
    // first block.
    const std::vector<BlockConfig>& shapes = config.blockGeneralConfig ? config.blockGeneralConfig->blocks : none;
    for (const JSONBlockConfig& block : level.blocks) {
        // The file's name is matched against shapeSpriteName, and the first match wins if two
        // shapes share it. The record takes its name and id from the settings found here, so shape
        // ids may change without the files being rewritten.
        const auto shape = std::ranges::find(shapes, block.name, &BlockConfig::shapeSpriteName);
        if (shape == shapes.end()) {
            error = "Cannot find block config with shape sprite named " + block.name;
            return std::nullopt;
        }
        LevelBlockConfig record;
        record.name = shape->name;
        record.blockId = shape->id;
        record.layer = block.layer;
        record.type = block.type;
        record.pos = ToVec(block.pos);
        record.size = ToVec(block.size);
        record.scale = ToVec(block.scale);
        record.rot = block.rot;
        for (const JSONVector& hole : block.holes) record.holes.push_back(ToVec(hole));
        record.materialTexture = config.GetDefaultBlockMaterial();
        stage.blocks.push_back(std::move(record));
    }
    // An index outside the holes is the file's fault, reported, never followed.
    const auto flag = [&](const std::vector<int>& indexes, bool LevelHoleConfig::* field, const char* what) {
        for (int index : indexes) {
            if (index < 0 || index >= static_cast<int>(stage.holes.size())) {
                error = std::string("A ") + what + " index " + std::to_string(index) + " is outside the holes";
                return false;
            }
            stage.holes[static_cast<size_t>(index)].*field = true;
        }
        return true;
    };
    // The || stops at the first failure, so a bad screw index is the one reported even when the
    // reward list has a bad one too.
    if (!flag(level.screwIndexs, &LevelHoleConfig::haveScrew, "screw") ||
        !flag(level.rewardIndexs, &LevelHoleConfig::needUnlockByAds, "reward"))
        return std::nullopt;
    stage.SetIdx(stageNumber);
    // The converter's own constant of 300, which hides the C library's time() inside this
    // namespace.
    stage.time = time;
    stage.cameraSize = level.cameraSize;
    stage.nAdsHoles = 0;
    return stage;
}

std::optional<ChildLevelConfig> ImportLevelConfig(const std::filesystem::path& dataPath, int stageNumber,
                                                  const std::string& fileName, const HZConfig& config,
                                                  std::string& error) {
    // LoadLevel and ToStage leave `error` alone when they succeed, so it is emptied here to keep
    // an earlier call's text from looking like this one's.
    error.clear();
    const std::optional<JSONLevelConfig> level = LoadLevel(dataPath, fileName, error);
    if (!level) return std::nullopt;
    return ToStage(*level, stageNumber, config, error);
}

std::optional<std::vector<std::optional<ChildLevelConfig>>> ImportAllLevelConfigs(const std::filesystem::path& dataPath,
                                                                                  const HZConfig& config,
                                                                                  std::string& error) {
    error.clear();
    const std::filesystem::path folder = LevelFolder(dataPath);
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) {
        error = std::string("JSON config directory (") + Constant::JsonLevelFilesPath +
                ") to save level config is not exist.";
        return std::nullopt;
    }
    // Has to match the names the export writes. The whole name must fit, in either case:
    // "level_12.BYTES" is taken, "Level_12.bytes.bak" is not.
    static const std::regex pattern(R"(Level_(\d+)\.bytes)", std::regex::icase);
    std::vector<std::pair<long long, std::string>> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, failure)) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        if (!std::regex_match(name, match, pattern)) continue;
        try {
            files.emplace_back(std::stoll(match[1].str()), name);
        } catch (const std::exception&) {
            // A number too large for long long makes stoll throw; that file is passed over and the
            // import goes on.
            continue;
        }
    }
    // The listing's order is the file system's: sort by name first, then stably by number.
    std::ranges::sort(files, {}, &std::pair<long long, std::string>::second);
    // By name alone "Level_10.bytes" would come before "Level_9.bytes"; by number 9 comes first.
    // "Level_07.bytes" and "Level_7.bytes" tie at 7 and keep their name order, so the result is
    // the same on every file system.
    std::ranges::stable_sort(files, {}, &std::pair<long long, std::string>::first);
    const LevelGeneralConfig* levelList = config.GetLevelGeneralConfig();
    const int perLevel = levelList ? levelList->nChildrenLevels : 0;
    std::vector<std::optional<ChildLevelConfig>> stages;
    for (size_t i = 0; i < files.size(); ++i) {
        // Counted from the place in the sorted list, not from the number in the name: files 1, 2
        // and 4 with two stages a level become stages 1, 2 and 1. Without a level list, or with a
        // count of zero or less, the numbers simply run on from 1.
        const int stageNumber = perLevel > 0 ? static_cast<int>(i) % perLevel + 1 : static_cast<int>(i) + 1;
        // Each file starts with a clear error, so the last one's is what is left. A file that cannot be read, that
        // is not a level's JSON, or that points outside its holes fails the whole import; a shape that no setting
        // holds only leaves its stage empty.
        error.clear();
        const std::optional<std::string> text = ReadFile(folder / files[i].second);
        std::string why;
        const std::optional<JSONLevelConfig> level = text ? ParseLevel(*text, why) : std::nullopt;
        const auto inside = [&](const std::vector<int>& indexes) {
            return std::ranges::all_of(
                indexes, [&](int index) { return index >= 0 && index < static_cast<int>(level->holes.size()); });
        };
        // The test for `level` has to come first, since `inside` reads its holes. With the indexes
        // checked here, a missing shape is the only thing left that can make ToStage fail, which
        // is what gives an empty entry its one meaning.
        if (!level || !inside(level->screwIndexs) || !inside(level->rewardIndexs)) {
            // An empty text tells this failure from the missing folder, which also returns none
            // but with a message.
            error.clear();
            return std::nullopt;
        }
        // An empty result is stored too, so there is one entry for each file in sorted order. The
        // next pass clears the error, so an empty entry is the lasting sign of a failed stage.
        stages.push_back(ToStage(*level, stageNumber, config, error));
    }
    return stages;
}

// The reverse of ToStage, but not a full copy: time, nAdsHoles and each block's material are not
// written, so a stage that is exported and imported again gets the defaults for them.
std::optional<JSONLevelConfig> FromStage(const ChildLevelConfig& stage, const HZConfig& config, std::string& error) {
    JSONLevelConfig level;
    level.cameraSize = stage.cameraSize;
    for (size_t i = 0; i < stage.holes.size(); ++i) {
        const LevelHoleConfig& hole = stage.holes[i];
        level.holes.push_back({ToJsonVector(hole.pos), hole.rot, {hole.key.type, ToJsonVector(hole.key.pos)}});
        // The flags become positions in the hole list, so the holes must be written in the stage's
        // order, without skipping any.
        if (hole.haveScrew) level.screwIndexs.push_back(static_cast<int>(i));
        if (hole.needUnlockByAds) level.rewardIndexs.push_back(static_cast<int>(i));
    }
    const std::vector<BlockConfig> none;
    const std::vector<BlockConfig>& shapes = config.blockGeneralConfig ? config.blockGeneralConfig->blocks : none;
    for (const LevelBlockConfig& block : stage.blocks) {
        // Looked up by id, where the import goes by name; the name written is the settings'
        // current one, not the one kept in the block.
        const auto shape = std::ranges::find(shapes, block.blockId, &BlockConfig::id);
        if (shape == shapes.end()) {
            error = "A block named " + block.name + " in level " + std::to_string(stage.GetIdx()) +
                    " has block field empty.";
            return std::nullopt;
        }
        JSONBlockConfig out;
        out.layer = block.layer;
        out.name = shape->shapeSpriteName;
        out.type = block.type;
        out.pos = ToJsonVector(block.pos);
        out.size = ToJsonVector(block.size);
        out.scale = ToJsonVector(block.scale);
        out.rot = block.rot;
        for (Vec2 hole : block.holes) out.holes.push_back(ToJsonVector(hole));
        level.blocks.push_back(std::move(out));
    }
    return level;
}

bool ExportLevelConfig(const std::filesystem::path& dataPath, const ChildLevelConfig& stage, int number,
                       const HZConfig& config, std::string& error) {
    const std::optional<JSONLevelConfig> level = FromStage(stage, config, error);
    // A stage that cannot be converted returns before anything is written, so a file already there
    // under that number is left as it was.
    if (!level) return false;
    return SaveJSONStringToFile(ToJson(*level), LevelFileName(number), LevelFolder(dataPath), error);
}

int ExportAllLevelConfigs(const std::filesystem::path& dataPath, const HZConfig& config, std::string& error) {
    error.clear();
    const LevelGeneralConfig* levelList = config.GetLevelGeneralConfig();
    // No level list means nothing to export rather than a failure: the count is 0 and the error
    // stays empty.
    if (!levelList) return 0;
    // At least 1, since with 0 every level would start again at number 1.
    const int perLevel = std::max(1, levelList->nChildrenLevels);
    int written = 0;
    // The const matters: it picks the LevelStages operator[] that reads through Get(), where the
    // other goes through Edit().
    const std::vector<LevelConfig>& levels = levelList->levels;
    for (size_t l = 0; l < levels.size(); ++l) {
        for (size_t s = 0; s < levels[l].levels.size(); ++s) {
            std::string why;
            // With two stages a level, the second stage of the fourth level gets 3 * 2 + 1 + 1 =
            // 8. A level with only one stage leaves its second number unused.
            const int number = static_cast<int>(l) * perLevel + static_cast<int>(s) + 1;
            if (!ExportLevelConfig(dataPath, levels[l].levels[s], number, config, why)) {
                if (error.empty()) error = why;
                break;
            }
            ++written;
        }
    }
    return written;
}

bool SaveJSONStringToFile(const std::string& text, const std::string& name, const std::filesystem::path& folder,
                          std::string& error) {
    error.clear();
    try {
        // Whatever the write throws is caught below and turned into false with a text, so the
        // exporters can go on by return value alone.
        ReplaceFile(folder / (name + ".bytes"), text);
        return true;
    } catch (const std::exception& fault) {
        error = "Fail to save file " + name + ". Error " + fault.what();
        return false;
    }
}

} // namespace JSONConverter

} // namespace HZ
