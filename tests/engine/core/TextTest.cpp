/*
 * Checks case mapping, character classes, lengths and trimming for Unicode text, and then date
 * patterns and colour parsing. Nearly all of it runs from tables: each row holds an input and what
 * is expected of it, and the input is printed when a row fails. A new case is therefore one more
 * row. The rows lean on characters outside ASCII and on input that is only slightly wrong.
 */
#include <gtest/gtest.h>

#include "engine/core/maths/Color.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/time/DateTime.h"

TEST(Unicode, LowersEveryScriptOneCharacterForOne) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Hello WORLD 42", "hello world 42"},
        {"ÀÉÎÕÜ Ÿ Ǹ", "àéîõü ÿ ǹ"},           // Latin, with a mapping far off its neighbours
        {"ĀĒĪŌŪ ǍĚǏǑǓ Ǖǘ", "āēīōū ǎěǐǒǔ ǖǘ"}, // pinyin, the caron vowels alternating capital and small
        {"ĐẠI HỌC Ơ Ư", "đại học ơ ư"},       // Vietnamese
        {"ПРИВЕТ, МИР! ЁЖ Ї Ґ", "привет, мир! ёж ї ґ"},
        {"ΣΟΦΊΑ ΆΈ", "σοφία άέ"}, // a capital sigma is always σ, even at the end
        {"İ I ı", "i i ı"},       // the same in every language: no dotless i from I
        {"ǄǅǇ", "ǆǆǉ"},           // title-case digraphs
        {"ＡＢＣ 𐐀", "ａｂｃ 𐐨"}, // full width, and beyond U+FFFF
        {"日本語 😀 ✓", "日本語 😀 ✓"},
    };
    for (const auto& [text, lowered] : cases) EXPECT_EQ(Unicode::ToLower(text), lowered) << text;
}

TEST(Unicode, TellsLettersDigitsNumbersAndSpaces) {
    // `digit` is narrower than `number`: decimal digits of any script are both, while ½, ² and Ⅻ
    // are numbers only.
    struct Case {
        char32_t character;
        bool letter, digit, number, space;
    };
    const Case cases[] = {
        {U'a', true, false, false, false},       {U'Z', true, false, false, false},
        {U'ǎ', true, false, false, false},       {U'ж', true, false, false, false},
        {U'Ω', true, false, false, false},       {U'日', true, false, false, false},
        {U'ก', true, false, false, false},       {U'7', false, true, true, false},
        {U'٣', false, true, true, false},        {U'７', false, true, true, false},
        {U'½', false, false, true, false},       {U'²', false, false, true, false},
        {U'Ⅻ', false, false, true, false},       {U'_', false, false, false, false},
        {U'-', false, false, false, false},      {U'😀', false, false, false, false},
        {U' ', false, false, false, true},       {U'\t', false, false, false, true},
        {U'\u00a0', false, false, false, true},  {U'\u3000', false, false, false, true},
        {U'\u200b', false, false, false, false}, // zero width, yet no space
    };
    for (const Case& c : cases) {
        // The code is printed in hex on failure, since several of these characters cannot be seen.
        const auto code = static_cast<uint32_t>(c.character);
        EXPECT_EQ(Unicode::IsLetter(c.character), c.letter) << std::hex << code;
        EXPECT_EQ(Unicode::IsDigit(c.character), c.digit) << std::hex << code;
        EXPECT_EQ(Unicode::IsNumber(c.character), c.number) << std::hex << code;
        EXPECT_EQ(Unicode::IsWhiteSpace(c.character), c.space) << std::hex << code;
    }
}

TEST(Unicode, CountsUtf16UnitsAndTrimsEveryKindOfSpace) {
    // The first number counts UTF-16 units, the second code points. An emoji beyond U+FFFF takes
    // two units. The thumb with a skin tone and the flag are each two code points, so Length gives
    // 2 for what a reader sees as one sign.
    const std::tuple<std::string_view, size_t, size_t> lengths[] = {
        {"", 0, 0},     {"Anna", 4, 4}, {"Đức", 3, 3}, {"日本", 2, 2}, {"😀", 2, 1},
        {"a😀b", 4, 3}, {"👍🏽", 4, 2}, {"🇻🇳", 4, 2},  {"\xff", 1, 1}, // a broken byte is one U+FFFD
    };
    for (const auto& [text, units, characters] : lengths) {
        EXPECT_EQ(Unicode::Utf16Length(text), units) << text;
        EXPECT_EQ(Unicode::Length(text), characters) << text;
    }
    EXPECT_EQ(Unicode::TrimWhiteSpace("\u3000 \t Lý Nam\u00a0\n"), "Lý Nam");
    // E3 80 are the first two bytes of the wide space U+3000, whose third byte is absent, so they
    // do not count as a space.
    EXPECT_EQ(Unicode::TrimWhiteSpace(" \xe3\x80 "), "\xe3\x80"); // a broken space stays
    EXPECT_EQ(Unicode::TrimWhiteSpace("\u2003\u2003"), "");
}

TEST(DateTime, NamesTheMonthsInEnglish) {
    // Doubled letters pad with a zero and a single `d` does not: `dd` gives 05, `d` gives 1. Five
    // Ms are read as MMMM, and the M left over is no field.
    const std::tuple<DateTime, std::string_view, std::string_view> cases[] = {
        {DateTime(2026, 3, 5), "MMM dd", "Mar 05"},
        {DateTime(2026, 3, 5), "MMMM dd", "March 05"},
        {DateTime(2026, 9, 30), "MMMM yyyy", "September 2026"},
        {DateTime(2026, 5, 1), "MMM ", "May "},
        {DateTime(2027, 12, 24, 7, 8, 9), "dd MMM yyyy HH:mm:ss", "24 Dec 2027 07:08:09"},
        {DateTime(2026, 1, 2), "yyyy-MM-dd MMMM", "2026-01-02 January"},
        {DateTime(2026, 2, 1), "MMMMM", "FebruaryM"},       // the longest first
        {DateTime(2026, 6, 1), "Play MMM d", "Play Jun d"}, // what is no field stands
    };
    for (const auto& [date, pattern, text] : cases) EXPECT_EQ(date.Format(pattern), text) << pattern;
}

TEST(Color, ParsesHexWithOrWithoutItsHash) {
    // Six digits are RGB and eight add alpha at the end. With three or four digits each one is
    // doubled: `ff80` means ff ff 88 00, so blue is 136/255 = 8/15 and alpha is 0. The bad rows
    // include `-ff`, which has a valid length and which a lenient number parser would accept.
    const std::pair<std::string_view, std::optional<Color>> cases[] = {
        {"#ff8000", Color::Rgb(0xff8000)},
        {"FF8000", Color::Rgb(0xff8000)},
        {"fff", Color::White()},
        {"00000080", Color::Black().WithAlpha(128 / 255.0f)},
        {"#0000", Color::Clear()},
        {"red", Color::Rgb(0xff0000)},
        {"ff80", Color{1, 1, 8 / 15.0f, 0}},
        {"FFFFF", std::nullopt},
        {"ggg", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"-ff", std::nullopt},
        {"0x123", std::nullopt},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(Color::Parse(text), color) << text;
}
