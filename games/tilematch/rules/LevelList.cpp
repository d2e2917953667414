/*
 * Maps a player's level to a level number and finds that level's seconds. The parsers turn the
 * remote texts into plain lists; LevelNumberToLoad then indexes the sequence with RepeatedPlace,
 * and LevelTime looks up the times through LevelTimeEntry. An unusable list or entry falls back to
 * the level records.
 */
#include "games/tilematch/rules/LevelList.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "games/tilematch/rules/CodeUtility.h"

namespace tilematch {
namespace {

// Words between runs of white space.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

} // namespace

int RepeatedPlace(int level, int size, int startLevelRepeat) {
    if (size <= 0) return 0;
    level = std::max(level, 1);
    if (level <= size) return level;
    // a counts the places before the repeated part and stays below size, so the modulo never
    // divides by zero.
    const int a = std::max(startLevelRepeat, 1) <= size ? std::max(startLevelRepeat, 1) - 1 : size / 2;
    // With size 10 and start 4, a is 3 and seven places repeat: level 11 gives r = 1 and place 4,
    // level 17 gives r = 0 and place 10, level 18 is back at 4.
    const int r = (level - size) % (size - a);
    return r != 0 ? a + r : size;
}

int LevelNumberToLoad(int level, std::span<const int> sequence, int recordCount, int startLevelRepeat) {
    const int size = sequence.empty() ? recordCount : static_cast<int>(sequence.size());
    const int place = RepeatedPlace(level, size, startLevelRepeat);
    if (sequence.empty() || place == 0) return place;
    return sequence[static_cast<size_t>(place - 1)];
}

std::vector<int> ParseLevelTimes(std::string_view text) {
    std::vector<int> times;
    for (const std::string_view token : Tokens(text)) {
        int seconds = 0;
        // A bad token still takes its slot, since entries are found by position and dropping one
        // would shift all later times.
        times.push_back(Match3::CodeUtility::TryParseInt(token, seconds) ? seconds : -1);
    }
    return times;
}

std::vector<int> ParseLevelSegment(std::string_view text, int recordCount) {
    std::vector<int> sequence;
    for (const std::string_view token : Tokens(text)) {
        int number = 0;
        if (!Match3::CodeUtility::TryParseInt(token, number)) {
            Log::Error("LEVEL SEQMENT: Not int found: {}", token);
            // An empty result makes LevelNumberToLoad count over the records instead, so a
            // half-read sequence is never played.
            return {};
        }
        // A number below 1 names no record either.
        if (number > recordCount || number < 1) {
            Log::Error("LEVEL SEQMENT: Level out of Maps: {}", number);
            return {};
        }
        sequence.push_back(number);
    }
    return sequence;
}

int LevelTimeEntry(const ModeDescriptor& mode, std::span<const int> recordNumbers, int levelNumber) {
    if (mode.levelTimeIndex == LevelTimeIndex::NumberMinusOne) return levelNumber - 1;
    const auto found = std::ranges::find(recordNumbers, levelNumber);
    return found == recordNumbers.end() ? -1 : static_cast<int>(found - recordNumbers.begin());
}

float LevelTime(const ModeDescriptor& mode, std::span<const int> recordNumbers, int levelNumber,
                std::span<const int> times, float recordTime) {
    const int entry = LevelTimeEntry(mode, recordNumbers, levelNumber);
    // The entry may be negative or past a list shorter than the records, so both ends are tested
    // before indexing.
    if (entry < 0 || entry >= static_cast<int>(times.size())) return recordTime;
    const int seconds = times[static_cast<size_t>(entry)];
    return seconds == -1 ? recordTime : static_cast<float>(seconds);
}

} // namespace tilematch
