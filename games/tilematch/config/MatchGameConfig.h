// The pair mode's one settings asset, "GameAssets/MatchGameConfig": levels made of segments, the tiles and the packs
// that open as the level rises, the shop, bonus and chest records, and the tuning of play and of the combo meter.
// The code only reads it; the level lists are made by `tarnowvale-tilematch levels --pair`.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchSettings.h"

namespace Ziriz2 {

using Match3::AvatarConfig;
using Match3::BonusConfig;
using Match3::FortuneConfig;
using Match3::GemsCollectionConfig;
using Match3::LevelDetail;
using Match3::Range;
using Match3::ShopConfig;
using Match3::TileConfig;

// One segment: poured from the pipe (`isRandom`), or placed, each tile on a point of `listPos` drawn without repeat:
// x and z in grid steps, y the layer.
struct BaseLevelSegmentConfig {
    void Describe(Fields& f);

    int GetTotalTile() const;
    // Authoring: totalTile / 2 steps, step i adding amountTileGen tiles of id (i mod n) + 1 for the n unlocked tiles
    // (written for ids 1..n); nothing below 2 tiles or without unlocked tiles.
    void AutoGenerateLevel(const std::vector<int>& unlockTiles);
    // Authoring: every detail draws from the pool.
    void AutoSetTileIDRandom();

    bool isRandom = true;
    int totalTile = 0;
    std::vector<Vec3> listPos;
    std::vector<LevelDetail> levelDetails;
    int amountTileGen = 2;
};

struct BaseLevelConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int GetTotalTile() const;

    float levelTime = 300;
    std::vector<BaseLevelSegmentConfig> segments;
};

struct LevelConfig : Match3::NumberedLevel<BaseLevelConfig> {};
struct DailyPuzzleConfig : Match3::DailyPuzzleOf<BaseLevelConfig> {};

struct UnlockTileElementConfig {
    void Describe(Fields& f);

    int tileID = 0;
};

// Tiles that the pool may hand out once the player's level reaches `level`.
struct UnlockTileConfig {
    void Describe(Fields& f);

    int level = 0;
    std::vector<UnlockTileElementConfig> tiles;
};

enum class RandomChestType { None = 0, Booster = 1, Coin = 2 };

struct ChestConfig {
    void Describe(Fields& f);

    RandomChestType randomChestType = RandomChestType::None;
    Range amount;
    bool isRandom = false;
    RewardDetail rewardDetail;
};

class MatchGameConfig : public zelto::SingletonScriptObject<MatchGameConfig>,
                        public tilematch::MatchSettings,
                        public Match3::ModeRecords<LevelConfig, DailyPuzzleConfig> {
public:
    void Describe(Fields& f) override;
    // Whatever would stop a level from being set up or cleared: see the checks in the source.
    void Validate(Problems& problems) override;

    // The ids that the pool may hand out at `level`: every pack whose level is at most it.
    std::vector<int> UnlockedTiles(int level) const;
    // The tiles of the largest segment of any list, which comes onto the floor all at once: what the pool ends at.
    int MostTilesOfASegment() const;

    std::vector<UnlockTileConfig> unlockTileConfigs;
    std::vector<ChestConfig> chestConfigs;
    int matchAmount = 2;
    float itemClickRotateDuration = 0;
    float itemMatchMoveDuration = 0;
    float itemSpawnSpeed = 0;
    float itemSpawnVerticalDuration = 0;
    float itemSpawnHorizontalDuration = 0;
    float comboMaxPoint = 0;
    float comboPointPerMatch = 0;
    // Authored; the meter has no decay.
    float comboDecayTime = 0;
    float comboDecayDelayAfterMatch = 0;
    int superMatchPairCount = 0;
    float superMatchTime = 0;
};

// The faults of one level record that would break its set-up or its clearing, one text each; the content check and
// the level tool share them. `tileIds` are the ids of the tile records.
std::vector<std::string> LevelFaults(const BaseLevelConfig& level, std::span<const int> tileIds);

} // namespace Ziriz2
