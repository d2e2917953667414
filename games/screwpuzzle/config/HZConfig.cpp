/*
 * Maps the game's settings to their content fields and answers lookups in them. The level list is
 * loaded at its first use, and each level's stages stay packed until someone asks for them.
 * GetStageConfig drives that: it unpacks the level asked for and lets the level held before drop
 * its stages. The codec at the end fills the packed form that LevelStages later decodes. Most
 * lookups return pointers into the config's own vectors, so those stay valid only while the
 * vectors are unchanged.
 */
#include "games/screwpuzzle/config/HZConfig.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/content/ContainerCodecs.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Fields.h"
#include "engine/content/Pack.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/ui/tutorial/TutorialAsset.h"
#include "games/screwpuzzle/config/Constant.h"

namespace HZ {

// The types registered here are those whose Describe begins with a base type's. Plain parts, such
// as a rung or a hole, are described within their owner and are not registered.
REGISTER_CLASS(GeneralConfig);
REGISTER_CLASS(PlayModeConfig);
REGISTER_CLASS(PlayModeGeneralConfig);
REGISTER_CLASS(LevelBlockConfig);
REGISTER_CLASS(ChildLevelConfig);
REGISTER_CLASS(LevelConfig);
REGISTER_CLASS(LevelGeneralConfig);
REGISTER_CLASS(BlockConfig);
REGISTER_CLASS(BlockGeneralConfig);
REGISTER_CLASS(ScrewGeneralConfig);
REGISTER_CLASS(BoosterGeneralConfig);
REGISTER_CLASS(TestConfig);
REGISTER_CLASS(HZConfig);

void GeneralConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("deadTime", deadTime);
    f.Optional("deadTimeCd", deadTimeCd);
    f.Optional("loadingScreenFadeInTime", loadingScreenFadeInTime);
    f.Optional("loadingScreenIdleTime", loadingScreenIdleTime);
    f.Optional("loadingScreenFadeOutTime", loadingScreenFadeOutTime);
    f.Optional("menuMusicVolume", menuMusicVolume);
    f.Optional("gameplayMusicVolume", gameplayMusicVolume);
    f.Optional("playerIngameIdleTimeToPlaySfx", playerIngameIdleTimeToPlaySfx);
    f.Optional("playerWinStreakPopupIdleTimeToPlaySfx", playerWinStreakPopupIdleTimeToPlaySfx);
}

void WinStreakStepConfig::Describe(Fields& f) {
    f.Required("cash", cash);
    f.Optional("isCheckpoint", isCheckpoint);
    f.Optional("reachSfx", reachSfx);
}

void WinStreakConfig::Describe(Fields& f) {
    f.Optional("steps", steps);
}

// Keeps the order, so rung i is step i of the config, and leaves the reach sound behind.
std::vector<WinStreakStep> WinStreakConfig::Rungs() const {
    std::vector<WinStreakStep> rungs;
    for (const WinStreakStepConfig& step : steps) rungs.push_back({step.cash, step.isCheckpoint});
    return rungs;
}

void PlayModeConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Required("requirement", requirement);
    f.Optional("nBooster", nBooster);
    f.Optional("adsAction", adsAction);
    f.Optional("adsPlacementName", adsPlacementName);
    f.Optional("iapPackageId", iapPackageId);
    f.Optional("winStreakConfig", winStreakConfig);
    f.Optional("selectedSfx", selectedSfx);
    f.Optional("winStreakSfx", winStreakSfx);
    f.Optional("winStreakStepFinishTime", winStreakStepFinishTime);
    f.Optional("winStreakCheckpointStartTimes", winStreakCheckpointStartTimes);
}

void PlayModeGeneralConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("playModes", playModes);
}

void LevelHoleKeyConfig::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("pos", pos);
}

void LevelHoleConfig::Describe(Fields& f) {
    f.Required("pos", pos);
    f.Optional("rot", rot);
    f.Optional("haveScrew", haveScrew);
    f.Optional("needUnlockByAds", needUnlockByAds);
    f.Optional("key", key);
}

void LevelBlockConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("layer", layer);
    f.Required("blockId", blockId);
    f.Optional("type", type);
    f.Required("pos", pos);
    f.Optional("size", size);
    f.Optional("scale", scale);
    f.Optional("rot", rot);
    f.Optional("materialTexture", materialTexture);
    f.Optional("holes", holes);
}

void ChildLevelConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("idx", idx);
    f.Optional("cameraSize", cameraSize);
    f.Optional("holes", holes);
    f.Optional("blocks", blocks);
    f.Optional("time", time);
    f.Optional("nAdsHoles", nAdsHoles);
}

