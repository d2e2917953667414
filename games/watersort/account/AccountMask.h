// The masked forms of an account's e-mail and display name that the account panel shows.
#pragma once

#include <string>
#include <string_view>

namespace CoreKavo {

// "abcdefghi@mail.com" gives "abc***hi@m***.com"; a text without an at sign comes back as it is.
std::string MaskEmail(std::string_view email);
// "Player" for an empty name; up to 3 letters keep the first, longer names the first 2 and the last.
std::string MaskDisplayName(std::string_view name);

// What the account panel knows of the signed-in account.
struct AccountInfo {
    std::string email;
    std::string displayName;
    bool emailLinked = false;
    bool googleLinked = false;
    bool appleLinked = false;
    bool playGamesLinked = false;
    bool gameCenterLinked = false;
};

// The provider, a line feed and the masked account; "Not logged in" without an account.
std::string GetUserDisplayInfo(const AccountInfo* user);

} // namespace CoreKavo
