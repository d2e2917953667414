// Display names: the rules in their order, the forbidden words once loaded, and the fake names.
#include "games/watersort/rules/NameValidator.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

TEST(WaterSortNames, RulesInOrder) {
    // Several names break more than one rule, and the expected one shows which comes first. Two
    // spaces count as empty before they count as an outer space, and " Bob" reports its space
    // although it has four characters. "Lưu" and "Жук" pass at three characters, so length isn't
    // counted in bytes.
    const std::pair<const char*, NameRuleType> cases[] = {
        {"", NameRuleType::EmptyOrWhitespace},
        {"  ", NameRuleType::EmptyOrWhitespace},
        {"Anna", NameRuleType::LengthViolation},
        {"Al", NameRuleType::LengthViolation},
        {"Bob", NameRuleType::None},
        {"Lưu", NameRuleType::None},
        {"Жук", NameRuleType::None},
        {" Bob", NameRuleType::StartOrEndWithSpace},
        {"Bob ", NameRuleType::StartOrEndWithSpace},
        {"a__", NameRuleType::ConsecutiveSpecialChar},
        {"a_b", NameRuleType::None},
        {"7ab", NameRuleType::StartWithInvalidChar},
        {"_ab", NameRuleType::StartWithInvalidChar},
        {"a!b", NameRuleType::InvalidCharacters},
        {"a.b", NameRuleType::InvalidCharacters},
        {"a b", NameRuleType::None},
        {"a½b", NameRuleType::None},
    };
    for (const auto& [name, rule] : cases) EXPECT_EQ(NameValidator::Validate(name), rule) << name;
}

TEST(WaterSortNames, ForbiddenWordsCountOnceLoaded) {
    // This needs a process in which no list has been loaded yet, because a loaded list stays for
    // good.
    EXPECT_EQ(NameValidator::Validate("Bad"), NameRuleType::None);
    // The text mixes quotes, trailing commas, spaces, both kinds of line end and blank lines, all
    // of which the parser has to strip. The lookup then ignores case, so 'bad' also stops "BaD".
    NameValidator::LoadForbiddenWords("'bad',\r\n  'Scumbags' ,\n\n");
    EXPECT_EQ(NameValidator::Validate("BaD"), NameRuleType::ForbiddenWord);
    EXPECT_EQ(NameValidator::Validate("Bat"), NameRuleType::None);
    // Loaded once: a second list changes nothing.
    NameValidator::LoadForbiddenWords("bat");
    EXPECT_EQ(NameValidator::Validate("Bat"), NameRuleType::None);
}

TEST(WaterSortNames, TheShippedListLoads) {
    LogCapture log;
    NameValidator::LoadForbiddenWords();
    // The log carries the count, so a word added to or taken from the shipped list has to change
    // this number too.
    EXPECT_TRUE(log.Has("[NameValidator] Loaded 9 forbidden words."));
    NameValidator::Validate("Xyz");
}

TEST(WaterSortNames, KeysAndFakeNames) {
    EXPECT_EQ(NameValidator::GetLocalizationKey(NameRuleType::InappropriateWord), "TXT_NAME_VALID");
    EXPECT_EQ(NameValidator::GetLocalizationKey(NameRuleType::None), "TXT_NAME_VALID");
    // A value outside the enum gets the same key as None instead of failing.
    EXPECT_EQ(NameValidator::GetLocalizationKey(static_cast<NameRuleType>(42)), "TXT_NAME_VALID");
    EXPECT_EQ(NameValidator::GetLocalizationKey(NameRuleType::ConsecutiveSpaces), "TXT_NAME_CONSECUTIVE_SPACES");
    const std::vector<std::string>& names = FakeNameExt::NameList();
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 30u);
    RandomStream random(4);
    // With all names but the last excluded, one candidate is left, so each draw is certain
    // whatever the seed. Once that one is excluded too, the answer is nullopt and not an endless
    // redraw.
    std::vector<std::string> exclude(names.begin(), names.end() - 1);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(FakeNameExt::RandomName(exclude, random), names.back());
    exclude.push_back(names.back());
    EXPECT_EQ(FakeNameExt::RandomName(exclude, random), std::nullopt);
}

} // namespace
} // namespace CoreKavo