// The name follows the index, so index 7 is named "7"; setting idx alone would leave the old name.
void ChildLevelConfig::SetIdx(int value) {
    idx = value;
    name = std::to_string(value);
}

// Unpacks at the first call and returns the same vector afterwards. The packed form is kept, so
// that Release can drop the stages and a later call can build them again. References into the
// result end at such a release.
const std::vector<ChildLevelConfig>& LevelStages::Get() const {
    // The flag falls before the decode, so the stages are decoded once until Release raises it
    // again.
    if (std::exchange(unread, false)) {
        Reader reader(Reader::Source::Content);
        // Goes straight to the vector's codec. The LevelStages codec would, for a content reader,
        // only pack the value again.
        Codec<std::vector<ChildLevelConfig>>::Read(stages, Pack::Decode(packed, file), reader);
    }
    return stages;
}

std::vector<ChildLevelConfig>& LevelStages::Edit() {
    // Unpacks first: otherwise the next Get would decode over the changes.
    Get();
    // From here on Release keeps the stages, because the packed form doesn't have the changes.
    edited = true;
    return stages;
}

void LevelStages::Release() const {
    // Stages are dropped only if they can be rebuilt: not when there is no packed form, as after a
    // read from a source other than content, and not after an edit. Stages still packed have
    // nothing to free.
    if (packed.empty() || edited || unread) return;
    // The swap frees the memory as well; clear() would keep the vector's capacity.
    std::vector<ChildLevelConfig>().swap(stages);
    unread = true;
}

namespace {

// The game reads a level's stages only when the level is played; the content check reads them all.
const ContentCheck checkStages([] {
    if (const auto levels = Resources::Load<LevelGeneralConfig>(Constant::LevelListPath)) {
        // The result is not used: the call is there for the decode, which reads the stages.
        for (const LevelConfig& level : levels->levels) level.levels.Get();
    }
});

} // namespace

void LevelConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("idx", idx);
    // Passes through the LevelStages codec, so loading the level list from content doesn't build
    // any level's stages.
    f.Optional("levels", levels);
    f.Optional("isHardLevel", isHardLevel);
}

void LevelConfig::SetIdx(int value) {
    idx = value;
    name = std::to_string(value);
}

void LevelGeneralConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("nChildrenLevels", nChildrenLevels);
    f.Optional("minMultiRewardByAdsLevel", minMultiRewardByAdsLevel);
    f.Optional("minReplayLevel", minReplayLevel);
    f.Optional("levels", levels);
    f.Optional("testLevel", testLevel);
    f.Optional("normalLevels", normalLevels);
    f.Optional("hardLevels", hardLevels);
}

void BlockConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Required("shapeSpriteName", shapeSpriteName);
    f.Optional("shapeSprite", shapeSprite);
}

void BlockMaterialTextureConfig::Describe(Fields& f) {
    f.Required("texture", texture);
}

void BlockGeneralConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("blocks", blocks);
    f.Optional("materialTextures", materialTextures);
    f.Optional("falloutParticleColors", falloutParticleColors);
    f.Optional("falloutForce", falloutForce);
    f.Optional("swingForce", swingForce);
    f.Optional("blockDeadAmplitudeAngleOfOscillation", blockDeadAmplitudeAngleOfOscillation);
    f.Optional("slidingForce", slidingForce);
    f.Optional("gravityScale", gravityScale);
}

void ScrewGeneralConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("assemblingAnimTime", assemblingAnimTime);
    f.Optional("loosenAnimTime", loosenAnimTime);
    f.Optional("loosenY", loosenY);
    f.Optional("translateTime", translateTime);
}

void BoosterConfig::Describe(Fields& f) {
    f.Required("boosterType", boosterType);
    f.Optional("tutorialSfxStartTime", tutorialSfxStartTime);
}

void BoosterGeneralConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("boosters", boosters);
}

void TestConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("isPrintLog", isPrintLog);
    f.Optional("isPrintLogUpdate", isPrintLogUpdate);
}

void HZConfig::Describe(Fields& f) {
    SingletonScriptObject::Describe(f);
    f.Optional("generalConfig", generalConfig);
    f.Optional("playModeGeneralConfig", playModeGeneralConfig);
    // May be left out of the content: GetLevelGeneralConfig then loads the list from its fixed
    // path.
    f.Optional("levelGeneralConfig", levelGeneralConfig);
    f.Optional("blockGeneralConfig", blockGeneralConfig);
    f.Optional("screwGeneralConfig", screwGeneralConfig);
    f.Optional("boosterGeneralConfig", boosterGeneralConfig);
    f.Optional("testConfig", testConfig);
}

