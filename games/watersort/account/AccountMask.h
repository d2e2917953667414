// The masked forms of an account's e-mail and display name that the account panel shows.
#pragma once

#include <string>
#include <string_view>

namespace CoreKavo {

// "abcdefghi@mail.com" gives "abc***hi@m***.com"; a text without an at sign comes back as it is.
std::string MaskEmail(std::string_view email);
// "Player" for an empty name; up to 3 letters keep the first, longer names the first 2 and the last.
std::string MaskDisplayName(std::string_view name);

} // namespace CoreKavo
