// The rules of a player's display name, each failure with the key of its message, and the names that players who
// haven't named themselves go by.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace CoreKavo {

enum class NameRuleType {
    None = 0,
    EmptyOrWhitespace = 1,
    LengthViolation = 2,
    InvalidCharacters = 3,
    StartWithInvalidChar = 4,
    ConsecutiveSpecialChar = 5,
    ForbiddenWord = 6,
    OnlyNumber = 7,
    InappropriateWord = 8,
    StartOrEndWithSpace = 9,
    ConsecutiveSpaces = 10,
};

class NameValidator {
public:
    // A trimmed name is exactly this long.
    static constexpr int NameLengthMin = 3;
    static constexpr int NameLengthMax = 3;

    // The first rule that the name breaks, in a fixed order. Forbidden words count once they are loaded.
    static NameRuleType Validate(std::string_view name);
    static std::string_view GetLocalizationKey(NameRuleType ruleType);
    // Reads the text resource "forbidden_names" once: a word a line, quotes and commas around it ignored.
    static void LoadForbiddenWords();
    // Loads a list given as text in place of the resource, for a process that has loaded none yet.
    static void LoadForbiddenWords(std::string_view text);

private:
    static inline std::optional<std::set<std::string>> forbiddenWords;
    static inline bool isLoaded = false;
};

class FakeNameExt {
public:
    static const std::vector<std::string>& NameList();
    static std::string RandomName(RandomStream& random);
    // An entry not in `exclude`; none when every entry is.
    static std::optional<std::string> RandomName(const std::vector<std::string>& exclude, RandomStream& random);
};

} // namespace CoreKavo
