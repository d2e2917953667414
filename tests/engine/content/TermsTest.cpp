/*
 * Checks looking up terms by key and language, filling their parameters, and the content check
 * that reports faulty term files. Terms are added as YAML documents, and a language change shows
 * in the next Format call. The check logs each fault with its file and line, so the line breaks in
 * the test data matter.
 */
#include "engine/content/ContentCheck.h"
#include "engine/content/Terms.h"
#include "tests/support/Harness.h"

namespace {

TEST(Terms, FollowTheLanguageAndFallBackToTheKey) {
    AddContent("test/a.terms.yaml", R"(TXT_TEST_TAKE: {en: "Take {0} of {1}", ru: "Из {1} взять {0}"})");
    int changes = 0;
    Terms::OnLanguageChanged().Add(App, [&] { ++changes; });
    // The `$5` must arrive as it is and not be taken for a reference into a pattern.
    EXPECT_EQ(Terms::Format("TXT_TEST_TAKE", 3, "$5"), "Take 3 of $5");

    // Only the first `ru` is a change: the second sets the same language again, and the unknown
    // `xx` leaves Russian in place.
    for (const char* code : {"ru", "ru", "xx"}) Terms::SetLanguage(code);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Terms::Format("TXT_TEST_TAKE", 3, "$5"), "Из $5 взять 3");
    EXPECT_EQ(Terms::Find("TXT_TEST_TAKE", "en"), "Take {0} of {1}");
    EXPECT_EQ(Terms::Get("TXT_TEST_NONE"), "TXT_TEST_NONE");
}

TEST(Terms, FillOnlyTheParametersThatAreGiven) {
    // The value of `a` looks like a parameter itself. Filling is a single pass, so the inserted
    // `{b}` is not filled again.
    const TermParameters parameters{{"a", "{b}"}, {"b", "B"}};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{a}{b}{a}", "{b}B{b}"}, {"{c} {b}", "{c} B"}, {"}{{b}}{", "}{B}{"}, {"{}", "{}"}};
    for (const auto& [text, filled] : cases) EXPECT_EQ(Terms::Fill(text, parameters), filled);
}

TEST(Terms, FaultyTermsFailTheContentCheck) {
    AddContent("test/a.terms.yaml", "TXT_TEST_TWICE: {en: a, ru: б}");
    // On the fourth line the unquoted comma splits the English text, so YAML reads `well` as a
    // further key beside `en` and `ru`.
    AddContent("test/b.terms.yaml", R"(TXT_TEST_TWICE: {en: a, ru: б}
TXT_TEST_HALF: {en: a}
TXT_TEST_SLIP: {en: "{count}", ru: "{cuont}"}
TXT_TEST_COMMA: {en: Well, well, ru: Ну})");
    LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    EXPECT_TRUE(log.Has("b.terms.yaml:1: term TXT_TEST_TWICE is already in content/test/a.terms.yaml:1"));
    EXPECT_TRUE(log.Has("b.terms.yaml:2: term TXT_TEST_HALF has no 'ru' text"));
    EXPECT_TRUE(log.Has("b.terms.yaml:3: the texts of term TXT_TEST_SLIP differ"));
    EXPECT_TRUE(log.Has("b.terms.yaml:4: 'well' in term TXT_TEST_COMMA is no language"));
}

} // namespace
