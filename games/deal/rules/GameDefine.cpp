/*
 * Holds the data of the deal game, two boards by number of cases and six tables by DealMode, and
 * the lookups on them. Boards and tables are mutable globals: GetDataRemote replaces the tables'
 * rates and the boards' protect and hope limits, so a reader sees different rules before and after
 * it runs. Most lookups start from TableOf, which gives null for a mode without a table, and its
 * callers here each supply a fallback.
 */
#include "games/deal/rules/GameDefine.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace GameDefine {
namespace {

constexpr int RuleRepeats = 5;

// Appends the whole list each time, so four rules become 20 entries in the order a, b, c, d, a, b
// and so on. RandomFinalMoney wraps its index over the result.
std::vector<int> Repeated(std::initializer_list<int> rules) {
    std::vector<int> list;
    for (int i = 0; i < RuleRepeats; ++i) list.insert(list.end(), rules);
    return list;
}

// Six rows of 2, 3, 3, 3, 3 and 2 cases.
Board board16{
    .caseCount = 16,
    .breakPoints = {5, 9, 12, 14},
    .avaiblePattern =
        {
            CirclePattern({1, 2, 5, 8, 11, 14, 16, 15, 12, 9, 6, 3}),
            CirclePattern({3, 4, 5, 8, 11, 14, 13, 12, 9, 6}),
            CirclePattern({1, 2, 5, 4, 3}),
            CirclePattern({3, 4, 5, 8, 7, 6}),
            CirclePattern({6, 7, 8, 11, 10, 9}),
            CirclePattern({9, 10, 11, 14, 13, 12}),
            CirclePattern({12, 13, 14, 16, 15}),
            SwapPattern({3, 4, 5, 6, 7, 8}),
            SwapPattern({6, 7, 8, 9, 10, 11}),
            SwapPattern({9, 10, 11, 12, 13, 14}),
            SwapPattern({3, 6, 9, 12, 4, 7, 10, 13}),
            SwapPattern({4, 7, 10, 13, 5, 8, 11, 14}),
        },
    .firstShuffleLoopSeconds = 0.1f,
    .offerDivisor = 5,
};

// Four rows of six.
Board board24{
    .caseCount = 24,
    .breakPoints = {6, 11, 15, 18, 20, 21, 22},
    .avaiblePattern =
        {
            CirclePattern({1, 2, 3, 4, 5, 6, 12, 18, 24, 23, 22, 21, 20, 19, 13, 7}),
            CirclePattern({7, 13, 14, 15, 16, 17, 18, 12, 11, 10, 9, 8}),
            CirclePattern({8, 9, 10, 11, 17, 16, 15, 14}),
            SwapPattern({3, 9, 15, 21, 22, 16, 10, 4}),
            SwapPattern({8, 9, 10, 11, 17, 16, 15, 14}),
        },
    .firstShuffleLoopSeconds = 0.05f,
    .offerDivisor = 8,
};

// clang-format off
std::array<Table, 6> tables{{
    {DealModeType::case16,
     {1, 5, 10, 25, 50, 100, 300, 500, 1'000, 5'000, 10'000, 25'000, 50'000, 100'000, 300'000, 500'000},
     "normal_500", 0, Repeated({4, 10, 5, 16})},
    {DealModeType::case16,
     {1, 10, 50, 100, 200, 400, 500, 1'000, 5'000, 10'000, 50'000, 100'000, 200'000, 400'000, 500'000, 1'000'000},
     "normal_1000", 1, Repeated({4, 10, 5, 9})},
    {DealModeType::case16,
     {1, 100, 500, 1'000, 2'000, 4'000, 5'000, 10'000, 50'000, 100'000, 500'000, 1'000'000, 2'000'000, 4'000'000,
      5'000'000, 10'000'000},
     "normal_10000", 2, Repeated({4, 10, 5, 9})},
    {DealModeType::case24,
     {1, 5, 10, 25, 50, 100, 200, 300, 400, 500, 750, 1'000, 2'000, 5'000, 7'500, 10'000, 25'000, 50'000, 75'000,
      100'000, 200'000, 300'000, 400'000, 500'000},
     "advance_500", 0, Repeated({4, 14, 6, 24})},
    {DealModeType::case24,
     {1, 5, 10, 25, 50, 75, 100, 200, 300, 400, 500, 750, 1'000, 5'000, 10'000, 25'000, 50'000, 100'000, 200'000,
      300'000, 400'000, 500'000, 750'000, 1'000'000},
     "advance_1000", 1, Repeated({4, 14, 6, 14})},
    {DealModeType::case24,
     {1, 10, 50, 100, 200, 500, 1'000, 2'000, 3'000, 4'000, 5'000, 10'000, 50'000, 100'000, 250'000, 500'000, 750'000,
      1'000'000, 2'000'000, 3'000'000, 4'000'000, 5'000'000, 7'500'000, 10'000'000},
     "advance_10000", 3, Repeated({4, 14, 6, 12})},
}};
// clang-format on

struct RemoteRule {
    const char* key;
    // Handed to GetString as the default, so it has to be a comma-separated list that
    // GetIntsFromString can read.
    const char* fallback;
};

// In the order of the tables, and so of DealMode. GetDataRemote walks both arrays with one index
// bounded by tables.size(), so a table that is added or moved needs the same change here.
constexpr std::array<RemoteRule, 6> RemoteRules{{
    {"mode16_500k_money_random_rate", "4,5,2,16,4,5,2,16,4,5,2,16,4,5,2,16,4,5,2,16"},
    {"mode16_1000k_money_random_rate", "4,5,2,9,4,5,2,9,4,5,2,9,4,5,2,9,4,5,2,9"},
    {"mode16_10mil_money_random_rate", "4,5,2,9,4,5,2,9,4,5,2,9,4,5,2,9,4,5,2,9"},
    {"mode24_500k_money_random_rate", "4,5,2,24,4,5,2,24,4,5,2,24,4,5,2,24,4,5,2,24"},
    {"mode24_1000k_money_random_rate", "4,5,2,14,4,5,2,14,4,5,2,14,4,5,2,14,4,5,2,14"},
    {"mode24_10mil_money_random_rate", "4,5,2,13,4,5,2,13,4,5,2,13,4,5,2,13,4,5,2,13"},
}};

} // namespace

// Matches the exact count only: on the 16-case board 5, 9, 12 and 14 are breaks, and 6 is not.
bool Board::IsBreakPoint(int openedCases) const {
    return std::ranges::count(breakPoints, openedCases) > 0;
}

int Board::CasesToNextBreak(int openedCases) const {
    // Finds the first break strictly after the count, which needs breakPoints in ascending order.
    // On the 16-case board 5 opened cases give 9 - 5 = 4, and from 14 on the answer is 0.
    const auto next = std::ranges::upper_bound(breakPoints, openedCases);
    return next == breakPoints.end() ? 0 : *next - openedCases;
}

// Any type other than case16 gets the 24-case board, `none` included.
const Board& BoardOf(DealModeType type) {
    return type == DealModeType::case16 ? board16 : board24;
}

const Table* TableOf(DealMode mode) {
    // Investor is 6, one past the last table, and so gives null. The unsigned cast sends a
    // negative value out of range as well.
    const auto index = static_cast<size_t>(mode);
    return index < tables.size() ? &tables[index] : nullptr;
}

std::string ModeToLevelMap(DealMode mode) {
    const Table* table = TableOf(mode);
    return std::string(table ? table->levelMode : "");
}

// Relies on the six board phases standing next to each other in Phase, in the order of DealMode.
// p24_500 is 3, and three steps after ShowMoneyBarPhase_500 comes ShowMoneyBar24Phase_500. A mode
// without a table gets the first board.
Phase MoneyBoardPhaseOf(DealMode mode) {
    const int offset = TableOf(mode) ? static_cast<int>(mode) : 0;
    return static_cast<Phase>(static_cast<int>(Phase::ShowMoneyBarPhase_500) + offset);
}

std::vector<int> MoneyTable(DealMode mode, DealModeType type, int multiplier) {
    const Table* table = TableOf(mode);
    // The type matters only here: without a table the result is a list of zeros, one for each case
    // of that type's board.
    if (!table) return std::vector<int>(BoardOf(type).caseCount);
    std::vector<int> values;
    // The product is formed in 64 bits before it is rounded back to an int. With a multiplier of
    // 2, 7'500'000 becomes 15'000'000.
    for (const int64_t value : table->moneyDeal) values.push_back(RoundToInt(static_cast<float>(value * multiplier)));
    return values;
}

// Writes to the shared tables and boards, so rules read earlier may no longer match.
void GetDataRemote() {
    using zelto::RemoteConfig;
    for (size_t i = 0; i < tables.size(); ++i) {
        std::vector<int> rules =
            GetIntsFromString(RemoteConfig::GetString(RemoteRules[i].key, RemoteRules[i].fallback));
        // A list without one readable number leaves the table's current rates in place. When the
        // fallback string is what comes back, it still replaces the built-in rates: p500 goes from
        // 4, 10, 5, 16 to 4, 5, 2, 16.
        if (!rules.empty()) tables[i].randomCaseRate = std::move(rules);
    }
    // The limit is the last protected round, counted from 0. The default of 1 therefore protects
    // in rounds 0 and 1 on this board, and the 2 below protects in rounds 0 to 2 on the larger
    // one.
    board16.limitRoundProtectCase = RemoteConfig::GetInt("limit_round_protect_case", 1);
    board16.limitHopeCase = RemoteConfig::GetInt("limit_get_hope_case", 4);
    board24.limitRoundProtectCase = RemoteConfig::GetInt("limit_round_protect_case_mode24", 2);
    board24.limitHopeCase = RemoteConfig::GetInt("limit_get_hope_case_mode24", 5);
    // Set to a constant, unlike its neighbours, which ask the remote settings.
    is_show_IGP = false;
    show_upsale_free_play = RemoteConfig::GetBool("show_upsale_free_play", false);
}

// Pieces that are not numbers are logged and dropped, and empty ones are dropped silently.
// "4,,x,5" gives 4 and 5, so the entries after a gap move to lower indexes.
std::vector<int> GetIntsFromString(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        if (const std::optional<int> number = ParseInt(piece)) {
            numbers.push_back(*number);
        } else if (!piece.empty()) {
            Log::Error("Value in string was not an int. ({})", piece);
        }
    }
    return numbers;
}

int RandomForceMoney() {
    constexpr std::array moneyRandom{1'000'000, 2'000'000, 5'000'000};
    // The two tests use separate draws. With Unit even over 0 to 1, 5'000'000 comes up in 10% of
    // calls, 2'000'000 in 0.9 * 0.3 = 27%, and 1'000'000 in the remaining 63%.
    if (Random::Unit() > 0.9f) return moneyRandom[2];
    return Random::Unit() > 0.7f ? moneyRandom[1] : moneyRandom[0];
}

} // namespace GameDefine
