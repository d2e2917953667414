// The triple mode's one settings asset, "GameAssets/Match3GameConfig": the level lists, the tiles, the shop, bonus
// and piggy records and the tuning of play. The code only reads it; remote keys shadow some values where they are
// read. The level lists are made by tools/tilematch.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/tilematch/config/MatchSettings.h"
#include "games/tilematch/rules/LevelPick.h"
#include "games/tilematch/rules/TilePool.h"

namespace Match3 {

// `amount` objects of tile `tileID`; -1 takes the next id of the saved shuffled pool.
struct LevelDetail {
    void Describe(Fields& f);

    int tileID = 0;
    int amount = 0;
};

struct BaseLevelConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int GetTotalTile() const;
    int GetTotalTileType() const { return static_cast<int>(levelDetails.size()); }
    std::vector<DetailTile> Tiles() const;

    float levelTime = 300;
    // Sets the margins and the heights of random places on the pile.
    float objectScale = 0.8f;
    std::vector<LevelDetail> levelDetails;
};

// A level record of either mode, over that mode's own level fields.
template <class Base>
struct NumberedLevel : Base {
    void Describe(Fields& f) override {
        Base::Describe(f);
        f.Required("level", level);
    }

    int level = 0;
};

// The puzzle of a day of the month; `isRandom` plays the normal level that the daily-puzzle feature chose.
template <class Base>
struct DailyPuzzleOf : Base {
    void Describe(Fields& f) override {
        Base::Describe(f);
        f.Required("day", day);
        f.Optional("isRandom", isRandom);
    }

    int day = 0;
    bool isRandom = true;
};

struct LevelConfig : NumberedLevel<BaseLevelConfig> {};
struct DailyPuzzleConfig : DailyPuzzleOf<BaseLevelConfig> {};

struct TileConfig {
    void Describe(Fields& f);

    int tileID = 0;
    Sprite sprite;
};

struct ShopElement {
    void Describe(Fields& f);

    zelto::IAPPackageId packageId;
};

// A shop group, found by its name: a week-day key or "all".
struct ShopConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<ShopElement> shopElements;
};

struct BonusConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    RewardDetail rewardDetail;
};

// The bonuses that the rating, the first name and the removal of ads show and pay, each named once.
void ValidateBonuses(const std::vector<BonusConfig>& bonuses, Problems& problems);
// A shop group of each weekday's name and "all", none of them empty.
void ValidateShops(const std::vector<ShopConfig>& shops, Problems& problems);

struct Range {
    void Describe(Fields& f);

    float min = 0;
    float max = 0;
};

struct PiggyConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    int unlockValue = 0;
    Range piggyValue;
    zelto::IAPPackageId packageId;
    std::string description;
};

// A prize of the fortune path's chests: a currency by name and an amount.
struct FortuneReward {
    void Describe(Fields& f);

    std::string currency;
    int amount = 0;
};

// A chest of the fortune path, found by its id (its place plus one); its first rewards are paid the first time.
struct FortuneConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<FortuneReward> rewards;
    std::vector<FortuneReward> firstRewards;
};

// The side features' records; their fields belong to those features.
// One avatar picture; its id is what the profile and the board metadata store.
struct AvatarElement : zelto::BaseData {
    void Describe(Fields& f) override;

    Sprite avatarSprite;
};

struct AvatarConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<AvatarElement> elements;
};

// One badge of the gem collection: the band of gem levels it stands for, with its picture and frame.
struct GemsCollectionElement : zelto::BaseData {
    void Describe(Fields& f) override;

    Sprite icon;
    Sprite frame;
    int startLevel = 0;
    int endLevel = 0;
};

// A row of badges, in the order they are earned.
struct GemsCollectionConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    std::vector<GemsCollectionElement> gemsCollections;
};

template <class Level>
std::vector<int> LevelNumbersOf(const std::vector<Level>& levels) {
    std::vector<int> numbers;
    for (const Level& level : levels) numbers.push_back(level.level);
    return numbers;
}

// What both modes' settings assets hold alike around their own level records: the three level lists, the tiles and
// the side features' records, read and checked the same way.
template <class Level, class Daily>
struct ModeRecords {
    // The level lists and the tiles, which stand before the mode's own records.
    void DescribeLevels(Fields& f) {
        f.Optional("levelConfigs", levelConfigs);
        f.Optional("streakLevelConfigs", streakLevelConfigs);
        f.Optional("dailyPuzzleConfigs", dailyPuzzleConfigs);
        f.Optional("tileConfigs", tileConfigs);
    }
    void DescribeSideRecords(Fields& f) {
        f.Optional("fortuneConfigs", fortuneConfigs);
        f.Optional("avatarConfigs", avatarConfigs);
        f.Optional("gemsCollectionConfigs", gemsCollectionConfigs);
        f.Optional("shopConfigs", shopConfigs);
        f.Optional("bonusConfigs", bonusConfigs);
    }

    // Null when there is none.
    const TileConfig* Tile(int tileID) const {
        const auto found = std::ranges::find(tileConfigs, tileID, &TileConfig::tileID);
        return found == tileConfigs.end() ? nullptr : &*found;
    }
    std::vector<int> TileIds() const {
        std::vector<int> ids;
        for (const TileConfig& tile : tileConfigs) ids.push_back(tile.tileID);
        return ids;
    }

