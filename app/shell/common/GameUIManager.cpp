/*
 * Makes up player names from two word lists and a run of digits, and recognises the older default
 * form. 24 adjectives, 24 nouns and 10,000 endings allow 5,760,000 names, so two players can get
 * the same one.
 */
#include "app/shell/common/GameUIManager.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

// Shared by RandomUserName and IsOldDefaultName: changing it also changes which old names are
// recognised.
constexpr int NameDigits = 4;
constexpr std::array NameAdjectives{"Lucky", "Golden", "Bold",  "Swift", "Clever", "Brave",  "Happy", "Mighty",
                                    "Shiny", "Cosmic", "Royal", "Sly",   "Witty",  "Daring", "Jolly", "Silent",
                                    "Rapid", "Fancy",  "Wild",  "Calm",  "Sunny",  "Frosty", "Epic",  "Noble"};
constexpr std::array NameNouns{"Tiger", "Falcon", "Panda",  "Fox",     "Dealer", "Banker", "Shark",   "Eagle",
                               "Wolf",  "Otter",  "Lion",   "Raven",   "Dragon", "Comet",  "Phoenix", "Koala",
                               "Hawk",  "Bear",   "Jaguar", "Dolphin", "Owl",    "Rocket", "Ace",     "Tycoon"};

} // namespace

std::string GameUIManager::RandomUserName() {
    std::string name = NameAdjectives[Random::Effects().Index(NameAdjectives.size())];
    name += NameNouns[Random::Effects().Index(NameNouns.size())];
    return name + RandomNumber(NameDigits);
}

std::string GameUIManager::RandomNumber(int length) {
    std::string digits;
    // Adding digits one at a time keeps leading zeros: 0, 4, 2, 7 stays "0427".
    for (int i = 0; i < length; ++i) digits += std::to_string(Random::Effects().Range(0, 10));
    return digits;
}

bool GameUIManager::IsOldDefaultName(std::string_view name) {
    constexpr std::string_view Prefix = "User";
    // The length test comes first, so substr never starts past the end.
    return name.size() == Prefix.size() + NameDigits && name.starts_with(Prefix) &&
           std::ranges::all_of(name.substr(Prefix.size()), [](char c) { return c >= '0' && c <= '9'; });
}
