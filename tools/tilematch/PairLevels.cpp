/*
 * Builds the pair mode's level, streak and daily lists from seeded random numbers, lets the pair
 * bot prove each level it keeps, and turns the lists into YAML text. MakeAll drives the making: it
 * calls MakeLevel with rising attempt numbers until a level shows no fault and some bot seed
 * clears it in time. The second path starts from the editor's saved text: ReadLayouts parses it,
 * ApplyLayouts puts the places into a config and proves the changed levels again. Both paths end
 * in WithLists, which writes whatever lists the config holds. MakeAll and ApplyLayouts change the
 * config in place and may leave it half changed when they return false, so a caller should hand
 * them a copy and drop it on failure.
 */
#include "tools/tilematch/PairLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "games/tilematch/rules/CodeUtility.h"
#include "tools/tilematch/PairBot.h"

namespace Ziriz2::PairLevels {
namespace {

// The segments of a level: one at first, up to four at the end.
int SegmentCount(int number, RandomStream& random) {
    if (number <= 4) return 1;
    if (number <= 15) return random.Range(1, 3);
    if (number <= 45) return random.Range(2, 4);
    return random.Range(2, 5);
}

// Pairs in one segment: three to learn on, up to twenty later.
int PairCount(int number, RandomStream& random) {
    // One more pair for every six levels: level 60 has a base of 3 + 10 = 13, and the cap of 20 is
    // reached at level 102.
    const int base = std::min(20, 3 + number / 6);
    // The floor of three matters early: at level 5 the base is already 3, so whatever the draw
    // takes off is given back.
    return std::max(3, base - random.Range(0, 3));
}

// Builds one segment of exactly `pairs` pairs, first the faces, then the places if the segment is
// placed. The draws come from the level's shared stream, so adding, dropping or reordering one
// changes everything drawn after it, and with it the levels of every later run.
BaseLevelSegmentConfig MakeSegment(const std::vector<int>& unlocked, int number, bool placed, int pairs,
                                   RandomStream& random) {
    BaseLevelSegmentConfig segment;
    segment.isRandom = !placed;
    // Early levels name their faces; later ones draw most from the pool, two or four of a face.
    std::vector<int> faces = unlocked;
    random.Shuffle(faces);
    size_t nextFace = 0;
    int left = pairs;
    while (left > 0) {
        // Four of a face count as two pairs, so they are drawn only while two pairs are left. That
        // makes `left` end on exactly 0: 3 pairs may become 4 + 2 tiles, never 4 + 4.
        const int amount = left >= 2 && random.Range(0, 3) == 0 ? 4 : 2;
        const bool fromPool = number > 6 && random.Range(0, 4) != 0;
        // The id -1 stands for a face drawn from the pool when the segment is set up. It also
        // serves when the shuffled faces run out, so a segment names each entry of that list at
        // most once.
        if (fromPool || nextFace >= faces.size()) {
            segment.levelDetails.push_back({-1, amount});
        } else {
            segment.levelDetails.push_back({faces[nextFace++], amount});
        }
        left -= amount / 2;
    }
    // The total has to follow the details, and Stack below needs it to lay one place per tile.
    segment.totalTile = segment.GetTotalTile();
    if (placed) {
        const int layers = number <= 2 ? 1 : number <= 30 ? 2 : 3;
        segment.listPos = Stack(segment.totalTile, layers);
    }
    return segment;
}

float LevelTime(const MatchGameConfig& config, const LevelConfig& level) {
    // Room to learn at first; later levels leave a quarter more than a steady player needs.
    const float slack = level.level <= 10 ? 2.5f : std::max(1.3f, 2.0f - static_cast<float>(level.level) / 150.f);
    float needed = 0;
    for (size_t s = 0; s < level.segments.size(); ++s) {
        const BaseLevelSegmentConfig& segment = level.segments[s];
        needed += static_cast<float>(segment.GetTotalTile() / 2) * PairBot::kSecondsPerPair * slack;
        needed += 5.0f + config.waitPlayDuration;
    }
    return std::ceil(std::max(30.0f, needed) / 5.0f) * 5.0f;
}

std::string Point(Vec3 p) {
    return fmt::format("[{}, {}, {}]", p.x, p.y, p.z);
}

// Writes the segments as one line of YAML flow text. It takes the base type because levels and
// daily puzzles share this part; doubled braces are fmt's way to print a single one.
std::string Segments(const BaseLevelConfig& level) {
    std::string text = "[";
    for (size_t s = 0; s < level.segments.size(); ++s) {
        const BaseLevelSegmentConfig& segment = level.segments[s];
        text += fmt::format("{}{{isRandom: {}, totalTile: {}, ", s ? ", " : "", segment.isRandom, segment.totalTile);
        text += "listPos: [";
        for (size_t i = 0; i < segment.listPos.size(); ++i) text += (i ? ", " : "") + Point(segment.listPos[i]);
        text += "], levelDetails: [";
        for (size_t i = 0; i < segment.levelDetails.size(); ++i) {
            const LevelDetail& detail = segment.levelDetails[i];
            text += fmt::format("{}{{tileID: {}, amount: {}}}", i ? ", " : "", detail.tileID, detail.amount);
        }
        text += "]}";
    }
    return text + "]";
}

std::string Level(const LevelConfig& level) {
    return fmt::format("  - {{level: {}, levelTime: {}, segments: {}}}\n", level.level, level.levelTime,
                       Segments(level));
}

} // namespace

// Works in two passes: grow the floor until the stack fits, then list all cells and keep the best
// `tiles` of them. When even the 7 x 9 floor is too small it returns fewer places than tiles, so
// the caller must keep the count within reach.
std::vector<Vec3> Stack(int tiles, int layers) {
    // The smallest floor that holds the stack, at most 7 x 9 cells, centred on the basket.
    int cols = 2;
    int rows = 2;
    // Each layer is one cell narrower and shorter than the one below. A 2 x 3 floor with two
    // layers holds 6 + 2 = 8 tiles.
    const auto capacity = [&] {
        int total = 0;
        for (int layer = 0; layer < layers && cols - layer > 0 && rows - layer > 0; ++layer) {
            total += (cols - layer) * (rows - layer);
        }
        return total;
    };
    while (capacity() < tiles && (cols < 7 || rows < 9)) {
        // Rows grow first and stay at most two ahead of the columns, which keeps the floor
        // slightly longer than wide: 2 x 2, 2 x 3, 2 x 4, 3 x 4, 3 x 5.
        if (rows < 9 && (rows <= cols + 1 || cols >= 7)) {
            ++rows;
        } else {
            ++cols;
        }
    }
    std::vector<Vec3> places;
    for (int layer = 0; layer < layers && static_cast<int>(places.size()) < tiles; ++layer) {
        const int c = cols - layer;
        const int r = rows - layer;
        for (int j = 0; j < r; ++j) {
            for (int i = 0; i < c; ++i) {
                // Cells lie two steps apart around zero. Two columns stand at -1 and 1, and the
                // single column above them at 0, so each layer sits half a cell over the gaps of
                // the one below.
                const float x = static_cast<float>(2 * i - (c - 1) * 1);
                const float z = static_cast<float>(2 * j - (r - 1) * 1);
                places.push_back({x, static_cast<float>(layer), z});
            }
        }
    }
    // The floor fills first, then each layer from the centre out, so that what stands above rests on the floor.
    std::vector<Vec3> chosen;
    for (int layer = 0; layer < layers; ++layer) {
        std::vector<Vec3> row;
        for (const Vec3& p : places) {
            if (static_cast<int>(p.y) == layer) row.push_back(p);
        }
        // Sorted by squared distance from the centre. The stable sort keeps cells of equal
        // distance in the order they were listed, so the same arguments give the same stack on
        // every run.
        std::ranges::stable_sort(row, [](Vec3 a, Vec3 b) { return a.x * a.x + a.z * a.z < b.x * b.x + b.z * b.z; });
        for (const Vec3& p : row) {
            if (static_cast<int>(chosen.size()) < tiles) chosen.push_back(p);
        }
    }
    return chosen;
}

// The stream is seeded from the number and attempt alone, so with the same settings the same pair
// gives the same level again. It only makes the level; whether it can be won is for the caller to
// prove.
LevelConfig MakeLevel(const MatchGameConfig& config, int number, int attempt) {
    RandomStream random(static_cast<uint64_t>(number) * 7919u + static_cast<uint64_t>(attempt) * 104729u + 17u);
    LevelConfig level;
    level.level = number;
    const std::vector<int> unlocked = config.UnlockedTiles(number);
    const int segments = SegmentCount(number, random);
    for (int s = 0; s < segments; ++s) {
        // The first four teach: a flat layout, a pour, a first stack, a bigger pour; then a mix, with placed stacks
        // more often than pours.
        const bool placed = number <= 4 ? number % 2 == 1 : random.Range(0, 3) != 0;
        int pairs = PairCount(number, random);
        // Replaces the drawn count in the four teaching levels with 4, 5, 6 and 7 pairs.
        if (number <= 4) pairs = 3 + number;
        // Stacks are capped by the floor: 7 x 9 cells and the layers over them.
        if (placed) pairs = std::min(pairs, 24);
        level.segments.push_back(MakeSegment(unlocked, number, placed, pairs, random));
    }
    // Comes last because the time is summed over the finished segments.
    level.levelTime = LevelTime(config, level);
    return level;
}

// Refills all three lists from empty and stops at the first entry that twenty attempts can't make,
// leaving the lists filled up to there.
bool MakeAll(MatchGameConfig& config, const std::vector<int>& streakNumbers) {
    config.levelConfigs.clear();
    config.streakLevelConfigs.clear();
    config.dailyPuzzleConfigs.clear();
    const std::vector<int> ids = config.TileIds();
    // The fault check runs first, so the bot's many plays are spent only on well-formed levels.
    const auto proven = [&](const BaseLevelConfig& level, int playerLevel) {
        return LevelFaults(level, ids).empty() && PairBot::WinningSeed(config, level, playerLevel) != 0;
    };
    for (int number = 1; number <= kLevels; ++number) {
        bool made = false;
        for (int attempt = 0; attempt < 20 && !made; ++attempt) {
            LevelConfig level = MakeLevel(config, number, attempt);
            if (!proven(level, number)) continue;
            config.levelConfigs.push_back(std::move(level));
            made = true;
        }
        if (!made) {
            std::fprintf(stderr, "level %d is cleared by no seed\n", number);
            return false;
        }
    }
    for (const int number : streakNumbers) {
        bool made = false;
        for (int attempt = 0; attempt < 20 && !made; ++attempt) {
            // Attempts count from 200 here, and from 100 for the daily puzzles, so that a streak
            // record or puzzle doesn't repeat the layout of the list level with the same number.
            LevelConfig level = MakeLevel(config, number, 200 + attempt);
            if (!proven(level, number)) continue;
            config.streakLevelConfigs.push_back(std::move(level));
            made = true;
        }
        if (!made) {
            std::fprintf(stderr, "streak level %d is cleared by no seed\n", number);
            return false;
        }
    }
    for (int day = 1; day <= kDays; ++day) {
        DailyPuzzleConfig daily;
        daily.day = day;
        // Two days in three play the level that the daily feature draws; the third has a puzzle of its own.
        daily.isRandom = day % 3 != 0;
        if (!daily.isRandom) {
            bool made = false;
            for (int attempt = 0; attempt < 20 && !made; ++attempt) {
                // Difficulty climbs through the month: day 3 is made as level 26, day 30 as level
                // 80.
                const LevelConfig level = MakeLevel(config, 20 + day * 2, 100 + attempt);
                daily.levelTime = level.levelTime;
                daily.segments = level.segments;
                // Played as a daily, which opens every tile, so the player level of 1 doesn't hold
                // faces back. A failed attempt's time and segments are overwritten by the next
                // one.
                made = LevelFaults(daily, ids).empty() && PairBot::WinningSeed(config, daily, 1, true) != 0;
            }
            if (!made) {
                std::fprintf(stderr, "daily puzzle %d is cleared by no seed\n", day);
                return false;
            }
        }
        config.dailyPuzzleConfigs.push_back(std::move(daily));
    }
    return true;
}

std::string Lists(const MatchGameConfig& config) {
    std::string text = "levelConfigs:\n";
    for (const LevelConfig& level : config.levelConfigs) text += Level(level);
    // The ladder may name no numbers at all. A bare key would then read as null in YAML, so the
    // empty list is spelled out.
    text += config.streakLevelConfigs.empty() ? "streakLevelConfigs: []\n" : "streakLevelConfigs:\n";
    for (const LevelConfig& level : config.streakLevelConfigs) text += Level(level);
    text += "dailyPuzzleConfigs:\n";
    for (const DailyPuzzleConfig& daily : config.dailyPuzzleConfigs) {
        text += fmt::format("  - {{day: {}, isRandom: {}, levelTime: {}, segments: {}}}\n", daily.day, daily.isRandom,
                            daily.levelTime, Segments(daily));
    }
    return text;
}

std::optional<std::string> WithLists(std::string_view asset, const MatchGameConfig& config) {
    const size_t marker = asset.find(kMarker);
    if (marker == std::string_view::npos) return std::nullopt;
    // Keeps the text up to and including the first marker, so the hand-written settings above it
    // survive and the result can be rewritten again.
    return std::string(asset.substr(0, marker + kMarker.size())) + Lists(config);
}

std::optional<std::vector<SavedLayout>> ReadLayouts(std::string_view text, std::string& why) {
    std::vector<SavedLayout> layouts;
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        // The last line may lack its line break: the end is then the text's size, and the next
        // start lies past it, which ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Blank lines are skipped but already counted, so the number in `why` matches the file.
        if (line.empty()) continue;
        std::vector<std::string_view> words;
        // Splits at each single blank. Two blanks in a row or one at the end give an empty word,
        // which has no commas and so fails the line as a place.
        for (size_t at = 0; at <= line.size();) {
            const size_t blank = std::min(line.find(' ', at), line.size());
            words.push_back(line.substr(at, blank - at));
            at = blank + 1;
        }
        SavedLayout layout;
        bool ok = words.size() >= 2 && Match3::CodeUtility::TryParseInt(words[0], layout.level) &&
                  Match3::CodeUtility::TryParseInt(words[1], layout.segment) && layout.segment >= 0;
        for (size_t w = 2; ok && w < words.size(); ++w) {
            const std::string_view word = words[w];
            const size_t first = word.find(',');
            const size_t second = first == std::string_view::npos ? first : word.find(',', first + 1);
            int x = 0;
            int y = 0;
            int z = 0;
            // y is the layer and can't be below 0, while x and z may be negative because places
            // are centred on the basket.
            ok = second != std::string_view::npos && Match3::CodeUtility::TryParseInt(word.substr(0, first), x) &&
                 Match3::CodeUtility::TryParseInt(word.substr(first + 1, second - first - 1), y) &&
                 Match3::CodeUtility::TryParseInt(word.substr(second + 1), z) && y >= 0;
            if (ok) layout.places.emplace_back(x, y, z);
        }
        if (!ok) {
            why = fmt::format("line {} is not \"LEVEL SEGMENT x,y,z ...\": {}", lineNumber, line);
            return std::nullopt;
        }
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

// Applies all layouts before proving anything, so a level with several changed segments is judged
// once, in its final state. Segment numbers must not be negative, which ReadLayouts ensures. The
// level keeps its old time, and the bot has to win within it.
bool ApplyLayouts(MatchGameConfig& config, const std::vector<SavedLayout>& layouts, std::string& why) {
    std::vector<int> changed;
    for (const SavedLayout& layout : layouts) {
        const auto level = std::ranges::find_if(config.levelConfigs,
                                                [&](const LevelConfig& each) { return each.level == layout.level; });
        if (level == config.levelConfigs.end() || layout.segment >= static_cast<int>(level->segments.size())) {
            why = fmt::format("level {} has no segment {}", layout.level, layout.segment);
            return false;
        }
        level->segments[static_cast<size_t>(layout.segment)].listPos = layout.places;
        if (std::ranges::find(changed, layout.level) == changed.end()) changed.push_back(layout.level);
    }
    const std::vector<int> ids = config.TileIds();
    for (const int number : changed) {
        const LevelConfig& level =
            *std::ranges::find_if(config.levelConfigs, [&](const LevelConfig& each) { return each.level == number; });
        const std::vector<std::string> faults = LevelFaults(level, ids);
        if (!faults.empty()) {
            why = fmt::format("level {}: {}", number, faults.front());
            return false;
        }
        if (PairBot::WinningSeed(config, level, number) == 0) {
            why = fmt::format("level {} is cleared by no seed of the pair bot in its time", number);
            return false;
        }
    }
    return true;
}

} // namespace Ziriz2::PairLevels
