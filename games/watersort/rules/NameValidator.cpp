/*
 * Checks a player's name against a chain of rules and supplies made-up names. `Validate` works on
 * three views of the name: trimmed, decoded to code points, and as typed, because outer spaces
 * must be noticed but not counted. The forbidden words sit in static state shared by the whole
 * process; the first list loaded stays, and later loads return at once. `FakeNameExt` is
 * independent of all this and draws from a fixed list through the caller's random stream.
 */
#include "games/watersort/rules/NameValidator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"

namespace CoreKavo {
namespace {

// Letters and numbers of any script pass, so "Trần" is fine, while punctuation other than the two
// marks isn't.
bool IsNameCharacter(char32_t c) {
    return Unicode::IsLetter(c) || Unicode::IsNumber(c) || c == U' ' || c == U'_' || c == U'-';
}

// Catches the same mark twice in a row: "a__b" is hit, "a_-b" isn't. Double spaces are tested in
// `Validate`.
bool HasRepeatedSpecial(std::u32string_view text) {
    for (size_t k = 1; k < text.size(); ++k) {
        if ((text[k] == U'_' || text[k] == U'-') && text[k] == text[k - 1]) return true;
    }
    return false;
}

// Turns a line such as `'word',` into `word`. Marks inside the piece stay.
std::string_view TrimListPiece(std::string_view piece) {
    piece = Unicode::TrimWhiteSpace(piece);
    const auto strip = [](char c) { return c == '\'' || c == ',' || c == ' '; };
    while (!piece.empty() && strip(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && strip(piece.back())) piece.remove_suffix(1);
    return piece;
}

} // namespace

NameRuleType NameValidator::Validate(std::string_view name) {
    const std::string_view trimmed = Unicode::TrimWhiteSpace(name);
    if (trimmed.empty()) return NameRuleType::EmptyOrWhitespace;
    // Length is counted in code points, not bytes: "Thư" with a single-code ư counts 3, though it
    // takes 4 bytes.
    const std::u32string letters = DecodeUtf8(trimmed);
    const int length = static_cast<int>(letters.size());
    if (length < NameLengthMin || length > NameLengthMax) return NameRuleType::LengthViolation;
    if (!std::ranges::all_of(letters, IsNameCharacter)) return NameRuleType::InvalidCharacters;
    const std::u32string whole = DecodeUtf8(name);
    // `whole` can't be empty here, since its trimmed form isn't. Testing the name as typed is what
    // finds the space in "Anh ", which passed the checks above in trimmed form.
    if (Unicode::IsWhiteSpace(whole.front()) || Unicode::IsWhiteSpace(whole.back())) {
        return NameRuleType::StartOrEndWithSpace;
    }
    if (name.find("  ") != std::string_view::npos) return NameRuleType::ConsecutiveSpaces;
    if (HasRepeatedSpecial(letters)) return NameRuleType::ConsecutiveSpecialChar;
    // A digit, space or mark may appear later in a name, but not first.
    if (!Unicode::IsLetter(letters.front())) return NameRuleType::StartWithInvalidChar;
    if (!forbiddenWords) return NameRuleType::None;
    LoadForbiddenWords();
    const std::string lowered = Unicode::ToLower(trimmed);
    for (const std::string& word : *forbiddenWords) {
        // A listed word of up to five characters must equal the whole name; a longer one may stand
        // anywhere in it. Both sides are in lower case, so case doesn't matter.
        const bool hit = Unicode::Length(word) > 5 ? lowered.find(word) != std::string::npos : lowered == word;
        if (hit) {
            Log::Info("[NameValidator] Tên chứa hoặc trùng từ cấm: {}", word);
            return NameRuleType::ForbiddenWord;
        }
    }
    return NameRuleType::None;
}

// The views point at string literals, so they stay valid for as long as the program runs.
std::string_view NameValidator::GetLocalizationKey(NameRuleType ruleType) {
    switch (ruleType) {
        case NameRuleType::EmptyOrWhitespace:
            return "TXT_NAME_EMPTY_OR_WHITESPACE";
        case NameRuleType::LengthViolation:
            return "TXT_NAME_LENGTH_VIOLATION";
        case NameRuleType::InvalidCharacters:
            return "TXT_NAME_INVALID_CHARACTERS";
        case NameRuleType::StartWithInvalidChar:
            return "TXT_NAME_START_WITH_INVALID_CHAR";
        case NameRuleType::ConsecutiveSpecialChar:
            return "TXT_NAME_CONSECUTIVE_SPECIAL_CHAR";
        case NameRuleType::ForbiddenWord:
            return "TXT_NAME_FORBIDDEN_WORD";
        case NameRuleType::OnlyNumber:
            return "TXT_NAME_ONLY_NUMBER";
        case NameRuleType::StartOrEndWithSpace:
            return "TXT_NAME_START_OR_END_SPACE";
        case NameRuleType::ConsecutiveSpaces:
            return "TXT_NAME_CONSECUTIVE_SPACES";
        default:
            return "TXT_NAME_VALID";
    }
}

void NameValidator::LoadForbiddenWords() {
    if (isLoaded) return;
    const std::optional<std::string> text = Resources::LoadText("forbidden_names");
    if (!text) {
        // A missing resource counts as loaded with an empty list, so the read and its warning
        // aren't repeated.
        isLoaded = true;
        Log::Warning("[NameValidator] forbidden_names.txt not found in Resources.");
        forbiddenWords.emplace();
        return;
    }
    LoadForbiddenWords(*text);
}

void NameValidator::LoadForbiddenWords(std::string_view text) {
    if (isLoaded) return;
    isLoaded = true;
    std::set<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        // Either line-end character closes a piece. The empty piece between "\r" and "\n" is
        // dropped below.
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view piece = TrimListPiece(text.substr(start, end - start));
        // Lowered to match the lowered name in `Validate`; the set removes repeats.
        if (!piece.empty()) words.insert(Unicode::ToLower(piece));
        start = end + 1;
    }
    Log::Info("[NameValidator] Loaded {} forbidden words.", words.size());
    forbiddenWords = std::move(words);
}

// Built on the first call and kept, so references to the list and its entries stay valid.
const std::vector<std::string>& FakeNameExt::NameList() {
    static const std::vector<std::string> names{
        "Amelia",  "Bastian",  "Corvina",  "Dorian",  "Elodie",   "Florin", "Gwenna",  "Hamish",   "Isolde",  "Jasper",
        "Kalinda", "Leander",  "Mireille", "Nikolai", "Odette",   "Perrin", "Quillon", "Rosalind", "Severin", "Tamsin",
        "Ulrike",  "Valentin", "Wilhelm",  "Xanthe",  "Yevgenia", "Zephyr", "Lê Minh", "Trần Vy",  "Lǐ Wěi",  "Anh Thư",
    };
    return names;
}

std::string FakeNameExt::RandomName(RandomStream& random) {
    return NameList()[random.Index(NameList().size())];
}

std::optional<std::string> FakeNameExt::RandomName(const std::vector<std::string>& exclude, RandomStream& random) {
    const std::vector<std::string>& names = NameList();
    if (names.empty()) return std::nullopt;
    if (names.size() == 1) {
        if (!exclude.empty() && exclude.front() == names.front()) return std::nullopt;
        return names.front();
    }
    // Guards the loop below, which would never end if each entry were excluded.
    if (exclude.size() >= names.size()) return std::nullopt;
    // Fewer exclusions than distinct entries leave one to hit.
    for (;;) {
        // A miss draws again from the whole list, so the number of draws taken from `random`
        // varies with the exclusions.
        const std::string& name = names[random.Index(names.size())];
        if (std::ranges::find(exclude, name) == exclude.end()) return name;
    }
}

} // namespace CoreKavo
