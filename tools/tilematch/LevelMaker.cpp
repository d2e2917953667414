/*
 * Turns level and day numbers into records and keeps those that the bots win. MakeAll empties the
 * three lists of the settings and refills them, handing Proven a maker for each number. Proven
 * calls it with rising attempts, and each attempt seeds a new draw and allows more time, until a
 * record passes the fault check, the tray bot and the pile bot in that order. When none passes, an
 * empty record comes back, and MakeAll notices that its number doesn't match.
 */
#include "tools/tilematch/LevelMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/tilematch/LevelBot.h"
#include "tools/tilematch/PileBot.h"

namespace Match3::LevelMaker {
namespace {

// Up to the next ten seconds.
float TimeFor(int objects, int attempt) {
    // Each attempt adds 0.1 s an object, so a level that proves too tight gets looser: 60 objects
    // on attempt 2 give 60 * 1.8 + 20 = 128, rounded up to 130. Nothing goes below a minute.
    const float seconds = static_cast<float>(objects) * (1.6f + 0.1f * static_cast<float>(attempt)) + 20;
    return std::max(60.0f, std::ceil(seconds / 10) * 10);
}

// `kinds` pool details of 3 objects each, the rest of `objects` spread over them in threes.
std::vector<LevelDetail> PoolDetails(int kinds, int objects, RandomStream& random) {
    // The tile id -1 leaves the kind to be drawn from the pool. Amounts grow only by threes, so
    // every kind can be matched away; a rest under three is dropped, and 4 kinds with 17 objects
    // make 15.
    std::vector<LevelDetail> details(static_cast<size_t>(kinds), LevelDetail{-1, 3});
    for (int left = objects - 3 * kinds; left >= 3; left -= 3) {
        details[random.Index(details.size())].amount += 3;
    }
    return details;
}

} // namespace

LevelConfig MakeLevel(int number, int attempt, int tileCount) {
    RandomStream random(static_cast<uint64_t>(number) * 7919 + static_cast<uint64_t>(attempt));
    LevelConfig level;
    level.level = number;
    level.name = "Level " + std::to_string(number);
    // The amounts must add up to kTutorialObjects, 9.
    if (number == 1) {
        // The tutorial's three kinds, named so that every player meets the same.
        level.levelDetails = {{0, 3}, {6, 3}, {12, 3}};
    } else if (number == 2) {
        level.levelDetails = {{18, 3}, {24, 3}, {30, 3}, {36, 3}};
    } else {
        // Level 40 has 3 + 5 = 8 kinds and level 120 reaches the cap of 18. There can't be more
        // kinds than there are tiles to draw.
        const int kinds = std::min({3 + number / 8, 18, tileCount});
        // Level 40 starts from 12 + 48 = 60 objects before the random threes; the other bound
        // guarantees three of each kind.
        const int objects = std::max(3 * kinds, 12 + number * 6 / 5 + random.Range(0, 3) * 3);
        level.levelDetails = PoolDetails(kinds, objects, random);
    }
    // Grows from 0.8 to 1 at level 100 and stays there.
    level.objectScale = 0.8f + 0.2f * static_cast<float>(std::min(number, 100)) / 100;
    level.objectScale = std::round(level.objectScale * 100) / 100;
    // Counts the objects, so it has to come after the details are set.
    level.levelTime = TimeFor(level.GetTotalTile(), attempt);
    return level;
}

DailyPuzzleConfig MakeDaily(int day, int attempt, int tileCount) {
    RandomStream random(static_cast<uint64_t>(day) * 104723 + static_cast<uint64_t>(attempt));
    DailyPuzzleConfig daily;
    daily.day = day;
    daily.name = "Day " + std::to_string(day);
    // Two days in three play the normal level that the daily-puzzle feature draws.
    daily.isRandom = day % 3 != 0;
    // Such a day carries no details and no time of its own, which is why MakeAll doesn't prove it.
    if (daily.isRandom) return daily;
    const int kinds = std::min(8 + day / 3, tileCount);
    // Day 3 has 9 kinds and 27 + 30 + 3 = 60 objects.
    daily.levelDetails = PoolDetails(kinds, 3 * kinds + 30 + day, random);
    daily.objectScale = 0.9f;
    daily.levelTime = TimeFor(daily.GetTotalTile(), attempt);
    return daily;
}

namespace {

template <class Make>
auto Proven(const char* what, int number, const Match3GameConfig& config, Make make) -> decltype(make(0)) {
    const std::vector<int> ids = config.TileIds();
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto record = make(attempt);
        if (!LevelFaults(record, config.matchAmount, ids).empty()) continue;
        const uint64_t seed = LevelBot::WinningSeed(record, ids, config.matchAmount);
        if (seed == 0) continue;
        // And on the pile, tapping only what the camera sees.
        uint64_t pileSeed = 0;
        // The pile bot tries the seeds afresh, so the seed that wins here may differ from the tray
        // bot's.
        for (uint64_t s = 1; pileSeed == 0 && s <= LevelBot::kSeeds; ++s) {
            if (PileBot::Play(record, LevelBot::NewPlayerPool(ids, s), config.matchAmount, s).won) pileSeed = s;
        }
        if (pileSeed == 0) continue;
        std::printf("%s %d: attempt %d, seed %llu, pile seed %llu, %d objects, %g s\n", what, number, attempt,
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(pileSeed),
                    record.GetTotalTile(), record.levelTime);
        return record;
    }
    std::fprintf(stderr, "%s %d is won by no attempt\n", what, number);
    return {};
}

} // namespace

bool MakeAll(Match3GameConfig& config, const std::vector<int>& streakNumbers) {
    const int tiles = static_cast<int>(config.tileConfigs.size());
    bool ok = true;
    config.levelConfigs.clear();
    config.streakLevelConfigs.clear();
    config.dailyPuzzleConfigs.clear();
    for (int number = 1; number <= kLevels; ++number) {
        LevelConfig level =
            Proven("level", number, config, [&](int attempt) { return MakeLevel(number, attempt, tiles); });
        // A failure clears ok but doesn't stop the run, so every number that can't be won gets
        // reported.
        ok = ok && level.level == number;
        config.levelConfigs.push_back(std::move(level));
    }
    for (const int number : streakNumbers) {
        // Attempts start at 100, so a streak level isn't drawn from the same seeds as the normal
        // level of its number.
        LevelConfig level = Proven("streak level", number, config,
                                   [&](int attempt) { return MakeLevel(number, attempt + 100, tiles); });
        ok = ok && level.level == number;
        config.streakLevelConfigs.push_back(std::move(level));
    }
    for (int day = 1; day <= kDays; ++day) {
        DailyPuzzleConfig daily;
        // Whether a day is random depends on the day alone, so attempt 0 answers for all attempts.
        if (MakeDaily(day, 0, tiles).isRandom) {
            daily = MakeDaily(day, 0, tiles);
        } else {
            daily = Proven("day", day, config, [&](int attempt) { return MakeDaily(day, attempt, tiles); });
        }
        ok = ok && daily.day == day;
        config.dailyPuzzleConfigs.push_back(std::move(daily));
    }
    return ok;
}

} // namespace Match3::LevelMaker
