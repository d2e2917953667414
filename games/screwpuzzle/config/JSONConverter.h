// The screw puzzle's level files, one JSON text a stage, "Level_{0}.bytes" below the data folder's
// JsonLevelFilesPath, and the converter between them and the stage records. The level maker and the editor's tools
// use it; the game itself reads the settings.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ {

// A vector as the files write it: {"x": 1, "y": 2}.
struct JSONVector {
    void Describe(Fields& f);

    float x = 0;
    float y = 0;
};

struct JSONHoleKeyConfig {
    void Describe(Fields& f);

    int type = 0;
    JSONVector pos;
};

struct JSONHoleConfig {
    void Describe(Fields& f);

    JSONVector pos;
    float rot = 0;
    JSONHoleKeyConfig key;
};

struct JSONBlockConfig {
    void Describe(Fields& f);

    int layer = 0;
    // A BlockConfig's shapeSpriteName.
    std::string name;
    int type = 0;
    JSONVector pos;
    JSONVector size;
    JSONVector scale;
    float rot = 0;
    std::vector<JSONVector> holes;
};

struct JSONLevelConfig {
    void Describe(Fields& f);

    float cameraSize = 0;
    std::vector<JSONHoleConfig> holes;
    std::vector<JSONBlockConfig> blocks;
    // Into holes: those with a screw at the start, and those flagged for an ad.
    std::vector<int> screwIndexs;
    std::vector<int> rewardIndexs;
};

namespace JSONConverter {

// What an imported stage gets, since the files carry neither.
inline constexpr int time = 300;

// "Level_7"
std::string LevelFileName(int number);

// The text of a file, in the members' order.
std::string ToJson(const JSONLevelConfig& level);
// None (with the error) for a text that is no level.
std::optional<JSONLevelConfig> ParseLevel(std::string_view text, std::string& error);

// The folder of the level files below a data folder.
std::filesystem::path LevelFolder(const std::filesystem::path& dataPath);

std::optional<JSONLevelConfig> LoadLevel(const std::filesystem::path& dataPath, const std::string& fileName,
                                         std::string& error);
// From a parsed file: its shapes by name, the default material, time 300 and no ad holes.
std::optional<ChildLevelConfig> ToStage(const JSONLevelConfig& level, int stageNumber, const HZConfig& config,
                                        std::string& error);
std::optional<ChildLevelConfig> ImportLevelConfig(const std::filesystem::path& dataPath, int stageNumber,
                                                  const std::string& fileName, const HZConfig& config,
                                                  std::string& error);
// Every "Level_N.bytes" of the folder by ascending N, stage numbers running 1 to nChildrenLevels. A stage whose shape
// no setting holds is an empty entry, and `error` is the last file's text. None when there is no folder, and, without
// an error, when a file cannot be read, is no level's JSON or names a hole it does not have.
std::optional<std::vector<std::optional<ChildLevelConfig>>> ImportAllLevelConfigs(const std::filesystem::path& dataPath,
                                                                                  const HZConfig& config,
                                                                                  std::string& error);

std::optional<JSONLevelConfig> FromStage(const ChildLevelConfig& stage, const HZConfig& config, std::string& error);
// Writes "Level_{number}.bytes".
bool ExportLevelConfig(const std::filesystem::path& dataPath, const ChildLevelConfig& stage, int number,
                       const HZConfig& config, std::string& error);
// The stages of all levels in order, numbered 1, 2, 3... across levels, so no level overwrites another. A level
// whose stage fails is left there and the next goes on; `error` keeps the first failure's text, which a later
// level's good write would otherwise clear, reporting a failed export as a clean one. The count written.
int ExportAllLevelConfigs(const std::filesystem::path& dataPath, const HZConfig& config, std::string& error);

bool SaveJSONStringToFile(const std::string& text, const std::string& name, const std::filesystem::path& folder,
                          std::string& error);

} // namespace JSONConverter

} // namespace HZ