    std::vector<int> LevelNumbers() const { return LevelNumbersOf(levelConfigs); }
    std::vector<int> StreakLevelNumbers() const { return LevelNumbersOf(streakLevelConfigs); }
    std::vector<int> DailyDays() const {
        std::vector<int> days;
        for (const Daily& daily : dailyPuzzleConfigs) days.push_back(daily.day);
        return days;
    }
    // The daily puzzle of a day of the month (by the rule of `DailyRecordIndex`); null without any.
    const Daily* DailyPuzzle(int day) const {
        const int index = DailyRecordIndex(DailyDays(), day);
        return index < 0 ? nullptr : &dailyPuzzleConfigs[static_cast<size_t>(index)];
    }
    // The normal level record of that number; null when there is none.
    const Level* NormalLevel(int number) const {
        const auto found = std::ranges::find(levelConfigs, number, &Level::level);
        return found == levelConfigs.end() ? nullptr : &*found;
    }

    // Every record of the three lists, the daily puzzles that play a normal level too.
    template <class Visit>
    void ForEachLevel(Visit visit) const {
        for (const Level& level : levelConfigs) visit(level);
        for (const Level& level : streakLevelConfigs) visit(level);
        for (const Daily& puzzle : dailyPuzzleConfigs) visit(puzzle);
    }

    // The pool hands out ids 0 to the count less one, and every tile is drawn.
    void ValidateTiles(Problems& problems) const {
        const std::vector<int> ids = TileIds();
        for (int i = 0; i < static_cast<int>(tileConfigs.size()); ++i) {
            if (std::ranges::count(ids, i) != 1) problems.Add("tile ids 0 to the count less one, each once");
            if (!tileConfigs[static_cast<size_t>(i)].sprite) problems.Add("a picture for every tile");
        }
    }

    // The repeat rule and the remote sequence can name any number from 1 to the count. `faults(level)` lists what is
    // wrong with a record that is played as it stands; a daily puzzle that plays a normal level is not.
    template <class Faults>
    void ValidateLevels(Problems& problems, Faults faults) const {
        if (levelConfigs.empty()) problems.Add("at least one level record");
        for (int n = 1; n <= static_cast<int>(levelConfigs.size()); ++n) {
            if (std::ranges::find(levelConfigs, n, &Level::level) == levelConfigs.end()) {
                problems.Add("a level record for every number 1 to N");
            }
        }
        const auto check = [&](const auto& level, const std::string& what) {
            for (const std::string& fault : faults(level)) problems.Add(what + ": " + fault);
        };
        for (const Level& level : levelConfigs) check(level, "level " + std::to_string(level.level));
        for (const Level& level : streakLevelConfigs) check(level, "streak level " + std::to_string(level.level));
        for (const Daily& daily : dailyPuzzleConfigs) {
            if (!daily.isRandom) check(daily, "daily puzzle " + std::to_string(daily.day));
        }
    }

    void ValidateSideRecords(Problems& problems) const {
        ValidateBonuses(bonusConfigs, problems);
        ValidateShops(shopConfigs, problems);
    }

    std::vector<Level> levelConfigs;
    std::vector<Level> streakLevelConfigs;
    std::vector<Daily> dailyPuzzleConfigs;
    std::vector<TileConfig> tileConfigs;
    std::vector<FortuneConfig> fortuneConfigs;
    std::vector<AvatarConfig> avatarConfigs;
    std::vector<GemsCollectionConfig> gemsCollectionConfigs;
    std::vector<ShopConfig> shopConfigs;
    std::vector<BonusConfig> bonusConfigs;
};

class Match3GameConfig : public zelto::SingletonScriptObject<Match3GameConfig>,
                         public tilematch::MatchSettings,
                         public ModeRecords<LevelConfig, DailyPuzzleConfig> {
public:
    void Describe(Fields& f) override;
    // Whatever would stop a level from being set up: see the checks in the source.
    void Validate(Problems& problems) override;

    // The objects of the largest level of any list, which a level pours all at once: what the pools end at.
    int MostObjectsOfALevel() const;

    std::vector<PiggyConfig> piggyConfigs;
    int matchAmount = 3;
    float itemScaleDelay = 0;
    float itemScaleDuration = 0;
    float itemMoveDuration = 0;
    float itemRotateChainDuration = 0;
    float itemReturnPoolDuration = 0;
    float itemShuffleDuration = 0;
    float itemShuffleChainDuration = 0;
    float itemScaleInBox = 0;
    float itemOffsetInBoxX = 0;
    float itemOffsetInBoxY = 0;
    float itemOffsetInBoxZ = 0;
    float itemScaleX = 0;
    float itemScaleY = 0;
    float itemScaleZ = 0;
    float itemClickScaleOffset = 0;
};

// The faults of one level record that would break its set-up or its win, one text each; the content check and the
// level tool share them. `tileIds` are the ids of the tile records.
std::vector<std::string> LevelFaults(const BaseLevelConfig& level, int matchAmount, std::span<const int> tileIds);

} // namespace Match3