// Loads at the first call and keeps the result. A list already set by the config's own field is
// used as it is, and a failed load leaves null, so the next call tries again.
const LevelGeneralConfig* HZConfig::GetLevelGeneralConfig() const {
    if (!levelGeneralConfig) levelGeneralConfig = Resources::Load<LevelGeneralConfig>(Constant::LevelListPath);
    return levelGeneralConfig.get();
}

LevelGeneralConfig* HZConfig::EditLevelGeneralConfig() {
    // Called for its load alone, so that an edit can be the first use of the list; the result may
    // still be null.
    GetLevelGeneralConfig();
    return levelGeneralConfig.get();
}

// A ladder's rungs rise strictly, fit the tier views' 32 bits, start with a rung that is no checkpoint, and each
// checkpoint has its start time in the intro.
void HZConfig::Validate(Problems& problems) {
    // Without play modes there are no ladders to check.
    if (!playModeGeneralConfig) return;
    for (const PlayModeConfig& mode : playModeGeneralConfig->playModes) {
        const std::vector<WinStreakStepConfig>& steps = mode.winStreakConfig.steps;
        int checkpoints = 0;
        for (size_t i = 0; i < steps.size(); ++i) {
            // Equal amounts fail too: 100, 200 passes and 100, 100 does not. Each message names
            // what was expected, not what was found.
            if (i > 0 && steps[i].cash <= steps[i - 1].cash) problems.Add("rung amounts that rise strictly");
            if (steps[i].cash < 1 || steps[i].cash > std::numeric_limits<int32_t>::max())
                problems.Add("rung amounts from 1 that fit in 32 bits");
            if (steps[i].isCheckpoint) ++checkpoints;
        }
        if (!steps.empty() && steps[0].isCheckpoint) problems.Add("a first rung that is no checkpoint");
        // Spare start times are allowed: two checkpoints need at least two times, and three will
        // do.
        if (static_cast<int>(mode.winStreakCheckpointStartTimes.size()) < checkpoints)
            problems.Add("a start time for each checkpoint");
    }
}

const PlayModeConfig* HZConfig::GetPlayModeConfig(int id) const {
    if (playModeGeneralConfig) {
        for (const PlayModeConfig& mode : playModeGeneralConfig->playModes) {
            // Points into the playModes vector; the caller doesn't own it.
            if (mode.id == id) return &mode;
        }
    }
    Log::Error("Get Play Mode Config FAILED! Play Mode Config with play mode ID {} is not found.", id);
    return nullptr;
}

// If two modes share a requirement, the first in the list is returned.
const PlayModeConfig* HZConfig::GetPlayModeConfig(PlayModeRequirement requirement) const {
    if (playModeGeneralConfig) {
        for (const PlayModeConfig& mode : playModeGeneralConfig->playModes) {
            if (mode.requirement == requirement) return &mode;
        }
    }
    Log::Error("Get Play Mode Config FAILED! Play Mode Config with requirement {} is not found.",
               EnumName(requirement));
    return nullptr;
}

// The position in the list, not the id. Unlike the lookups above, a miss gives -1 and logs
// nothing.
int HZConfig::GetPlayModeConfigIdx(int id) const {
    if (!playModeGeneralConfig) return -1;
    const std::vector<PlayModeConfig>& modes = playModeGeneralConfig->playModes;
    const auto found = std::ranges::find(modes, id, &PlayModeConfig::id);
    return found == modes.end() ? -1 : static_cast<int>(found - modes.begin());
}

int HZConfig::LevelCount() const {
    const LevelGeneralConfig* levels = GetLevelGeneralConfig();
    return levels ? static_cast<int>(levels->levels.size()) : 0;
}

// Level and stage both count from 1: level 3, stage 2 is levels[2] and its stages[1]. A call for
// another level releases the stages of the one held, so pointers from that level must no longer be
// used, unless it was edited.
const ChildLevelConfig* HZConfig::GetStageConfig(int level, int stage) const {
    // Also covers a missing list, for which LevelCount is 0, so the list can be dereferenced
    // below.
    if (level < 1 || level > LevelCount()) return nullptr;
    const std::vector<LevelConfig>& levels = GetLevelGeneralConfig()->levels;
    // The level played before gives its stages back: a new level's board is built from its own.
    if (stagesHeld != level && stagesHeld >= 1 && stagesHeld <= LevelCount())
        levels[static_cast<size_t>(stagesHeld - 1)].levels.Release();
    // Noted before the stage is checked, because Get unpacks this level even if the stage turns
    // out not to exist.
    stagesHeld = level;
    const std::vector<ChildLevelConfig>& stages = levels[static_cast<size_t>(level - 1)].levels.Get();
    if (stage < 1 || stage > static_cast<int>(stages.size())) return nullptr;
    return &stages[static_cast<size_t>(stage - 1)];
}

