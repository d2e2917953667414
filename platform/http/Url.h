// The text of addresses and forms.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Names and values, unescaped. A name may repeat.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace Url {

// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
// A "%" without two hexadecimal digits stays as it is.
std::string Unescape(std::string_view text);

// "a=1&b=x%20y", for a query or a form's body.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

// What stands before "://", in lower case. Empty when there is none, or the address holds a control character.
std::string Scheme(std::string_view url);
// Whether the scheme is http or https.
bool IsWeb(std::string_view url);
// The host's name in lower case, without the user, the port or a final dot: "a.b" of "https://me@A.b.:8080/x".
std::string Host(std::string_view url);

} // namespace Url
} // namespace platform
