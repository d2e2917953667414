/*
 * Turns number texts into float, double or int by one path: a Style says which marks are allowed,
 * Normalise checks the text and rewrites it, std::from_chars reads that as a double, and the
 * caller narrows it. The Parse functions throw on a refusal, while the TryParse ones return false
 * and leave the caller's value as it was. A change to Normalise reaches both groups.
 */
#include "games/tilematch/rules/CodeUtility.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Match3::CodeUtility {
namespace {

struct Style {
    bool leadingSign = true;
    bool trailingSign = false;
    bool decimalPoint = true;
    bool exponent = true;
    bool thousands = false;
};

constexpr Style kFloat{};
constexpr Style kNumber{.trailingSign = true, .exponent = false, .thousands = true};
constexpr Style kFloatWithThousands{.thousands = true};
constexpr Style kInteger{.decimalPoint = false, .exponent = false};

// Spelled out because std::isspace follows the C locale and is undefined for a negative char.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the text against the style and gives it in the form that from_chars reads: an optional '-', digits, an
// optional point and digits, an optional exponent.
bool Normalise(std::string_view text, const Style& style, std::string& out) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    text = text.substr(begin, end - begin);
    bool negative = false;
    bool signed_ = false;
    // from_chars takes no leading '+', so the sign is cut off here and only a minus is written
    // back: "+5" becomes "5".
    if (!text.empty() && style.leadingSign && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        signed_ = true;
        text.remove_prefix(1);
    }
    // A trailing sign counts only when no leading one was taken: "5-" is -5, but "-5-" keeps its
    // last '-' and fails the end check.
    if (!signed_ && !text.empty() && style.trailingSign && (text.back() == '+' || text.back() == '-')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    out.clear();
    if (negative) out += '-';
    size_t i = 0;
    int digits = 0;
    // A comma is accepted only after a first digit and before the point, and is dropped because
    // from_chars would stop at it.
    while (i < text.size() && (IsDigit(text[i]) || (style.thousands && text[i] == ',' && digits > 0))) {
        if (text[i] != ',') {
            out += text[i];
            ++digits;
        }
        ++i;
    }
    if (i < text.size() && style.decimalPoint && text[i] == '.') {
        out += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            ++digits;
        }
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." and an empty text are
    // refused.
    if (digits == 0) return false;
    if (i < text.size() && style.exponent && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

bool ReadDouble(std::string_view text, const Style& style, double& value) {
    std::string plain;
    if (!Normalise(text, style, plain)) return false;
    double read = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), read);
    // value is written only after all these checks, so a failed read leaves it untouched.
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(read)) return false;
    value = read;
    return true;
}

bool ReadInt(std::string_view text, const Style& style, int& value) {
    double read = 0;
    if (!ReadDouble(text, style, read)) return false;
    if (read != std::trunc(read)) return false;
    // The range is tested on the double, which holds both int limits exactly, because casting a
    // value outside them is undefined.
    if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(read);
    return true;
}

[[noreturn]] void Refuse(std::string_view value, const char* kind) {
    throw std::invalid_argument("\"" + std::string(value) + "\" is no " + kind);
}

} // namespace

float ParseFloat(std::string_view value) {
    double read = 0;
    if (!ReadDouble(value, kFloatWithThousands, read)) Refuse(value, "float");
    if (std::abs(read) > std::numeric_limits<float>::max()) throw std::out_of_range(std::string(value));
    return static_cast<float>(read);
}

double ParseDouble(std::string_view value) {
    double read = 0;
    if (!ReadDouble(value, kFloatWithThousands, read)) Refuse(value, "double");
    return read;
}

int ParseInt(std::string_view value) {
    double read = 0;
    if (!ReadDouble(value, kInteger, read)) Refuse(value, "int");
    // kInteger lets no point or exponent through, so the number is whole and only its range is
    // left to test.
    if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max()) {
        throw std::out_of_range(std::string(value));
    }
    return static_cast<int>(read);
}

bool TryParseFloat(std::string_view source, float& value) {
    double read = 0;
    if (!ReadDouble(source, kFloat, read) || std::abs(read) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(read);
    return true;
}

bool TryParseInt(std::string_view source, int& value) {
    // kFloat rather than kInteger lets "12.0" and "1e3" through as 12 and 1000; ReadInt then
    // refuses a fraction.
    return ReadInt(source, kFloat, value);
}

bool TryParseDouble(std::string_view source, double& value) {
    return ReadDouble(source, kNumber, value);
}

} // namespace Match3::CodeUtility
