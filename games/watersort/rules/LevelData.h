// A water-sort level as authored: its tubes, their layers and blockers, and the level's own settings. Play reads it
// and never changes it; the authoring operations below work on it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/rewards/Reward.h"
#include "games/watersort/rules/TubeRows.h"

namespace CoreKavo {

// Layers in a full tube.
inline constexpr int kMaxCapacity = 4;
// The level token that a level pays by default.
inline constexpr int kLevelTokenId = 1589423867;

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, SuperHard = 3 };

// One colour layer.
struct WaterData {
    WaterData() = default;
    explicit WaterData(int colorId) : colorId(colorId) {}
    WaterData(int colorId, bool isHidden, std::vector<int> lockTubes)
        : colorId(colorId), isHidden(isHidden), lockTubes(std::move(lockTubes)) {}
    // The colour, the hidden flag and the lock tubes; not the key.
    static WaterData CopyOf(const WaterData& other) { return {other.colorId, other.isHidden, other.lockTubes}; }

    void Describe(Fields& f);
    bool operator==(const WaterData&) const = default;

    int colorId = 1;
    bool isHidden = false;
    // This layer is its tube's key layer.
    bool hasKey = false;
    // Board positions of the tubes whose chains the key opens.
    std::vector<int> lockTubes;
};

struct TubeData : zelto::BaseData {
    void Describe(Fields& f) override;
    void UpdateName();

    // Bottom first; at most a tube's capacity.
    std::vector<WaterData> waterDatas;
    bool isPlaceLocked = false;
    bool isCovered = false;
    // Stored; nothing reads it.
    bool isPlaster = false;
    bool hasKey = false;
    int keyId = -1;
    bool isChainLocked = false;
    int keyUnlockChainId = -1;
    // The colour whose completion lifts the cover.
    int uncoverColorId = -1;

    // The first authored key layer; -1 for none.
    int KeyLayerIndex() const;
};

// The tutorial line of a level.
struct DialogueLine {
    void Describe(Fields& f);

    std::string speakerName;
    std::string content;
    Sprite avatar;
    std::string voice;
    float minDisplayTime = 1.5f;
};

struct LevelDetailConfig : zelto::BaseData {
    void Describe(Fields& f) override;
    void UpdateName();

    // The greedy pours of the level's data, blockers ignored; none when a position without a move is reached.
    struct Step {
        int from = 0;
        int to = 0;
        std::string ToString() const;
        bool operator==(const Step&) const = default;
    };
    std::optional<std::vector<Step>> Solve() const;

    // Full tubes of `amountColor` colours (0 up) in a shuffled pool, then the empty tubes; none below three colours.
    static std::optional<LevelDetailConfig> EditorRandomLevel(int amountColor, int emptyTubes, RandomStream& random);
    static std::optional<LevelDetailConfig> EditorRandomLevel(const std::vector<int>* colorIdsTotal, int emptyTubes,
                                                              RandomStream& random);
    // Valid when every colour has a multiple of four layers; else the colours that fail with their counts.
    std::pair<bool, std::map<int, int>> IsValidLevel() const;
    // Distinct colours over the layers.
    int CountColors() const;
    void ClearLockTubes();
    // The tubes (without keys and chains), the hint and the camera flags of another level; this one keeps its id.
    void ReplaceLevel(const LevelDetailConfig* newData);

    std::vector<TubeData> tubes;
    bool overrideReward = false;
    bool overrideOrthoSize = false;
    bool overrideTubeRows = false;
    CurrencyReward decoReward = DefaultReward();
    // Stored; the camera size comes from the layout.
    float orthoSize = -1;
    std::vector<RowDistributionDetail> splitRows;
    bool showHint = false;
    bool showTutorial = false;
    DialogueLine tutDialog;
    Difficulty difficulty = Difficulty::Normal;

    static CurrencyReward DefaultReward();
};

} // namespace CoreKavo
