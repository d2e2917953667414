/*
 * Checks how marked-up text is turned into characters with their styles and links. ParseRichText
 * needs the base font size, because sizes are stored as a scale of it.
 */
#include <gtest/gtest.h>

#include "engine/text/layout/RichText.h"

namespace {

constexpr float FontSize = 40;

// A tag that is read vanishes from the plain text, even a closing one with nothing open. What is
// unknown, unfinished or has a bad value stays visible as typed. In <<b>> the inner tag goes and
// leaves <>.
TEST(RichText, OnlyWellFormedKnownTagsAreRead) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>Да</b> <color=#F6E13B>$5</color>", "Да $5"},
        {"<sprite name=money> $1", " $1"},
        {"</b></color></size></link>x", "x"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>>", "<>"},
        {"<i>a</i><>", "<i>a</i><>"},
        {"<color=mauve-ish>a<color=>", "<color=mauve-ish>a<color=>"},
        {"<size=nan><size=1e99><size=%><alpha=#G0>", "<size=nan><size=1e99><size=%><alpha=#G0>"},
        {"cut <color=#ff", "cut <color=#ff"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(ParseRichText(source, FontSize).Plain(), plain) << source;
    EXPECT_EQ(ParseLiteralText("<b>me</b>").Plain(), "<b>me</b>");
}

// Sizes are relative to the base of 40, not to the enclosing tag: 80 gives 2, and 50% inside it
// gives 0.5 rather than 1. Once the tags close, the colour is unset again, while alpha is kept
// apart from it.
TEST(RichText, NestedStylesReturnToTheOuterOne) {
    const auto characters =
        ParseRichText("<color=#f00><size=80>a<color=#00f><size=50%><b>b</b></size></color>c</size></color><alpha=#00>d",
                      FontSize)
            .characters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].color, Color::Rgb(0x0000ff));
    EXPECT_EQ(characters[1].scale, 0.5f);
    EXPECT_TRUE(characters[1].bold);
    EXPECT_EQ(characters[2].color, Color::Rgb(0xff0000));
    EXPECT_EQ(characters[2].scale, 2);
    EXPECT_FALSE(characters[2].bold);
    EXPECT_EQ(characters[3].color, std::nullopt);
    EXPECT_EQ(characters[3].alpha, 0);
}

TEST(RichText, ALinkKeepsItsWholeAddress) {
    const RichText text = ParseRichText(R"(a<link="https://example.org/?a=1">b</link>c)", FontSize);
    // The quotes are dropped, but the equals signs and slashes between them stay. A character
    // refers to its link by index into this list.
    EXPECT_EQ(text.links, std::vector<std::string>{"https://example.org/?a=1"});
    EXPECT_EQ(text.characters[1].link, 0);
    EXPECT_EQ(text.characters[2].link, RichText::None);
}

} // namespace
