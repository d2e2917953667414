/*
 * Binds the triple mode's settings records to their field names and checks the loaded values
 * before play relies on them. Each `Describe` of a derived record hands over to its base first and
 * then adds its own fields. `Validate` gathers problems instead of stopping at the first, so one
 * pass reports them together and later checks must cope with values that earlier ones refused. The
 * rules for a single level stand apart in `LevelFaults`, which works on a plain record and a list
 * of tile ids and needs no settings object.
 */
#include "games/tilematch/config/Match3GameConfig.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/content/ContentCheck.h"
#include "engine/content/Fields.h"
#include "games/tilematch/mode/Defines.h"

namespace Match3 {

REGISTER_CLASS(BaseLevelConfig);
REGISTER_CLASS(LevelConfig);
REGISTER_CLASS(DailyPuzzleConfig);
REGISTER_CLASS(ShopConfig);
REGISTER_CLASS(BonusConfig);
REGISTER_CLASS(PiggyConfig);
REGISTER_CLASS(FortuneConfig);
REGISTER_CLASS(AvatarConfig);
REGISTER_CLASS(AvatarElement);
REGISTER_CLASS(GemsCollectionConfig);
REGISTER_CLASS(GemsCollectionElement);
REGISTER_CLASS(Match3GameConfig);

void LevelDetail::Describe(Fields& f) {
    f.Required("tileID", tileID);
    f.Required("amount", amount);
}

void BaseLevelConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("levelTime", levelTime);
    f.Optional("objectScale", objectScale);
    f.Optional("levelDetails", levelDetails);
}

// Counts objects, not kinds: details of 6 and 9 give 15, and a level without details gives 0.
int BaseLevelConfig::GetTotalTile() const {
    int total = 0;
    for (const LevelDetail& detail : levelDetails) total += detail.amount;
    return total;
}

// Keeps the order of `levelDetails`, because the level's set-up matches the drawn tiles back to
// the details by position.
std::vector<DetailTile> BaseLevelConfig::Tiles() const {
    std::vector<DetailTile> tiles;
    for (const LevelDetail& detail : levelDetails) tiles.push_back({detail.tileID, detail.amount});
    return tiles;
}

void TileConfig::Describe(Fields& f) {
    f.Required("tileID", tileID);
    f.Required("sprite", sprite);
}

void ShopElement::Describe(Fields& f) {
    f.Required("packageId", packageId);
}

void ShopConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("shopElements", shopElements);
}

void FortuneReward::Describe(Fields& f) {
    f.Required("currency", currency);
    f.Required("amount", amount);
}

void FortuneConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("rewards", rewards);
    f.Optional("firstRewards", firstRewards);
}

void AvatarElement::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("avatarSprite", avatarSprite);
}

void AvatarConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("elements", elements);
}

void GemsCollectionElement::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("icon", icon);
    f.Optional("frame", frame);
    f.Required("startLevel", startLevel);
    f.Required("endLevel", endLevel);
}

void GemsCollectionConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("gemsCollections", gemsCollections);
}

void BonusConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("rewardDetail", rewardDetail);
}

void Range::Describe(Fields& f) {
    f.Optional("min", min);
    f.Optional("max", max);
}

void PiggyConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("unlockValue", unlockValue);
    f.Optional("piggyValue", piggyValue);
    f.Optional("packageId", packageId);
    f.Optional("description", description);
}

// The shared parts come from the base classes: the general settings, the level lists with the
// tiles, and the side features' records. Only the piggy records and the tuning values below are
// added here, so a field that both modes need belongs in one of those bases.
void Match3GameConfig::Describe(Fields& f) {
    SingletonScriptObject::Describe(f);
    DescribeSettings(f);
    DescribeLevels(f);
    DescribeSideRecords(f);
    f.Optional("piggyConfigs", piggyConfigs);
    f.Optional("matchAmount", matchAmount);
    f.Optional("itemScaleDelay", itemScaleDelay);
    f.Optional("itemScaleDuration", itemScaleDuration);
    f.Optional("itemMoveDuration", itemMoveDuration);
    f.Optional("itemRotateChainDuration", itemRotateChainDuration);
    f.Optional("itemReturnPoolDuration", itemReturnPoolDuration);
    f.Optional("itemShuffleDuration", itemShuffleDuration);
    f.Optional("itemShuffleChainDuration", itemShuffleChainDuration);
    f.Optional("itemScaleInBox", itemScaleInBox);
    f.Optional("itemOffsetInBoxX", itemOffsetInBoxX);
    f.Optional("itemOffsetInBoxY", itemOffsetInBoxY);
    f.Optional("itemOffsetInBoxZ", itemOffsetInBoxZ);
    f.Optional("itemScaleX", itemScaleX);
    f.Optional("itemScaleY", itemScaleY);
    f.Optional("itemScaleZ", itemScaleZ);
    f.Optional("itemClickScaleOffset", itemClickScaleOffset);
}

// Takes the largest total over the normal, streak and daily lists, or 0 when all are empty. A
// daily puzzle marked random is counted by its own details too, although a normal level is played
// in its place, so the result can be higher than any level played but not lower.
int Match3GameConfig::MostObjectsOfALevel() const {
    int most = 0;
    ForEachLevel([&most](const BaseLevelConfig& level) { most = std::max(most, level.GetTotalTile()); });
    return most;
}