const ChildLevelConfig* HZConfig::GetFirstStageConfig() const {
    // Counts as a request for level 1, so it releases another level's stages as any such call
    // does.
    return GetStageConfig(1, 1);
}

const BlockConfig* HZConfig::GetBlock(int id) const {
    if (!blockGeneralConfig || blockGeneralConfig->blocks.empty()) {
        Log::Error("Get Block Config FAILED! Block Configs is empty.");
        return nullptr;
    }
    const std::vector<BlockConfig>& blocks = blockGeneralConfig->blocks;
    const auto found = std::ranges::find(blocks, id, &BlockConfig::id);
    if (found != blocks.end()) return &*found;
    Log::Error("Get Block Config FAILED! Block Config with id {} is not found.", id);
    // An unknown id is logged but still gives a block, the first in the list; null comes back only
    // when there are no blocks at all.
    return &blocks.front();
}

Sprite HZConfig::GetDefaultBlockMaterial() const {
    // An empty sprite stands for no material.
    if (!blockGeneralConfig || blockGeneralConfig->materialTextures.empty()) return {};
    return blockGeneralConfig->materialTextures.front().texture;
}

const BoosterConfig* HZConfig::GetBoosterConfig(BoosterType type) const {
    if (!boosterGeneralConfig) return nullptr;
    const std::vector<BoosterConfig>& boosters = boosterGeneralConfig->boosters;
    const auto found = std::ranges::find(boosters, type, &BoosterConfig::boosterType);
    // A booster without settings is an ordinary result here: null, with nothing logged.
    return found == boosters.end() ? nullptr : &*found;
}

// One flag per level in list order, so entry 0 is level 1. Only the level's own field is read, and
// its stages stay packed.
std::vector<bool> HZConfig::GetHardLevels() const {
    std::vector<bool> hard;
    if (const LevelGeneralConfig* levels = GetLevelGeneralConfig()) {
        for (const LevelConfig& level : levels->levels) hard.push_back(level.isHardLevel);
    }
    return hard;
}

int HZConfig::GetTutorialId(std::string_view name) {
    const std::vector<zelto::TutorialDetail>& tutorials = zelto::TutorialAsset::Ins()->tutorials;
    const auto found = std::ranges::find(tutorials, name, &zelto::TutorialDetail::name);
    return found == tutorials.end() ? -1 : found->id;
}

// Tells three cases apart: {-1, -1} for an unknown tutorial, {id, -1} for a known tutorial without
// that step, and both ids when the step is found.
std::pair<int, int> HZConfig::GetTutorialId(std::string_view name, std::string_view stepName) {
    const int tutorial = GetTutorialId(name);
    if (tutorial < 0) return {-1, -1};
    for (const zelto::TutorialStep* step : zelto::TutorialAsset::Ins()->FindSteps(tutorial)) {
        if (step->name == stepName) return {tutorial, step->id};
    }
    return {tutorial, -1};
}

} // namespace HZ

inline namespace engine {

void Codec<HZ::LevelStages>::Read(HZ::LevelStages& field, const Value& value, Reader& reader) {
    // Everything is reset first, so reading into a used field leaves no old stages, packed form or
    // edit mark.
    field.stages.clear();
    field.packed.clear();
    field.unread = field.edited = false;
    if (reader.IsContent()) {
        // Still strict about its shape, as content is.
        if (reader.Expect(value.IsList(), value, "a list of stages")) {
            field.packed = Pack::Encode(value);
            // Kept for the later decode, which is handed the file name along with the packed
            // stages.
            field.file = value.origin.file;
            // Raised only for a proper list. Anything else leaves the field empty, and Get then
            // returns no stages without decoding.
            field.unread = true;
        }
        return;
    }
    // Other sources are read at once and leave packed empty, which keeps Release from dropping
    // stages it couldn't rebuild.
    Codec<std::vector<HZ::ChildLevelConfig>>::Read(field.stages, value, reader);
}

Value Codec<HZ::LevelStages>::Write(HZ::LevelStages& field) {
    // Get unpacks first, so a level nobody has played is still written with all its stages.
    return ToValue(field.Get());
}

} // namespace engine
