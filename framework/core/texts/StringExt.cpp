#include "framework/core/texts/StringExt.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/text/Strings.h"

namespace StringExt {
namespace {

constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view CapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLetter(char c) {
    return IsCapital(c) || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes of other alphabets count as letters.
bool IsLabelCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsMailboxCharacter(char c) {
    return IsLabelCharacter(c) || std::string_view("!#$%&'*+/=?^`{|}~").find(c) != std::string_view::npos;
}

bool IsRunOf(std::string_view text, bool (*allowed)(char), size_t least = 1, size_t most = std::string_view::npos) {
    return text.size() >= least && text.size() <= most && std::ranges::all_of(text, allowed);
}

bool IsMailbox(std::string_view text) {
    return std::ranges::all_of(Split(text, '.'), [](const auto& run) { return IsRunOf(run, IsMailboxCharacter); });
}

bool IsNamedHost(const std::vector<std::string>& labels) {
    return labels.size() >= 2 && IsRunOf(labels.back(), IsLetter, 2, 4) &&
           std::ranges::all_of(labels, [](const auto& label) { return IsRunOf(label, IsLabelCharacter); });
}

bool IsNumericHost(const std::vector<std::string>& groups) {
    return groups.size() == 4 &&
           std::ranges::all_of(groups, [](const auto& group) { return IsRunOf(group, IsDigit, 1, 3); });
}

// Identifiers don't draw from the rules' stream, so making one changes no game.
std::string RandomText(std::string_view characters, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += characters[Random::Effects().Index(characters.size())];
    return text;
}

} // namespace

std::string ToLocalized(std::string_view keyStr, std::string_view language) {
    const std::string translation =
        keyStr.starts_with(Terms::KeyPrefix) ? Terms::Find(keyStr, language).value_or("") : "";
    return translation.empty() ? std::string(keyStr) : translation;
}

std::string RandomAlphabetWithNumber(int length) {
    return RandomText(CapitalsAndDigits, length);
}

std::string RandomAlphabet(int length) {
    return RandomText(Capitals, length);
}

std::string RemoveSpace(std::string_view text) {
    return Replace(text, " ", "");
}

std::string ToTitleCase(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) {
        if (word == ToUpper(word)) continue;
        const auto afterFirstLetter = static_cast<size_t>(std::ranges::find_if(word, IsLetter) - word.begin()) + 1;
        word = ToUpper(word.substr(0, afterFirstLetter)) + ToLower(word.substr(afterFirstLetter));
    }
    return Join(words, " ");
}

std::string SplitTitleCase(std::string_view text) {
    std::string spaced;
    for (const char c : text) {
        if (IsCapital(c)) spaced += ' ';
        spaced += c;
    }
    return std::string(Trim(spaced));
}

bool ValidateEmail(std::string_view email) {
    const std::vector<std::string> halves = Split(email, '@');
    if (halves.size() != 2 || !IsMailbox(halves[0])) return false;
    const std::vector<std::string> host = Split(halves[1], '.');
    return IsNamedHost(host) || IsNumericHost(host);
}

} // namespace StringExt
