// The screw puzzle's one settings asset, "GameAssets/HZConfig", and its parts. The code reads it and never writes it.
// The levels, which the level maker writes, stand in an asset of their own, "GameAssets/HZLevelGeneralConfig", which
// the settings take when they name no levels themselves.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/core/maths/Color.h"
#include "engine/core/maths/Vectors.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/screwpuzzle/rules/Ladder.h"
#include "games/screwpuzzle/rules/Types.h"

namespace HZ {

struct GeneralConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // The dead-time countdown, and the time left from which the timer turns red.
    float deadTime = 10;
    // From the moment every hole is covered to the start of the countdown.
    float deadTimeCd = 3;
    float loadingScreenFadeInTime = 0.3f;
    float loadingScreenIdleTime = 0.6f;
    float loadingScreenFadeOutTime = 0.3f;
    float menuMusicVolume = 0.6f;
    float gameplayMusicVolume = 0.5f;
    float playerIngameIdleTimeToPlaySfx = 12;
    float playerWinStreakPopupIdleTimeToPlaySfx = 10;
};

struct WinStreakStepConfig {
    void Describe(Fields& f);

    int64_t cash = 0;
    // A safe step; the level played to reach it is a hard level.
    bool isCheckpoint = false;
    // The host's line when the step is reached.
    std::string reachSfx;
};

struct WinStreakConfig {
    void Describe(Fields& f);

    std::vector<WinStreakStep> Rungs() const;

    std::vector<WinStreakStepConfig> steps;
};

struct PlayModeConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    PlayModeRequirement requirement = PlayModeRequirement::FREE;
    // Of every booster, when the play mode starts afresh.
    int nBooster = 0;
    std::string adsAction;
    std::string adsPlacementName;
    // The store package bought to enter an IAP mode.
    int iapPackageId = -1;
    WinStreakConfig winStreakConfig;
    std::string selectedSfx;
    std::string winStreakSfx;
    float winStreakStepFinishTime = 0;
    // One for each checkpoint of the ladder.
    std::vector<float> winStreakCheckpointStartTimes;
};

struct PlayModeGeneralConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // A play mode's place here is its streak tier; the menu shows them in this order.
    std::vector<PlayModeConfig> playModes;
};

struct LevelHoleKeyConfig {
    void Describe(Fields& f);

    int type = 0;
    Vec2 pos{0};
};

struct LevelHoleConfig {
    void Describe(Fields& f);

    Vec2 pos{0};
    float rot = 0;
    bool haveScrew = false;
    // Kept by the level files; the board takes its ad holes from nAdsHoles.
    bool needUnlockByAds = false;
    LevelHoleKeyConfig key;
};

struct LevelBlockConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // Counted from the first block layer.
    int layer = 0;
    // The BlockConfig that gives the shape.
    int blockId = 0;
    int type = 0;
    Vec2 pos{0};
    // The sprite's size in world units.
    Vec2 size{1};
    // Negative mirrors.
    Vec2 scale{1};
    float rot = 0;
    Sprite materialTexture;
    // In the plate's own frame, at the record's scale.
    std::vector<Vec2> holes;
};

// One stage. Its name is its idx.
struct ChildLevelConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int GetIdx() const { return idx; }
    void SetIdx(int value);

    float cameraSize = 9.6f;
    std::vector<LevelHoleConfig> holes;
    std::vector<LevelBlockConfig> blocks;
    // Seconds.
    int time = 300;
    int nAdsHoles = 0;

private:
    int idx = 0;
};

// A level's stages. Those the content holds are read when they are first asked for: the whole level list is read
// in the frame that enters the mode, and a level's stages are only wanted when it is played.
class LevelStages {
public:
    LevelStages() = default;
    LevelStages(std::initializer_list<ChildLevelConfig> list) : stages(list) {}

    const std::vector<ChildLevelConfig>& Get() const;
    std::vector<ChildLevelConfig>& Edit();
    // Stages read from the content and not edited are read again when next asked for, and give back their memory
    // meanwhile: the level in play holds its own, and no level played keeps them for good.
    void Release() const;

    size_t size() const { return Get().size(); }
    bool empty() const { return Get().empty(); }
    const ChildLevelConfig& operator[](size_t i) const { return Get()[i]; }
    ChildLevelConfig& operator[](size_t i) { return Edit()[i]; }
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }
    void push_back(ChildLevelConfig stage) { Edit().push_back(std::move(stage)); }

private:
    friend struct ::engine::Codec<LevelStages>;

    mutable std::vector<ChildLevelConfig> stages;
    // What the content gave, in its packed form: a fraction of the room it takes unpacked, and the level list's own
    // document need not stay unpacked for it. Empty when they were not read from the content.
    std::string packed;
    uint16_t file = 0;
    // Whether `stages` has still to be read from `packed`, and whether they have been changed since.
    mutable bool unread = false;
    bool edited = false;
};

