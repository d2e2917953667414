/*
 * Finds texts by key and language, fills in their parameters and checks the content's terms.
 * LoadTable gathers the terms documents into one table: Find builds its own on the first call and
 * keeps it, and the check builds another to spot repeated keys. Get is Find followed by Fill. Fill
 * and ParametersIn both use ReplaceParameters, so the check sees the same parameters that a fill
 * would.
 */
#include "engine/content/Terms.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"

inline namespace engine {
namespace {

constexpr std::string_view Kind = "terms";
// The first code is the language at the start, and the one whose parameters the check compares the
// others with.
constexpr std::array<std::string_view, 2> Codes{"en", "ru"};

std::string language(Codes.front());

// From each key to its translations. Both live as long as their document, which is the whole run.
using Table = std::unordered_map<std::string_view, const Value*>;

Table LoadTable() {
    Table table;
    for (const Document* document : Content::OfKind(Kind)) {
        // emplace keeps the entry already there, so the first of two equal keys wins; checkTerms
        // relies on this.
        for (const auto& [key, translations] : document->Root().Members()) table.emplace(key, &translations);
    }
    return table;
}

bool IsLanguage(std::string_view code) {
    return std::ranges::find(Codes, code) != Codes.end();
}

// Copies the text, with each "{name}" replaced by what `valueOf` points to for it, if anything.
template <class ValueOf>
std::string ReplaceParameters(std::string_view text, ValueOf valueOf) {
    std::string result;
    for (size_t close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
        // Pairs each closing brace with the nearest opening one before it: with x as 5, "a {b {x}
        // c" becomes "a {b 5 c". When there is none, rfind gives npos, which is greater than
        // `close`, so the text is copied as it stands.
        const size_t open = text.rfind('{', close);
        const std::string* value = open < close ? valueOf(text.substr(open + 1, close - open - 1)) : nullptr;
        result += text.substr(0, value ? open : close + 1);
        if (value) result += *value;
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::set<std::string> ParametersIn(const Value& translation) {
    std::set<std::string> names;
    // Used only to scan: the result is dropped, and the callback returns the name's own place in
    // the set, which stays valid as the set grows.
    ReplaceParameters(translation.AsText(), [&](std::string_view name) { return &*names.emplace(name).first; });
    return names;
}

void CheckTerm(std::string_view key, const Value& translations) {
    const Problems problems(translations);
    if (!key.starts_with(Terms::KeyPrefix))
        problems.Add(fmt::format("term {} must start with {}", key, Terms::KeyPrefix));
    for (const std::string_view code : Codes) {
        // The order matters: an unquoted 100 is not empty but is a number, so it is caught before
        // parameters are compared. Those are compared as sets, so "{0} of {1}" matches "{1}: {0}".
        if (translations[code].ToString().empty()) {
            problems.Add(fmt::format("term {} has no '{}' text", key, code));
        } else if (!translations[code].IsText()) {
            problems.Add(fmt::format("the '{}' text of term {} needs quotes", code, key));
        } else if (ParametersIn(translations[code]) != ParametersIn(translations[Codes.front()])) {
            problems.Add(fmt::format("the texts of term {} differ in their parameters", key));
        }
    }
    for (const auto& [code, text] : translations.Members()) {
        // In a YAML flow map, {en: Yes, sir} ends the text at the comma and makes "sir" a key,
        // which shows up here.
        if (!IsLanguage(code))
            problems.Add(fmt::format("'{}' in term {} is no language; quote a text with commas", code, key));
    }
}

const ContentCheck checkTerms([] {
    const Table table = LoadTable();
    for (const Document* document : Content::OfKind(Kind)) {
        for (const auto& [key, translations] : document->Root().Members()) {
            CheckTerm(key, translations);
            const Value* first = table.at(key);
            // Compares addresses, not contents: the table points at the first definition itself,
            // so any other address is a repeat.
            if (first == &translations) continue;
            Problems(translations).Add(fmt::format("term {} is already in {}", key, Content::Locate(first->origin)));
        }
    }
});

} // namespace

std::span<const std::string_view> Terms::Languages() {
    return Codes;
}

const std::string& Terms::Language() {
    return language;
}

void Terms::SetLanguage(std::string_view code) {
    if (code == language || !IsLanguage(code)) return;
    // Set before the event, so that listeners who ask for the language get the new one.
    language = code;
    OnLanguageChanged()();
}

Event<>& Terms::OnLanguageChanged() {
    static Event<> event;
    return event;
}

std::optional<std::string> Terms::Find(std::string_view key, std::string_view code) {
    // Filled once, so the content must be loaded before the first call.
    static const Table table = LoadTable();
    const auto term = table.find(key);
    const Value* text = term == table.end() ? nullptr : term->second->Find(code);
    return text ? std::optional(text->ToString()) : std::nullopt;
}

std::string Terms::Get(std::string_view key, const TermParameters& parameters) {
    const std::optional<std::string> text = Find(key);
    return text ? Fill(*text, parameters) : std::string(key);
}

std::string Terms::Fill(std::string_view text, const TermParameters& parameters) {
    return ReplaceParameters(text, [&](std::string_view name) { return parameters.Find(name); });
}

std::optional<std::string_view> Terms::KeyIn(std::string_view authored) {
    if (!authored.starts_with('$') || !authored.substr(1).starts_with(KeyPrefix)) return std::nullopt;
    // A view into `authored`, which must outlive it.
    return authored.substr(1);
}

} // namespace engine
