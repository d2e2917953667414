/*
 * Holds tables of input and expected text for the number, clock, string, address and JSON helpers.
 * The cases gather at the borders: where a suffix or unit changes, where a value is cut rather
 * than rounded, and where odd input is accepted, yields an empty result or throws. Saved data and
 * shown prices depend on these results, so a changed expectation here is a change of behaviour for
 * callers.
 */
#include "framework/core/device/ApplicationHelper.h"
#include "framework/core/inspector/InspectorAttributes.h"
#include "framework/core/serialisation/SerializeHelper.h"
#include "framework/core/texts/ClockText.h"
#include "framework/core/texts/NumberExt.h"
#include "framework/core/texts/Sha256Text.h"
#include "framework/core/texts/StringExt.h"
#include "framework/core/texts/UriExt.h"
#include "tests/support/Harness.h"

namespace {

using NumberExt::ToShortString;
using testing::ElementsAre;
using testing::Pair;

// The second argument is the number of whole digits allowed before a suffix is used: with 6,
// 999999 stays "999,999" and 1000000 becomes "1,000K". The third is the number of decimals, which
// are cut rather than rounded once a suffix is used: 1999 gives 1.99K. A value that comes to zero
// loses its minus sign.
TEST(Texts, Money) {
    // In a string the exponent counts steps of a thousand, not of ten: "1.5E3" is 1.5 with the
    // third suffix, B. After K, M, B and T come aa at 5, ab at 6, af at 10 and ba at 31. An
    // exponent beyond the last suffix stays at zz.
    const std::pair<std::string, const char*> cases[] = {
        {ToShortString(0), "0"},
        {ToShortString(999.0), "999"},
        {ToShortString(999.6), "1K"},
        {ToShortString(1000.0), "1.00K"},
        {ToShortString(1999.0f), "1.99K"},
        {ToShortString(12345.0), "12.34K"},
        {ToShortString(123456.0), "123.45K"},
        {ToShortString(1234567), "1M"},
        {ToShortString(2500000.0, 3, 1), "2.5M"},
        {ToShortString(int64_t{123456789012}), "123.45B"},
        {ToShortString(1e15, 3, 0), "1aa"},
        {ToShortString(1e18, 3, 0), "1ab"},
        {ToShortString(999999, 6), "999,999"},
        {ToShortString(1000000, 6), "1,000K"},
        {ToShortString(1234567.0, 6, 1), "1,234.5K"},
        {ToShortString(123456789.0, 6, 2), "123,456.78K"},
        {ToShortString(1234.0, 8, 2), "1,234.00"},
        {ToShortString(12345, 2), "12345"},
        {ToShortString(1234, 6), "1,234"},
        {ToShortString(1234.0), "1.23K"},
        {ToShortString("1234.5678", 3, 2), "1.23K"},
        {ToShortString("1234.5678", 6, 2), "1,234.56"},
        {ToShortString("1234.5", 3, 4), "1.2345K"},
        {ToShortString("12.5", 3, 2), "12.50"},
        {ToShortString("1.5E3", 3, 0), "1B"},
        {ToShortString("1.5E+10", 3, 2), "1.50af"},
        {ToShortString("1E31"), "1ba"},
        {ToShortString("1E9999"), "1zz"},
        {ToShortString(" "), "0"},
        {ToShortString(-123456, 6), "-123,456"},
        {ToShortString(-0.2), "0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Texts, Clocks) {
    // Fractions of a second are cut. Hours and days appear only when positive: -4000 s is minus 1
    // h 6 min 40 s and shows 06:40 without its hour, while -90000 s, minus 1 day and 1 hour, shows
    // 00:00.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},           {754.9, "12:34"},       {3599, "59:59"},  {3600, "01:00:00"}, {86399, "23:59:59"},
        {86400, "1d 00:00:00"}, {93784, "1d 02:03:04"}, {-4000, "06:40"}, {-90000, "00:00"},
    };
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(ToHourFormat(seconds), expected);
    // The saved offer's countdown shows only the minutes and seconds, even of a wait that a clock set back made longer.
    for (const auto& [seconds, expected] :
         {std::pair{299.99, "04:59"}, {3599.0, "59:59"}, {3600.0, "00:00"}, {93784.0, "03:04"}, {-61.0, "01:01"}}) {
        EXPECT_EQ(ToMinuteFormat(seconds), expected) << seconds;
    }
}

TEST(Texts, NumbersAndAddressesAreToldFromOtherTexts) {
    // Thousands separators, brackets, a trailing minus, an exponent and surrounding spaces are all
    // allowed. Words are matched by case: "-Infinity" passes here, "infinity" fails below.
    for (const Value& value : Value::List{3, 0.5, "1,234.5", " (12) ", "3-", "-1e5", "-Infinity", "NaN"}) {
        EXPECT_TRUE(NumberExt::IsNumeric(value)) << value.ToJson();
    }
    for (const Value& value : Value::List{nullptr, true, "", "abc", "--1", "1.2.3", "infinity"}) {
        EXPECT_FALSE(NumberExt::IsNumeric(value)) << value.ToJson();
    }
    for (const char* email : {"a@b.cd", "first.o'last+x@mail-1.example.info", "a@10.0.0.1"}) {
        EXPECT_TRUE(StringExt::ValidateEmail(email)) << email;
    }
    // The refused addresses include one with a long last part, museum, one with three numbers
    // where an address needs four, and one whose only fault is the line break at its end.
    for (const char* email : {"", "a@b", "a..b@c.de", "a@b.museum", "a b@c.de", "a@b@c.de", "a@1.2.3", "a@b.cd\n"}) {
        EXPECT_FALSE(StringExt::ValidateEmail(email)) << email;
    }
}

TEST(Texts, NamesAndTranslations) {
    // A word wholly in capitals is kept as it is, and so is the double space.
    EXPECT_EQ(StringExt::ToTitleCase("the  VIP bANKer"), "The  VIP Banker");
    EXPECT_EQ(StringExt::SplitTitleCase("PlayerName"), "Player Name");
    EXPECT_EQ(StringExt::Format("{1} of {0}", 3, "two"), "two of 3");
    // The patterns follow .NET's composite formatting: doubled braces stand for one, a width pads
    // on the left and a negative width on the right, and E2 writes an exponent of three digits.
    const std::pair<std::string, std::string> formats[] = {
        {StringExt::Format("{0:N0} won", 1234567), "1,234,567 won"},
        {StringExt::Format("{0:N2}", -1234.5), "-1,234.50"},
        {StringExt::Format("{0:F1}|{0:D4}|{0:X}", 255), "255.0|0255|FF"},
        {StringExt::Format("{0:P1} {1:E2}", 0.1234, 1234.56), "12.3 % 1.23E+003"},
        {StringExt::Format("{{{0}}} [{1,5}] [{1,-5}]", 1234.0, "ab"), "{1234} [   ab] [ab   ]"},
        {StringExt::Format("{0} {1}", true, 0.1), "True 0.1"},
    };
    for (const auto& [made, wanted] : formats) EXPECT_EQ(made, wanted);
    // In turn: an index beyond the one argument, an opening brace left open, a stray closing
    // brace, an index that isn't a number and an unknown format letter.
    for (const char* malformed : {"{1}", "{0", "a}", "{x}", "{0:Q}"}) {
        EXPECT_THROW(StringExt::Format(malformed, 5), std::invalid_argument) << malformed;
    }
    EXPECT_THAT(StringExt::RandomAlphabetWithNumber(6), testing::MatchesRegex("[A-Z0-9]{6}"));
    EXPECT_THAT(GenerateSHA256("abc"), testing::StartsWith("BA7816BF8F01CFEA"));

    AddContent("test/test.terms.yaml", "TXT_TEST_CAT: {en: Cat, ru: Кот}");
    EXPECT_EQ(StringExt::ToLocalized("TXT_TEST_CAT", "ru"), "Кот");
    // A key without a translation comes back unchanged, so a missing term shows as its key.
    EXPECT_EQ(StringExt::ToLocalized("TXT_TEST_UNKNOWN"), "TXT_TEST_UNKNOWN");
}

TEST(Texts, QueryParameters) {
    using zelto::UriExt::DecodeQueryParameters;
    // The second question mark is skipped, ';' separates like '&', and a repeated name joins its
    // values with a comma. A pair splits at its first '=' and "%20" stays encoded. The pair
    // without a name is dropped, and what follows '#' isn't read.
    EXPECT_THAT(DecodeQueryParameters("app://open??x=1&y=&x=2;z&a=b=%20&==#x=3"),
                ElementsAre(Pair("x", "1,2"), Pair("y", ""), Pair("z", ""), Pair("a", "b=%20")));
    EXPECT_TRUE(DecodeQueryParameters("https://example.invalid/?").empty());
    // An address without a query throws, while a bare question mark above gives an empty list. A
    // question mark after '#' belongs to the fragment and doesn't count.
    for (const char* noQuery : {"", "https://example.invalid/a=b", "app://open#?x=1"}) {
        EXPECT_THROW(DecodeQueryParameters(noQuery), std::invalid_argument) << noQuery;
    }
}

TEST(Texts, JsonOfAnotherShapeIsNothingButMalformedJsonIsAnError) {
    using namespace zelto::SerializeHelper;
    EXPECT_EQ(Deserialize<GeoCountry>(Serialize(GeoCountry{{1, 2}, "NZ"}))->country, "NZ");
    // Callers have to handle both outcomes: valid JSON of the wrong shape gives an empty result,
    // and text that isn't JSON throws.
    EXPECT_FALSE(Deserialize<GeoCountry>("null"));
    EXPECT_FALSE(Deserialize<GeoCountry>(R"({"range": "wide"})"));
    EXPECT_THROW(Deserialize<GeoCountry>("{"), std::runtime_error);
}

TEST(Texts, InspectorColours) {
    using Dravik::UIToolkit::ColorAttribute;
    EXPECT_EQ(ColorAttribute("#FF8000").ToHex(), "#FF8000FF");
    EXPECT_EQ(ColorAttribute("ff800080").ToHex(), "#FF800080");
    // Three digits aren't widened to six as in CSS: the result is opaque black.
    EXPECT_EQ(ColorAttribute("FFF").ToHex(), "#000000FF");
    // Digits are read unchecked: 'g' counts 16, so "0g" is the byte 16.
    EXPECT_EQ(ColorAttribute("0g0000").ToHex(), "#100000FF");
}

} // namespace