struct LevelConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int GetIdx() const { return idx; }
    void SetIdx(int value);

    // Stage s is entry s - 1.
    LevelStages levels;
    bool isHardLevel = false;

private:
    int idx = 0;
};

struct LevelGeneralConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int nChildrenLevels = 2;
    int minMultiRewardByAdsLevel = 0;
    int minReplayLevel = 11;
    // Level n is entry n - 1.
    std::vector<LevelConfig> levels;
    ChildLevelConfig testLevel;
    std::vector<int> normalLevels;
    std::vector<int> hardLevels;
};

struct BlockConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    // The shape's name in level files.
    std::string shapeSpriteName;
    Sprite shapeSprite;
};

struct BlockMaterialTextureConfig {
    void Describe(Fields& f);

    Sprite texture;
};

struct BlockGeneralConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<BlockConfig> blocks;
    // The first is the default.
    std::vector<BlockMaterialTextureConfig> materialTextures;
    std::vector<Color> falloutParticleColors;
    float falloutForce = 0.6f;
    float swingForce = 0.3f;
    float blockDeadAmplitudeAngleOfOscillation = 6;
    float slidingForce = 0.08f;
    float gravityScale = 1;
};

struct ScrewGeneralConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    float assemblingAnimTime = 0.3f;
    float loosenAnimTime = 0.25f;
    float loosenY = 0.35f;
    float translateTime = 0.25f;
};

struct BoosterConfig {
    void Describe(Fields& f);

    BoosterType boosterType = BoosterType::UNDO;
    // Into the ladder intro's booster line.
    float tutorialSfxStartTime = 0;
};

struct BoosterGeneralConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<BoosterConfig> boosters;
};

struct TestConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    bool isPrintLog = false;
    bool isPrintLogUpdate = false;
};

class HZConfig : public zelto::SingletonScriptObject<HZConfig> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    // These log when nothing matches, and give null.
    const PlayModeConfig* GetPlayModeConfig(int id) const;
    const PlayModeConfig* GetPlayModeConfig(PlayModeRequirement requirement) const;
    // -1 when absent.
    int GetPlayModeConfigIdx(int id) const;
    // 1-based; null outside the configured levels and stages.
    const ChildLevelConfig* GetStageConfig(int level, int stage) const;
    const ChildLevelConfig* GetFirstStageConfig() const;
    // The first shape when none has the id (logged); null only when there are none.
    const BlockConfig* GetBlock(int id) const;
    Sprite GetDefaultBlockMaterial() const;
    const BoosterConfig* GetBoosterConfig(BoosterType type) const;
    std::vector<bool> GetHardLevels() const;
    // The tutorial catalogue's id for a tutorial's name, -1 when it has none; with a step's name, also that step's id
    // (-1 when the tutorial has no such step).
    static int GetTutorialId(std::string_view name);
    static std::pair<int, int> GetTutorialId(std::string_view name, std::string_view stepName);
    int LevelCount() const;
    // The level list, read when first asked for: its document takes longer than a frame to unpack, so the mode's
    // scene unpacks it off the frame from its entry, and asks for it behind its splash. Null when there is none.
    const LevelGeneralConfig* GetLevelGeneralConfig() const;
    // The one to edit: the one set, or the one read.
    LevelGeneralConfig* EditLevelGeneralConfig();
    void SetLevelGeneralConfig(std::shared_ptr<LevelGeneralConfig> levels) { levelGeneralConfig = std::move(levels); }

    std::shared_ptr<HZ::GeneralConfig> generalConfig;
    std::shared_ptr<HZ::PlayModeGeneralConfig> playModeGeneralConfig;
    std::shared_ptr<HZ::BlockGeneralConfig> blockGeneralConfig;
    std::shared_ptr<HZ::ScrewGeneralConfig> screwGeneralConfig;
    std::shared_ptr<HZ::BoosterGeneralConfig> boosterGeneralConfig;
    std::shared_ptr<HZ::TestConfig> testConfig;

private:
    // The level whose stages were asked for last.
    mutable int stagesHeld = 0;
    // When the settings name none, "GameAssets/HZLevelGeneralConfig".
    mutable std::shared_ptr<HZ::LevelGeneralConfig> levelGeneralConfig;
};

} // namespace HZ

inline namespace engine {
template <>
struct Codec<HZ::LevelStages> {
    static void Read(HZ::LevelStages& field, const Value& value, Reader& reader);
    static Value Write(HZ::LevelStages& field);
};
} // namespace engine
