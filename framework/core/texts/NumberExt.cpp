#include "framework/core/texts/NumberExt.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"

namespace NumberExt {
namespace {

constexpr int GroupSize = 3;
constexpr double SmallestWithDecimals = 1000;

// "", K, M, B, T, then "aa" to "zz".
std::string Suffix(int64_t groups) {
    static constexpr std::array Named{"", "K", "M", "B", "T"};
    constexpr int64_t Letters = 26;
    if (groups < Count(Named)) return Named[static_cast<size_t>(std::max<int64_t>(groups, 0))];
    const int64_t pair = std::min(groups - Count(Named), Letters * Letters - 1);
    return {static_cast<char>('a' + pair / Letters), static_cast<char>('a' + pair % Letters)};
}

std::string WithCommas(std::string digits) {
    for (int place = Count(digits) - GroupSize; place > 0; place -= GroupSize) {
        digits.insert(static_cast<size_t>(place), ",");
    }
    return digits;
}

std::string Decimals(std::string_view rest, int precision) {
    if (precision <= 0) return {};
    std::string decimals = Replace(rest, ".", "");
    decimals.resize(static_cast<size_t>(precision), '0');
    return "." + decimals;
}

// By size: a loss shows its decimals as the gain of the same size does.
int PrecisionFor(double value, int precision) {
    return std::abs(value) < SmallestWithDecimals ? 0 : precision;
}

// Takes off one sign, before or after the number, or the parentheses that stand for one.
std::string_view WithoutSign(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) return text.substr(1, text.size() - 2);
    if (text.starts_with('-') || text.starts_with('+')) return text.substr(1);
    if (text.ends_with('-') || text.ends_with('+')) return text.substr(0, text.size() - 1);
    return text;
}

} // namespace

std::string ToShortString(int value, int digit) {
    return ToShortString(std::to_string(value), digit, 0);
}

std::string ToShortString(int64_t value, int digit, int precision) {
    return ToShortString(std::to_string(value), digit, PrecisionFor(static_cast<double>(value), precision));
}

std::string ToShortString(double value, int digit, int precision) {
    // Adding 0 turns -0 into 0.
    const double whole = std::round(value) + 0.0;
    return ToShortString(fmt::format("{:.0f}", whole), digit, PrecisionFor(value, precision));
}

std::string ToShortString(std::string_view number, int digit, int precision) {
    if (digit < GroupSize) return std::string(number);
    if (Trim(number).empty()) return "0";

    // The sign stands apart: counted as a digit, it would take a digit's place and get a comma ("-,123K").
    const std::string sign = number.starts_with('-') ? "-" : "";
    number.remove_prefix(sign.size());

    const size_t mark = number.find_first_of("Ee");
    const std::string_view mantissa = number.substr(0, mark);
    const int exponent = mark == std::string_view::npos ? 0 : ParseInt(number.substr(mark + 1)).value_or(0);

    size_t kept = std::min(mantissa.find('.'), mantissa.size());
    int64_t groups = exponent;
    for (; std::cmp_greater(kept, digit); kept -= GroupSize) ++groups;

    return sign + WithCommas(std::string(mantissa.substr(0, kept))) + Decimals(mantissa.substr(kept), precision) +
           Suffix(groups);
}

bool IsNumeric(const Value& value) {
    if (!value.IsText()) return value.IsNumber();
    const std::string bare = Replace(value.AsText(), "¤", "");
    const std::string_view digits = Trim(WithoutSign(Trim(bare)));
    // The invariant culture's words for the infinities and for not-a-number read as numbers too.
    if (digits == "Infinity" || Trim(bare) == "NaN") return true;
    const bool startsWell = !digits.empty() && (digits[0] == '.' || (digits[0] >= '0' && digits[0] <= '9'));
    return startsWell && ParseDouble(Replace(digits, ",", ""));
}

double RandomValue() {
    constexpr int64_t LowDigits = 100'000'000;
    const int64_t high = Random::Range(0, std::numeric_limits<int>::max());
    const int64_t low = Random::Range(0, std::numeric_limits<int>::max());
    return static_cast<double>(high * LowDigits + low % LowDigits);
}

} // namespace NumberExt
