/*
 * Turns a player's place in the pair mode into something to build, in two stages. SetUpPairLevel
 * picks the level record and its time; SetUpSegment then turns one segment of that record into
 * single tiles with names and places. The setup only points into the config's records, so the
 * config must outlive it and its lists must not change meanwhile. Both stages may draw from the
 * random stream they are given, so the order of calls affects the outcome.
 */
#include "games/tilematch/config/PairLevelSetup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "games/tilematch/rules/LevelList.h"
#include "games/tilematch/rules/PairSegment.h"

namespace Ziriz2 {

std::optional<PairLevelSetup> SetUpPairLevel(const MatchGameConfig& config, const PairLevelPlace& place,
                                             RandomStream& random) {
    PairLevelSetup setup;
    const std::vector<int> numbers = config.LevelNumbers();
    // The daily puzzle reads the time of the player's level; normal play that of the level it loads.
    int timeNumber = place.matchLevel;
    if (place.dpMode) {
        const DailyPuzzleConfig* record = config.DailyPuzzle(place.day);
        if (!record) {
            Log::Error("[GamePlay]: no daily puzzle for day {}", place.day);
            return std::nullopt;
        }
        // A random daily record stands in for a normal level, chosen by dpLevel, and so counts as
        // a level record. If that lookup gives null, the shared check further down ends the
        // set-up.
        if (record->isRandom) {
            setup.levelConfig = config.NormalLevel(place.dpLevel);
            setup.isLevelConfig = true;
        } else {
            setup.levelConfig = record;
        }
    } else {
        Log::Info("[GamePlay]: total level sequence: {}", place.levelSeqment.size());
        Log::Info("[GamePlay]: total level config: {}", numbers.size());
        // The remote sequence, when there is one, sets the length to repeat over; otherwise the
        // number of normal levels does. This value is only logged; the level to load is worked out
        // separately below.
        const int configLevel = tilematch::RepeatedPlace(
            place.matchLevel,
            place.levelSeqment.empty() ? static_cast<int>(numbers.size()) : static_cast<int>(place.levelSeqment.size()),
            config.startLevelRepeat);
        Log::Info("[GamePlay]: config level: {}", configLevel);
        timeNumber = tilematch::LevelNumberToLoad(place.matchLevel, place.levelSeqment,
                                                  static_cast<int>(numbers.size()), config.startLevelRepeat);
        const Match3::LevelChoice choice =
            Match3::GetLevel(timeNumber, place.matchLevel, place.run, numbers, config.StreakLevelNumbers(), random);
        // The choice holds an index into one of two lists, not a level number. If it names neither
        // list, the record stays null and the check below returns nothing.
        if (choice.list == Match3::LevelChoice::List::Normal) {
            setup.levelConfig = &config.levelConfigs[static_cast<size_t>(choice.index)];
        }
        if (choice.list == Match3::LevelChoice::List::Streak) {
            setup.levelConfig = &config.streakLevelConfigs[static_cast<size_t>(choice.index)];
        }
        setup.isLevelConfig = true;
    }
    if (!setup.levelConfig) {
        Log::Error("[GamePlay]: no level record for level {}", place.dpMode ? place.dpLevel : place.matchLevel);
        return std::nullopt;
    }
    const BaseLevelConfig& level = *setup.levelConfig;
    if (!place.dpMode) Log::Info("[GamePlay]: total segment: {}", level.segments.size());
    // The downcast relies on isLevelConfig being set only where the record comes from a normal or
    // streak lookup. Setting it for a daily puzzle's own record would make this cast invalid.
    if (setup.isLevelConfig) setup.streakLevel = static_cast<const LevelConfig&>(level).level;
    setup.time = tilematch::LevelTime(tilematch::kZiriz2, numbers, timeNumber, place.timeSeqment, level.levelTime);
    return setup;
}

std::optional<std::vector<PairTile>> SetUpSegment(const MatchGameConfig& config, const BaseLevelSegmentConfig& segment,
                                                  int matchLevel, bool daily, const std::vector<int>& pool,
                                                  RandomStream& random) {
    std::vector<DetailTile> details;
    for (const LevelDetail& detail : segment.levelDetails) details.push_back({detail.tileID, detail.amount});
    const std::vector<int> unlocked = config.UnlockedTiles(matchLevel);
    // Ids run parallel to the details, one drawn id for each, and are read by the same index
    // below.
    const std::vector<int> ids = DrawSegmentTiles(details, pool, daily ? nullptr : &unlocked);
    // A copy, because used places are erased from it while the config stays untouched.
    std::vector<Vec3> places = segment.listPos;
    std::vector<PairTile> tiles;
    for (size_t d = 0; d < details.size(); ++d) {
        const TileConfig* tile = config.Tile(ids[d]);
        if (!tile) {
            Log::Error("Tile ID not found: {}", details[d].tileID);
            return std::nullopt;
        }
        const std::string& path = tile->sprite.Name();
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept. A
        // sprite "fruit/apple" with amount 2 yields "apple_0" and "apple_1".
        const std::string picture = path.substr(path.rfind('/') + 1);
        for (int a = 0; a < details[d].amount; ++a) {
            PairTile made{tile, picture + "_" + std::to_string(a), {0, 0, 0}};
            // Poured tiles keep a zero position and take no draw from the random stream here.
            if (!segment.isRandom) {
                if (places.empty()) {
                    Log::Error("[GamePlay]: a placed segment has fewer places than tiles");
                    return std::nullopt;
                }
                // Picking and then erasing keeps two tiles off the same listed place. The
                // emptiness test above must come first, as there would be nothing to index.
                const size_t pick = random.Index(places.size());
                made.local = PlacedLocalPosition(places[pick]);
                places.erase(places.begin() + static_cast<std::ptrdiff_t>(pick));
            }
            tiles.push_back(std::move(made));
        }
    }
    return tiles;
}

} // namespace Ziriz2
