/*
 * Formats cash for display and reads a formatted label back into its number.
 */
#include "games/screwpuzzle/rules/Money.h"

#include <charconv>

#include <fmt/format.h>

#include "app/shell/common/MoneyText.h"

namespace HZ {
namespace {

constexpr std::string_view kMoneyIcon = "<sprite name=money_0> ";

} // namespace

std::string ToCommaCash(int64_t num) {
    return MoneyText(num);
}

std::string ToShortenNum(int64_t num) {
    // Integer division cuts the fraction: 1,999 gives "1K". Negative amounts fall through and
    // print in full.
    if (num >= 1'000'000'000) return fmt::format("{}B", num / 1'000'000'000);
    if (num >= 1'000'000) return fmt::format("{}M", num / 1'000'000);
    if (num >= 1'000) return fmt::format("{}K", num / 1'000);
    return std::to_string(num);
}

std::string MoneyLabelText(int64_t amount) {
    return std::string(kMoneyIcon) + ToCommaCash(amount);
}

int64_t ReadMoneyLabel(std::string_view text) {
    const std::string prefix = std::string(kMoneyIcon) + "$";
    // The prefix is optional, so a bare "1,234" reads as 1234 too.
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    std::string digits;
    for (char c : text) {
        if (c != ',') digits += c;
    }
    int64_t value = 0;
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Leftover characters or a number too large for 64 bits give 0, never a partial value.
    return error == std::errc() && rest == digits.data() + digits.size() ? value : 0;
}

} // namespace HZ