// Returns one text for each fault found, and an empty list for a record that passes. A detail can
// add more than one fault, since its amount and its tile are checked separately.
std::vector<std::string> LevelFaults(const BaseLevelConfig& level, int matchAmount, std::span<const int> tileIds) {
    std::vector<std::string> faults;
    if (level.levelDetails.empty()) faults.push_back("no details");
    if (level.levelTime <= 0) faults.push_back("no time");
    if (level.objectScale <= 0) faults.push_back("no object scale");
    std::set<int> named;
    int fromPool = 0;
    for (const LevelDetail& detail : level.levelDetails) {
        // The test of `matchAmount` must stand before the remainder, which would otherwise divide
        // by zero. With 3 to a match, an amount of 6 passes, while 7 leaves 1 over and is a fault.
        if (detail.amount <= 0 || matchAmount <= 0 || detail.amount % matchAmount != 0) {
            faults.push_back("a detail whose amount is no multiple of " + std::to_string(matchAmount));
        }
        // A pool detail has no tile of its own yet, so it is only counted here and skips the
        // record and duplicate checks; several of them in one level are fine.
        if (detail.tileID == -1) {
            ++fromPool;
            continue;
        }
        if (std::ranges::find(tileIds, detail.tileID) == tileIds.end()) {
            faults.push_back("tile " + std::to_string(detail.tileID) + " has no record");
        }
        // `insert` reports false for an id already in the set, so a tile named three times gives
        // two faults.
        if (!named.insert(detail.tileID).second)
            faults.push_back("two details of tile " + std::to_string(detail.tileID));
    }
    // Five pool details against four tile records is a fault; four against four passes.
    if (fromPool > static_cast<int>(tileIds.size())) faults.push_back("more pool details than tile records");
    return faults;
}

void ValidateBonuses(const std::vector<BonusConfig>& bonuses, Problems& problems) {
    for (const char* name : {"rating", "vip", "firstrename"}) {
        // The count must be exactly one, so a missing name and a repeated one give the same
        // problem.
        if (std::ranges::count(bonuses, std::string_view(name), &BonusConfig::name) != 1) {
            problems.Add(std::string("one bonus named ") + name);
        }
    }
}

void ValidateShops(const std::vector<ShopConfig>& shops, Problems& problems) {
    for (const std::string_view name :
         {WeekShopDefine::kMonday, WeekShopDefine::kTuesday, WeekShopDefine::kWednesday, WeekShopDefine::kThursday,
          WeekShopDefine::kFriday, WeekShopDefine::kSaturday, WeekShopDefine::kSunday, WeekShopDefine::kShowAllIAP}) {
        // Only the first group of a name is looked at. A missing group and one without packages
        // are reported alike.
        const auto shop = std::ranges::find(shops, name, &ShopConfig::name);
        if (shop == shops.end() || shop->shopElements.empty()) {
            problems.Add("a shop group named " + std::string(name) + " with a package");
        }
    }
}

void Match3GameConfig::Validate(Problems& problems) {
    // The check goes on after a wrong `matchAmount`, and the same value is passed to `LevelFaults`
    // below, which is why that function guards against zero itself.
    if (matchAmount != 3) problems.Add("matchAmount 3: three alike merge in this mode");
    if (startLevelRepeat < 1) problems.Add("a startLevelRepeat of 1 or more");
    // The fortune path finds a chest at its id less one.
    for (size_t i = 0; i < fortuneConfigs.size(); ++i) {
        // The first chest must have id 1, the second 2 and so on. Each chest out of place adds a
        // problem, so ids 2, 1 add two.
        if (fortuneConfigs[i].id != static_cast<int>(i) + 1) problems.Add("fortune chest ids 1 to N in order");
    }
    ValidateTiles(problems);
    // The ids are gathered once and shared by the checks of all the level records, since `TileIds`
    // builds a new vector on every call.
    const std::vector<int> ids = TileIds();
    ValidateLevels(problems, [&](const BaseLevelConfig& level) { return LevelFaults(level, matchAmount, ids); });
    // A row shows its first badge to a new player and its fourth to one past the bands, and a board row without a
    // badge of its own shows badge 1.
    bool badgeOne = gemsCollectionConfigs.empty();
    for (const GemsCollectionConfig& config : gemsCollectionConfigs) {
        if (config.gemsCollections.size() < 4) problems.Add("four badges or more in every gem collection");
        for (const GemsCollectionElement& badge : config.gemsCollections) {
            // One badge with id 1 in any row is enough, and the flag stays true once set. It
            // starts true when there are no rows, so settings without gem collections pass.
            badgeOne = badgeOne || badge.id == 1;
            // Equal bounds are allowed: a band from 5 to 5 covers a single gem level.
            if (badge.startLevel > badge.endLevel) problems.Add("a badge band whose start is not past its end");
        }
    }
    if (!badgeOne) problems.Add("a badge with id 1");
    ValidateRewards(problems);
    ValidateSideRecords(problems);
}

} // namespace Match3
