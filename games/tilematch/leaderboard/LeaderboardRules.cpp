/*
 * Turns levels, names, ranks and row metadata into board decisions, with no screen or stored state
 * of its own. Callers pass their values in and get back a count, a verdict, an index or a pointer;
 * an empty optional or a null pointer means no answer. A verdict from the name check is what the
 * warning text is built from. Badge pointers point into the caller's groups, so those must outlive
 * them.
 */
#include "games/tilematch/leaderboard/LeaderboardRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/text/Unicode.h"

namespace tilematch::leaderboard {

// The second test reads the gem level after the first has raised it, so the win that reaches the
// top counts in both: 300 and 0 with one win become 301 and 1, while 299 and 0 become 300 and 0.
void AddLevels(BoardLevels& levels, int won) {
    if (levels.gems < GemTop) levels.gems += won;
    if (levels.gems >= GemTop) levels.leaderboard += won;
}

// A sum equal to the checkpoint earns its chest: 250 against 100 passes 100 and 200, which gives 2
// chests and 300 as the next checkpoint.
RewardSteps RewardChests(int sum, int checkPoint) {
    RewardSteps steps{.chests = 0, .nextCheckPoint = checkPoint};
    while (sum >= steps.nextCheckPoint) {
        ++steps.chests;
        steps.nextCheckPoint += 100;
    }
    return steps;
}

// The table starts at Sunday, one day before Monday. Monday gives 7 and not 0, so a week started
// on a Monday does not end at once.
int DaysToWeekEnd(DayOfWeek utcWeekday) {
    static constexpr int days[] = {1, 7, 6, 5, 4, 3, 2};
    return days[static_cast<int>(utcWeekday)];
}

std::optional<std::string> CountryBoard(std::string_view country) {
    if (country.empty()) return std::nullopt;
    return std::string(country);
}

namespace {

// Comma, apostrophe and space are absent, so they may stand inside a name; the forbidden check is
// what strips them.
constexpr std::string_view specials = "/#;!%^&*()_-+={}[]|\\?><~`";

std::string WithoutMarks(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ',' && c != '/' && c != '\'' && c != ' ') out += c;
    }
    return out;
}

// The views point into the text. The rest after the last line end is added even when empty, so a
// list always yields at least one entry.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // A pair of different line-end characters ends one line.
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != text[i]) ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool Forbidden(Fork fork, std::string_view name, std::string_view list) {
    const std::string normalName = fork == Fork::Pair ? Unicode::ToLower(WithoutMarks(name)) : std::string(name);
    for (const std::string_view entry : Lines(list)) {
        if (fork == Fork::Triple) {
            if (WithoutMarks(entry) == normalName) return true;
            continue;
        }
        const std::string normal = Unicode::ToLower(WithoutMarks(entry));
        // An empty string is found inside every name, so without the length test a blank line in
        // the list would forbid them all.
        if (Unicode::Utf16Length(normal) > 2 && normalName.find(normal) != std::string::npos) return true;
    }
    return false;
}

} // namespace

NameCheck CheckName(Fork fork, std::string_view name, std::string_view forbiddenList, int minLength, int maxLength) {
    if (name.empty()) return NameCheck::Empty;
    const bool special = name.find_first_of(specials) != std::string_view::npos;
    const bool forbidden = Forbidden(fork, name, forbiddenList);
    const bool edgeSpace = name.front() == ' ' || name.back() == ' ';
    const auto length = static_cast<long long>(Unicode::Utf16Length(name));
    if (!special && !forbidden && !edgeSpace && minLength <= length && length <= maxLength) return NameCheck::Accepted;
    // The list outranks the other faults: a forbidden name that is also too long gets the
    // forbidden warning.
    return forbidden ? NameCheck::Forbidden : NameCheck::Invalid;
}

std::string NameWarning(NameCheck check, int minLength, int maxLength) {
    switch (check) {
        case NameCheck::Accepted:
            return {};
        case NameCheck::Empty:
            return "The Name must be between 4 and 13 characters long and contains no special character!";
        case NameCheck::Forbidden:
            return "Sorry, this name is not allowed. Please choose another name";
        case NameCheck::Invalid:
            break;
    }
    return "The Name must be between " + std::to_string(minLength) + " and " + std::to_string(maxLength) +
           " characters long and contains no special character!";
}

namespace {

const Badge* FirstInBand(std::span<const Badge> group, int gemLevel) {
    for (const Badge& badge : group) {
        if (badge.startLevel <= gemLevel && gemLevel <= badge.endLevel) return &badge;
    }
    return nullptr;
}

// A new player's badge and a top player's, where no band holds the level.
const Badge* Fallback(std::span<const Badge> group, int gemLevel) {
    if (gemLevel == 0 && !group.empty()) return &group[0];
    if (gemLevel >= 300 && group.size() > 3) return &group[3];
    return nullptr;
}

} // namespace

// A group is finished, fallback included, before the next is tried: level 300 takes the fourth
// badge of an earlier group even if a later group has a band for it.
const Badge* BadgeForLevel(std::span<const std::span<const Badge>> groups, int gemLevel) {
    for (const std::span<const Badge> group : groups) {
        if (const Badge* badge = FirstInBand(group, gemLevel)) return badge;
        if (const Badge* badge = Fallback(group, gemLevel)) return badge;
    }
    return nullptr;
}

const Badge* BadgeById(std::span<const std::span<const Badge>> groups, int id, int gemLevel) {
    for (const std::span<const Badge> group : groups) {
        for (const Badge& badge : group) {
            if (badge.id == id) return &badge;
        }
        if (const Badge* badge = Fallback(group, gemLevel)) return badge;
    }
    return nullptr;
}

std::optional<size_t> RankLook(int rank, size_t frames) {
    // Testing for ranks below 1 first keeps a negative rank out of the unsigned cast. With 3
    // frames, rank 3 gives 2 and rank 4 gives none.
    if (rank < 1 || static_cast<size_t>(rank) > frames) return std::nullopt;
    return static_cast<size_t>(rank - 1);
}

void PlayerMetadata::Describe(Fields& f) {
    f.Optional("avatarId", avatarId);
    f.Optional("gemsCollectionId", gemsCollectionId);
}

PlayerMetadata MetadataOf(zelto::LeaderboardScore& row) {
    const PlayerMetadata* metadata = row.GetMetaObject<PlayerMetadata>();
    return metadata ? *metadata : PlayerMetadata{.avatarId = 1, .gemsCollectionId = 1};
}

std::string WriteMetadata(const PlayerMetadata& metadata) {
    // The ordered type keeps the keys in the order written here; the names must match those in
    // Describe, which reads them back.
    nlohmann::ordered_json value;
    value["avatarId"] = metadata.avatarId;
    value["gemsCollectionId"] = metadata.gemsCollectionId;
    return value.dump();
}

} // namespace tilematch::leaderboard
